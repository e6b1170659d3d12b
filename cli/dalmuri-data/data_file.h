#pragma once
// What the data tool's commands share: reading a host file, telling what
// kind of picture resource it is, palettes for export, and X,Y option values.
#include <cstdint>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "sprites/picture.h"
#include "sprites/sprite_bank.h"

enum class DataKind { Bank, Picture, Archive };

struct DataFile {
  std::string path;
  std::vector<uint8_t> bytes;
  DataKind kind = DataKind::Bank;
};

// Reads the file and decides its kind: the archive by its name "ALL.OS_",
// a picture by its PCX header and palette marker, anything else a bank.
// `type` ("bank", "picture", "archive" or empty) overrides the guess.
// False after printing why.
bool OpenDataFile(const std::string& path, const std::string& type, DataFile& out);
bool ReadHostFile(const std::string& path, std::vector<uint8_t>& out);
const char* KindName(DataKind kind);

// A bank read by the game's loader, freed however the command ends.
struct LoadedBank {
  SpriteBank bank;
  void Read(const DataFile& file);
  ~LoadedBank() { FreeSpriteBank(bank); }
};

// The game's picture loader on a file in memory: pixels and palette.
PictureSize DecodeHostPicture(const std::vector<uint8_t>& bytes, const std::string& name,
                              std::vector<uint8_t>& pixels, uint8_t (&rgb)[768]);

// The export palette: from a PCX picture or a 768-byte palette file such as
// "G.pal"; with no option, "G.pal" beside the file or else a grey ramp.
bool LoadExportPalette(const std::string& option, const std::string& besideFile, uint8_t (&rgb)[768]);

// The current option's value "X,Y", each a whole number in [low, high];
// a usage error "bad WHAT" otherwise.
void TakePair(CommandLine& line, const char* what, int low, int high, int& x, int& y);
