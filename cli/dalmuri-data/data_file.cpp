#include <cstdio>
#include <cstring>
#include <filesystem>
#include <strings.h>

#include "cli/dalmuri-data/data_file.h"
#include "common/bytes.h"
#include "sprites/object_sets.h"
#include "sprites/picture.h"
#include "video/spans.h"

namespace {

// The PCX signature: maker 10, a known version, run-length coding, 8 bits
// a pixel in one plane. (A bank would need 10 or 522 or 778 frames and a
// table starting 1, 8 to look like this.)
bool LooksLikePcx(const std::vector<uint8_t>& b) {
  return b.size() >= kPcxHeaderSize && b[0] == 10 && (b[1] == 0 || (b[1] >= 2 && b[1] <= 5)) && b[2] == 1 &&
         b[3] == 8 && b[65] == 1;
}

}  // namespace

bool ReadHostFile(const std::string& path, std::vector<uint8_t>& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  out.clear();
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

void LoadedBank::Read(const DataFile& file) {
  ByteReader in(file.bytes, file.path);
  ReadSpriteBank(in, bank);
}

PictureSize DecodeHostPicture(const std::vector<uint8_t>& bytes, const std::string& name,
                              std::vector<uint8_t>& pixels, uint8_t (&rgb)[768]) {
  ByteReader in(bytes, name);
  PictureSize size = ReadPcxHeader(in, kBackgroundImageSize);
  pixels.assign(static_cast<size_t>(size.width) * size.height, 0);
  in.Seek(0);
  return ReadPicture(in, pixels.data(), pixels.size(), rgb);
}

const char* KindName(DataKind kind) {
  switch (kind) {
    case DataKind::Picture: return "PCX picture";
    case DataKind::Archive: return "object archive";
    default: return "sprite bank";
  }
}

bool OpenDataFile(const std::string& path, const std::string& type, DataFile& out) {
  out.path = path;
  if (!ReadHostFile(path, out.bytes)) {
    std::fprintf(stderr, "dalmuri-data: %s: cannot read the file\n", path.c_str());
    return false;
  }
  std::string name = std::filesystem::path(path).filename().string();
  if (type == "bank") out.kind = DataKind::Bank;
  else if (type == "picture") out.kind = DataKind::Picture;
  else if (type == "archive") out.kind = DataKind::Archive;
  else if (!type.empty()) {
    std::fprintf(stderr, "dalmuri-data: unknown type '%s' (bank, picture or archive)\n", type.c_str());
    return false;
  } else if (!strcasecmp(name.c_str(), kObjectArchive)) out.kind = DataKind::Archive;
  else out.kind = LooksLikePcx(out.bytes) ? DataKind::Picture : DataKind::Bank;
  return true;
}

bool LoadExportPalette(const std::string& option, const std::string& besideFile, uint8_t (&rgb)[768]) {
  std::string path = option;
  if (path.empty()) {
    path = (std::filesystem::path(besideFile).parent_path() / "G.pal").string();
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
  if (comma == std::string::npos || !ParseNumber(value.substr(0, comma), low, high, x) ||
      !ParseNumber(value.substr(comma + 1), low, high, y))
    line.Fail(option + ": bad " + what + " '" + value + "' (X,Y from " + std::to_string(low) + " to " +
              std::to_string(high) + ")");
}
