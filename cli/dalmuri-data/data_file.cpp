/*
 * Helpers that the data tool's commands share for bringing host files into memory and for reading
 * their options. Banks and pictures are wrapped in a ByteReader and passed to the game's own
 * readers. A palette is searched for in steps and ends as 256 RGB triples, whichever source it
 * came from.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli/dalmuri-data/data_file.h"
#include "cli/dalmuri-data/recognise.h"
#include "common/bytes.h"
#include "sprites/picture.h"
#include "video/spans.h"

void LoadedBank::Read(const std::vector<uint8_t>& bytes, const std::string& name) {
  ByteReader in(bytes, name);
  ReadSpriteBank(in, bank);
}

PictureSize DecodeHostPicture(const std::vector<uint8_t>& bytes, const std::string& name,
                              std::vector<uint8_t>& pixels, uint8_t (&rgb)[768]) {
  ByteReader in(bytes, name);
  // The header is read first only to size the pixel buffer. The reader then goes back to the
  // start, because the picture loader is given the file from its beginning.
  PictureSize size = ReadPcxHeader(in, kBackgroundImageSize);
  pixels.assign(static_cast<size_t>(size.width) * size.height, 0);
  in.Seek(0);
  return ReadPicture(in, pixels.data(), pixels.size(), rgb);
}

bool LoadExportPalette(const std::string& option, const std::string& besideFile, uint8_t (&rgb)[768]) {
  std::string path = option;
  if (path.empty()) {
    path = FindInFolder(std::filesystem::path(besideFile).parent_path().string(), "G.pal");
    // The folder beside the file comes first, then CDDATA of its tree. Only when neither has the
    // palette does the grey ramp serve, where entry 200 becomes (200, 200, 200). A path given as
    // an option skips this search, so an unreadable one is an error.
    if (!std::filesystem::exists(path)) path = FindInFolder(FindInFolder(DataRootOf(besideFile), "CDDATA"), "G.pal");
    if (!std::filesystem::exists(path)) {
      for (int i = 0; i < 256; ++i) std::memset(rgb + 3 * i, i, 3);
      return true;
    }
  }
  std::vector<uint8_t> bytes;
  if (!ReadHostFile(path, bytes)) {
    std::fprintf(stderr, "dalmuri-data: %s: cannot read the palette\n", path.c_str());
    return false;
  }
  // Exactly 768 bytes are taken as raw triples before the PCX test is tried.
  if (bytes.size() == 768) {
    std::memcpy(rgb, bytes.data(), 768);
  } else if (LooksLikePcx(bytes)) {
    std::vector<uint8_t> pixels;
    DecodeHostPicture(bytes, path, pixels, rgb);
  } else {
    std::fprintf(stderr, "dalmuri-data: %s: neither a PCX picture nor a 768-byte palette\n", path.c_str());
    return false;
  }
  return true;
}

void TakePair(CommandLine& line, const char* what, int low, int high, int& x, int& y) {
  const std::string option = line.Word(), value = line.Value();
  const size_t comma = value.find(',');
  // Splits at the first comma, so "12,-3" gives x 12 and y -3, each held to the same range.
  if (comma == std::string::npos || !ParseNumber(value.substr(0, comma), low, high, x) ||
      !ParseNumber(value.substr(comma + 1), low, high, y))
    line.Fail(option + ": bad " + what + " '" + value + "' (X,Y from " + std::to_string(low) + " to " +
              std::to_string(high) + ")");
}
