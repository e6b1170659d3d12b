#pragma once
// Which of the game's formats a file is in: by its name, as the game picks
// its readers, and by its content where names are shared (".dat" holds
// banks, pictures, saves and the script declarations).
#include <cstdint>
#include <string>
#include <vector>

enum class DataFormat {
  Unknown,
  Bank,
  Picture,
  ObjectArchive,
  Map,
  Bundle,
  AnimationIndex,   // "all.ifo"
  AnimationImages,  // "all.img"
  CharacterActions, // "all.tx_"
  EditorPicture,    // ".os1"
  HangulFont,
  AsciiFont,
  Palette,
  DontLines,        // ".DT_"
  LinkedLines,      // ".DN_"
  TextPot,
  BinaryPot,
  ZsSource,
  CompiledScript,
  Declarations,     // "Zs.Dat"
  Save,
  Settings,         // "INIT.txt"
  KeyRecording,     // "Key.sav"
  Wave,
  Movie,
};

DataFormat RecogniseFormat(const std::string& path, const std::vector<uint8_t>& bytes);
// As `info` names it: "sprite bank", "map file", ...
const char* FormatName(DataFormat format);
// The format named on the command line by its short word ("bank", "map",
// ...); Unknown for a word that names none.
DataFormat FormatByWord(const std::string& word);
std::string FormatWords();

// The PCX signature the game's pictures carry.
bool LooksLikePcx(const std::vector<uint8_t>& bytes);

// The data tree a file belongs to: the nearest folder at or above it that
// holds "CDDATA" or "all.ifo" (whatever the case); else the file's folder.
std::string DataRootOf(const std::string& path);
// The entry of `dir` named `name` whatever its case; `dir/name` when none.
std::string FindInFolder(const std::string& dir, const std::string& name);
