// dalmuri-data export FILE OUTDIR: every picture of a bank, a PCX picture or
// the object archive as indexed PNG files, decoded by the game's loaders.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/dalmuri-data/commands.h"
#include "cli/dalmuri-data/data_file.h"
#include "common/bytes.h"
#include "platform/png.h"
#include "sprites/draw.h"
#include "sprites/object_sets.h"
#include "sprites/sprite_bank.h"

namespace {

// Row-run frames laid out as plain indexed pictures.
struct FramePicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  bool background = false;  // some drawn pixel has the background index
};

// The frame's loaded rows on a picture of the declared width, widened when
// a row reaches further (the game draws every run whatever the width), with
// `background` where nothing is drawn.
FramePicture ExpandFrame(const uint8_t* runs, int declaredWidth, int rows, uint8_t background) {
  FramePicture out;
  out.width = std::max(declaredWidth, 1);
  out.height = std::max(rows, 1);
  ForEachRun(runs, rows, [&](int, int x, const uint8_t*, int length) { out.width = std::max(out.width, x + length); });
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, background);
  ForEachRun(runs, rows, [&](int row, int x, const uint8_t* pixels, int length) {
    std::memcpy(out.pixels.data() + static_cast<size_t>(row) * out.width + x, pixels, length);
    if (std::find(pixels, pixels + length, background) != pixels + length) out.background = true;
  });
  return out;
}

struct Export {
  std::filesystem::path outDir;
  std::string stem;
  uint8_t palette[768] = {};
  uint8_t transparent = 0;
  int written = 0;
};

bool WritePicture(Export& e, const std::string& name, int width, int height, const uint8_t* pixels) {
  std::string path = (e.outDir / name).string();
  if (!platform::WritePng(path, width, height, pixels, width, e.palette)) {
    std::fprintf(stderr, "dalmuri-data: %s: cannot write\n", path.c_str());
    return false;
  }
  ++e.written;
  return true;
}

bool WriteFrame(Export& e, const std::string& name, const uint8_t* runs, int width, int rows) {
  FramePicture picture = ExpandFrame(runs, width, rows, e.transparent);
  if (picture.background)
    std::fprintf(stderr, "dalmuri-data: warning: %s draws colour %d, which also marks its transparent pixels\n",
                 name.c_str(), e.transparent);
  return WritePicture(e, name, picture.width, picture.height, picture.pixels.data());
}

bool ExportBank(Export& e, const DataFile& file) {
  LoadedBank loaded;
  loaded.Read(file);
  const SpriteBank& bank = loaded.bank;
  bool ok = true;
  for (int i = 0; i < bank.count && ok; ++i) {
    SpriteFrameHeader h = ReadFrameHeader(bank.frames[i]);
    char name[64];
    std::snprintf(name, sizeof name, "_%03d.png", i);
    ok = WriteFrame(e, e.stem + name, FrameRuns(bank.frames[i]), h.width, h.height);
  }
  return ok;
}

bool ExportArchive(Export& e, const DataFile& file) {
  ByteReader archive(file.bytes, file.path);
  for (int kind = kFirstObjectKind; kind <= kLastObjectKind; ++kind) {
    if (KindOffset(archive, kind) < 0) continue;
    std::vector<uint8_t> pixels(KindPixelSize(archive, kind));
    ObjectSpriteSet set;
    ReadObjectKind(archive, kind, set, pixels.data());
    for (int f = 0; f < set.frameCount; ++f) {
      char name[64];
      std::snprintf(name, sizeof name, "kind%03d_frame%02d.png", kind, f);
      if (!WriteFrame(e, name, set.frames[f].pixels, set.frames[f].width, set.frames[f].height)) return false;
    }
  }
  return true;
}

bool ExportPicture(Export& e, const DataFile& file, bool ownPalette) {
  std::vector<uint8_t> pixels;
  uint8_t rgb[768];
  PictureSize size = DecodeHostPicture(file.bytes, file.path, pixels, rgb);
  if (ownPalette) std::copy(rgb, rgb + 768, e.palette);
  return WritePicture(e, e.stem + ".png", size.width, size.height, pixels.data());
}

}  // namespace

int RunExport(CommandLine& line) {
  Export e;
  std::string type, palette;
  std::vector<std::string> paths;
  while (line.Next()) {
    if (line.Is("--type")) type = line.Value();
    else if (line.Is("--palette")) palette = line.Value();
    else if (line.Is("--transparent")) e.transparent = static_cast<uint8_t>(line.Number(0, 255));
    else if (line.IsOption()) line.Reject();
    else paths.push_back(line.Word());
  }
  if (paths.size() != 2) line.Fail("give FILE and OUTDIR");
  DataFile file;
  if (!OpenDataFile(paths[0], type, file)) return 1;
  e.outDir = paths[1];
  e.stem = std::filesystem::path(paths[0]).stem().string();
  std::error_code ec;
  std::filesystem::create_directories(e.outDir, ec);
  bool ownPalette = file.kind == DataKind::Picture && palette.empty();
  if (!ownPalette && !LoadExportPalette(palette, paths[0], e.palette)) return 1;
  bool ok = false;
  switch (file.kind) {
    case DataKind::Bank: ok = ExportBank(e, file); break;
    case DataKind::Archive: ok = ExportArchive(e, file); break;
    case DataKind::Picture: ok = ExportPicture(e, file, ownPalette); break;
  }
  std::printf("%d pictures written to %s\n", e.written, e.outDir.string().c_str());
  return ok ? 0 : 1;
}
