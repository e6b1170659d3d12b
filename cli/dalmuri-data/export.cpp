// dalmuri-data export FILE OUTDIR: the pictures a file holds as indexed
// PNG, decoded by the game's readers: every frame of a bank or of the object
// archive, a picture, each character's frames and animation sheets, an
// editor picture's directions, a font's glyph sets, a map's picture.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/dalmuri-data/commands.h"
#include "cli/dalmuri-data/export.h"
#include "cli/dalmuri-data/recognise.h"
#include "common/bytes.h"
#include "common/fatal.h"
#include "common/format.h"
#include "platform/png.h"
#include "sprites/animation_sets.h"
#include "sprites/draw.h"
#include "sprites/object_sets.h"
#include "sprites/sprite_bank.h"

// Works in two passes over the runs, since the buffer can only be laid out once the final width is
// known.
FramePicture ExpandFrame(const uint8_t* runs, int declaredWidth, int rows, uint8_t background) {
  FramePicture out;
  out.width = std::max(declaredWidth, 1);
  out.height = std::max(rows, 1);
  // A run that starts at x 18 with 6 pixels widens a declared 20 to 24. Without this its end would
  // be copied into the next row, or past the buffer on the last one.
  ForEachRun(runs, rows, [&](int, int x, const uint8_t*, int length) { out.width = std::max(out.width, x + length); });
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, background);
  ForEachRun(runs, rows, [&](int row, int x, const uint8_t* pixels, int length) {
    std::memcpy(out.pixels.data() + static_cast<size_t>(row) * out.width + x, pixels, length);
    // A drawn pixel with the background's index can't be told from an undrawn one afterwards, so
    // it is noted here while the runs are still known.
    if (std::find(pixels, pixels + length, background) != pixels + length) out.background = true;
  });
  return out;
}

bool WritePicture(Export& e, const std::string& name, int width, int height, const uint8_t* pixels) {
  std::string path = (e.outDir / name).string();
  std::error_code ec;
  // The name may contain subfolders, so the parent is made for each picture. An error here is not
  // reported by itself; it shows when the PNG can't be written.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!platform::WritePng(path, width, height, pixels, width, e.palette)) {
    std::fprintf(stderr, "dalmuri-data: %s: cannot write\n", path.c_str());
    return false;
  }
  // Counts only pictures that reached the disk, for the closing message of the command.
  ++e.written;
  return true;
}

bool WriteFrame(Export& e, const std::string& name, const uint8_t* runs, int width, int rows) {
  FramePicture picture = ExpandFrame(runs, width, rows, e.transparent);
  // A clash with the transparent index only warns, and the picture is still written. Choosing
  // another index with --transparent avoids it.
  if (picture.background)
    std::fprintf(stderr, "dalmuri-data: warning: %s draws colour %d, which also marks its transparent pixels\n",
                 name.c_str(), e.transparent);
  return WritePicture(e, name, picture.width, picture.height, picture.pixels.data());
}

// Text files don't add to the count of written pictures.
bool WriteTextFile(const std::string& path, const std::string& text) {
  ByteWriter out;
  out.Bytes(text.data(), text.size());
  if (out.Save(path)) return true;
  std::fprintf(stderr, "dalmuri-data: %s: cannot write\n", path.c_str());
  return false;
}

