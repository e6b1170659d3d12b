#pragma once
// What the data tool's commands share: a host file with the data tree it
// belongs to (read with common's ReadHostFile), palettes for export, and
// X,Y option values.
#include <cstdint>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/files.h"
#include "sprites/picture.h"
#include "sprites/sprite_bank.h"

struct InfoFile {
  std::string path;
  std::vector<uint8_t> bytes;
  std::string dataRoot;  // the tree the file belongs to, for what it refers to
};

// A bank read by the game's loader, freed however the command ends.
struct LoadedBank {
  SpriteBank bank;
  void Read(const std::vector<uint8_t>& bytes, const std::string& name);
  ~LoadedBank() { FreeSpriteBank(bank); }
};

// The game's picture loader on a file in memory: pixels and palette.
PictureSize DecodeHostPicture(const std::vector<uint8_t>& bytes, const std::string& name,
                              std::vector<uint8_t>& pixels, uint8_t (&rgb)[768]);

// The export palette: from a PCX picture or a 768-byte palette file such as
// "G.pal"; with no option, "G.pal" beside the file or in its tree's CDDATA,
// or else a grey ramp.
bool LoadExportPalette(const std::string& option, const std::string& besideFile, uint8_t (&rgb)[768]);

// The current option's value "X,Y", each a whole number in [low, high];
// a usage error "bad WHAT" otherwise.
void TakePair(CommandLine& line, const char* what, int low, int high, int& x, int& y);
