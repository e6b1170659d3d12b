/*
 * Decides which format a file has and finds the data tree around it. RecogniseFormat lowers the
 * file name and tries the names and endings first; the bytes count only when the name settles
 * nothing, and a ".dat" without any other mark ends up as a bank. One table ties each format to
 * its command-line word and its display name, and the lookups in both directions read it. The
 * folder search ignores case, so trees with names in capitals or small letters work on file
 * systems that tell them apart.
 */
#include "cli/dalmuri-data/recognise.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <strings.h>

#include "sprites/picture.h"
#include "text/fonts.h"

namespace fs = std::filesystem;

namespace {

struct FormatNames {
  DataFormat format;
  const char* word;  // for --type
  const char* name;  // as shown
};

// Unknown has no row, so FormatName gives an empty string for it. A new format needs a row here,
// or it cannot be named with --type and is shown without a name.
const FormatNames kFormats[] = {
    {DataFormat::Bank, "bank", "sprite bank"},
    {DataFormat::Picture, "picture", "PCX picture"},
    {DataFormat::ObjectArchive, "archive", "object archive"},
    {DataFormat::Map, "map", "map file"},
    {DataFormat::Bundle, "bundle", "map bundle"},
    {DataFormat::AnimationIndex, "ifo", "character animation index"},
    {DataFormat::AnimationImages, "img", "character frame pixels"},
    {DataFormat::CharacterActions, "actions", "character actions"},
    {DataFormat::EditorPicture, "os1", "editor picture"},
    {DataFormat::HangulFont, "hangul-font", "Hangul font"},
    {DataFormat::AsciiFont, "ascii-font", "ASCII font"},
    {DataFormat::Palette, "palette", "palette"},
    {DataFormat::DontLines, "lines", "dont-lines"},
    {DataFormat::LinkedLines, "linked-lines", "way-finding lines"},
    {DataFormat::TextPot, "pot", "text POT"},
    {DataFormat::BinaryPot, "po_", "binary POT"},
    {DataFormat::ZsSource, "zs", "ZS source"},
    {DataFormat::CompiledScript, "zsc", "compiled script"},
    {DataFormat::Declarations, "decl", "script declarations"},
    {DataFormat::Save, "save", "save game"},
    {DataFormat::Settings, "settings", "settings"},
    {DataFormat::KeyRecording, "keys", "key recording"},
    {DataFormat::Wave, "wav", "WAV sound"},
    {DataFormat::Movie, "avi", "AVI movie"},
};

std::string Lower(std::string s) {
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
  // above 127 become where char is signed, as in Korean names.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// A RIFF file starts with the tag, a 4-byte size and the form at offset 8, so 12 bytes are the
// least that can be compared. `form` must be four characters long, hence the space in "AVI ".
bool IsRiff(const std::vector<uint8_t>& b, const char* form) {
  return b.size() >= 12 && !std::memcmp(b.data(), "RIFF", 4) && !std::memcmp(b.data() + 8, form, 4);
}

// "save000.dat" .. "save999.dat".
bool IsSaveName(const std::string& name) {
  // The length of 11 is 4 for "save", 3 digits and 4 for ".dat". It is tested first, which keeps
  // the digit range inside the string.
  return name.size() == 11 && name.rfind("save", 0) == 0 && EndsWith(name, ".dat") &&
         std::all_of(name.begin() + 4, name.begin() + 7, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Expects a name already in lower case. Full names such as "zs.dat" and the numbered saves are
// caught here, before RecogniseFormat takes a remaining ".dat" for a picture or a bank.
DataFormat ByName(const std::string& name) {
  if (name == "all.os_") return DataFormat::ObjectArchive;
  if (name == "all.ifo") return DataFormat::AnimationIndex;
  if (name == "all.img") return DataFormat::AnimationImages;
  if (name == "all.tx_") return DataFormat::CharacterActions;
  if (name == "zs.dat") return DataFormat::Declarations;
  if (name == "init.txt") return DataFormat::Settings;
  if (name == "key.sav") return DataFormat::KeyRecording;
  if (name == "han.fnt") return DataFormat::HangulFont;
  if (name == "eng.fnt") return DataFormat::AsciiFont;
  if (IsSaveName(name)) return DataFormat::Save;
  if (EndsWith(name, ".map")) return DataFormat::Map;
  if (EndsWith(name, ".all")) return DataFormat::Bundle;
  if (EndsWith(name, ".os1")) return DataFormat::EditorPicture;
  if (EndsWith(name, ".pal")) return DataFormat::Palette;
  if (EndsWith(name, ".dt_")) return DataFormat::DontLines;
  if (EndsWith(name, ".dn_")) return DataFormat::LinkedLines;
  if (EndsWith(name, ".pot")) return DataFormat::TextPot;
  if (EndsWith(name, ".po_")) return DataFormat::BinaryPot;
  if (EndsWith(name, ".z") || EndsWith(name, ".zi")) return DataFormat::ZsSource;
  if (EndsWith(name, ".zsc")) return DataFormat::CompiledScript;
  if (EndsWith(name, ".wav")) return DataFormat::Wave;
  if (EndsWith(name, ".avi")) return DataFormat::Movie;
  return DataFormat::Unknown;
}

}  // namespace

// Maker 10, a known version, run-length coding, 8 bits a pixel in one
// plane (a bank would need 10, 522 or 778 frames and a table starting 1, 8).
bool LooksLikePcx(const std::vector<uint8_t>& b) {
  // The size test stands first because the && stops there, so byte 65 is not read from a shorter
  // file.
  return b.size() >= kPcxHeaderSize && b[0] == 10 && (b[1] == 0 || (b[1] >= 2 && b[1] <= 5)) && b[2] == 1 &&
         b[3] == 8 && b[65] == 1;
}

DataFormat RecogniseFormat(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string name = Lower(fs::path(path).filename().string());
  const DataFormat named = ByName(name);
  // The name wins over the content: "a.wav" is treated as a sound even when its bytes are
  // something else, and its reader then reports the problem.
  if (named != DataFormat::Unknown) return named;
  if (IsRiff(bytes, "WAVE")) return DataFormat::Wave;
  if (IsRiff(bytes, "AVI ")) return DataFormat::Movie;
  // Other fonts are told apart by size alone: the exact size of an ASCII font means ASCII, and any
  // other size is taken as Hangul.
  if (EndsWith(name, ".fnt")) return bytes.size() == kAsciiFontSize ? DataFormat::AsciiFont : DataFormat::HangulFont;
  if (LooksLikePcx(bytes)) return DataFormat::Picture;
  // Banks (and the face files, laid out as banks) carry no other mark.
  if (EndsWith(name, ".dat")) return DataFormat::Bank;
  return DataFormat::Unknown;
}

const char* FormatName(DataFormat format) {
  for (const FormatNames& f : kFormats)
    if (f.format == format) return f.name;
  return "";
}

DataFormat FormatByWord(const std::string& word) {
  // The word must match exactly, in lower case as the table has it.
  for (const FormatNames& f : kFormats)
    if (word == f.word) return f.format;
  return DataFormat::Unknown;
}

std::string FormatWords() {
  std::string words;
  for (const FormatNames& f : kFormats) words += (words.empty() ? "" : ", ") + std::string(f.word);
  return words;
}

std::string FindInFolder(const std::string& dir, const std::string& name) {
  std::error_code ec;
  // With an error code the iterator does not throw for a folder that is missing or unreadable; the
  // loop then does not run and the plain joined path is returned. If several entries differ only
  // in case, the first one the system lists is taken.
  for (const auto& e : fs::directory_iterator(dir.empty() ? "." : dir, ec))
    if (strcasecmp(e.path().filename().c_str(), name.c_str()) == 0) return e.path().string();
  return (fs::path(dir) / name).string();
}

std::string DataRootOf(const std::string& path) {
  std::error_code ec;
  const fs::path start = fs::absolute(path, ec).parent_path();
  // For "/g/CDDATA/map/a.map" the search tries "/g/CDDATA/map" and "/g/CDDATA", then stops at
  // "/g", which holds "CDDATA".
  for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
    // FindInFolder returns a path even when nothing matches, so whether the entry is really there
    // has to be tested here.
    if (fs::exists(FindInFolder(dir.string(), "CDDATA"), ec) || fs::exists(FindInFolder(dir.string(), "all.ifo"), ec))
      return dir.string();
    // The parent of the root folder is the root itself, so without this test the loop would not
    // end.
    if (dir == dir.parent_path()) break;
  }
  return start.string();
}