namespace {

bool ExportBank(Export& e, const InfoFile& file) {
  LoadedBank loaded;
  loaded.Read(file.bytes, file.path);
  const SpriteBank& bank = loaded.bank;
  bool ok = true;
  // Stops at the first frame that can't be written. The loaded bank is freed by its destructor on
  // every way out, including an exception.
  for (int i = 0; i < bank.count && ok; ++i) {
    SpriteFrameHeader h = ReadFrameHeader(bank.frames[i]);
    ok = WriteFrame(e, e.stem + Format("_%03d.png", i), FrameRuns(bank.frames[i]), h.width, h.height);
  }
  return ok;
}

bool ExportArchive(Export& e, const InfoFile& file) {
  ByteReader archive(file.bytes, file.path);
  for (int kind = kFirstObjectKind; kind <= kLastObjectKind; ++kind) {
    // A negative offset marks a kind the archive lacks. Files are named by kind number, not by the
    // archive's stem, so the numbering shows the gaps.
    if (KindOffset(archive, kind) < 0) continue;
    // The pixel buffer is sized for this kind before the read and must live until the last of its
    // frames is written.
    std::vector<uint8_t> pixels(KindPixelSize(archive, kind));
    ObjectSpriteSet set;
    ReadObjectKind(archive, kind, set, pixels.data());
    for (int f = 0; f < set.frameCount; ++f)
      if (!WriteFrame(e, Format("kind%03d_frame%02d.png", kind, f), set.frames[f].pixels, set.frames[f].width,
                      set.frames[f].height))
        return false;
  }
  return true;
}

bool ExportPicture(Export& e, const InfoFile& file, bool ownPalette) {
  std::vector<uint8_t> pixels;
  uint8_t rgb[768];
  PictureSize size = DecodeHostPicture(file.bytes, file.path, pixels, rgb);
  // The picture's own colours replace the shared palette only when no --palette was given.
  // Otherwise the decoded ones are dropped and the palette loaded by RunExport stays.
  if (ownPalette) std::copy(rgb, rgb + 768, e.palette);
  return WritePicture(e, e.stem + ".png", size.width, size.height, pixels.data());
}

bool ExportFile(Export& e, DataFormat format, const InfoFile& file, bool ownPalette) {
  switch (format) {
    case DataFormat::Bank: return ExportBank(e, file);
    case DataFormat::ObjectArchive: return ExportArchive(e, file);
    case DataFormat::Picture: return ExportPicture(e, file, ownPalette);
    case DataFormat::AnimationIndex: return ExportCharacters(e, file);
    case DataFormat::EditorPicture: return ExportEditorPicture(e, file);
    case DataFormat::HangulFont: return ExportFont(e, file, true);
    case DataFormat::AsciiFont: return ExportFont(e, file, false);
    case DataFormat::Map: return ExportMap(e, file);
    // Reached by formats without pictures and by files that weren't recognised. The message tells
    // the two apart.
    default:
      std::fprintf(stderr, "dalmuri-data: %s: a %s holds no pictures to export\n", file.path.c_str(),
                   format == DataFormat::Unknown ? "file of no known format" : FormatName(format));
      return false;
  }
}

}  // namespace

int RunExport(CommandLine& line) {
  Export e;
  std::string palette;
  DataFormat type = DataFormat::Unknown;
  std::vector<std::string> paths;
  while (line.Next()) {
    if (line.Is("--type")) {
      const std::string word = line.Value();
      type = FormatByWord(word);
      // Unknown doubles as "no type given", so a word that yields it has to be refused here.
      if (type == DataFormat::Unknown) line.Fail("unknown type '" + word + "' (" + FormatWords() + ")");
    } else if (line.Is("--palette")) {
      palette = line.Value();
    } else if (line.Is("--transparent")) {
      e.transparent = static_cast<uint8_t>(line.Number(0, 255));
    } else if (line.Is("--character")) {
      // The option can be repeated, and each use adds one character to the list.
      e.characters.push_back(line.Number(0, kCharacterNumbers - 1, "character number"));
    } else if (line.Is("--lines")) {
      e.lines = true;
    } else if (line.Is("--phase")) {
      e.phase = line.Number(0, 999, "phase");
    } else if (line.IsOption()) {
      line.Reject();
    } else {
      paths.push_back(line.Word());
    }
  }
  if (paths.size() != 2) line.Fail("give FILE and OUTDIR");
  InfoFile file;
  file.path = paths[0];
  if (!ReadHostFile(file.path, file.bytes)) {
    std::fprintf(stderr, "dalmuri-data: %s: cannot read the file\n", file.path.c_str());
    return 1;
  }
  file.dataRoot = DataRootOf(file.path);
  // A type given by hand wins, and the file's content is then not examined to find its format.
  const DataFormat format = type != DataFormat::Unknown ? type : RecogniseFormat(file.path, file.bytes);
  e.outDir = paths[1];
  e.stem = std::filesystem::path(paths[0]).stem().string();
  std::error_code ec;
  std::filesystem::create_directories(e.outDir, ec);
  // A picture brings its own colours, so the palette search is skipped for it unless the user
  // named a palette.
  const bool ownPalette = format == DataFormat::Picture && palette.empty();
  // With no --palette, the search starts beside the input file, not in the output folder.
  if (!ownPalette && !LoadExportPalette(palette, paths[0], e.palette)) return 1;
  const bool ok = ExportFile(e, format, file, ownPalette);
  // Printed after a failure too, since the pictures written before it stay in the folder. The exit
  // code is what tells success from failure.
  std::printf("%d pictures written to %s\n", e.written, e.outDir.string().c_str());
  return ok ? 0 : 1;
}
