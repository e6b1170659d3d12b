// dalmuri-data import-picture and import-kind: an indexed PNG becomes a PCX
// picture with its palette; PNG frames become an object kind of "ALL.OS_",
// the archive's other kinds read back by the game's reader and kept.
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/dalmuri-data/commands.h"
#include "cli/dalmuri-data/data_file.h"
#include "common/bytes.h"
#include "common/fatal.h"
#include "formats/object_archive.h"
#include "formats/pcx.h"
#include "formats/row_runs.h"
#include "platform/png.h"
#include "sprites/object_sets.h"
#include "sprites/picture.h"
#include "video/spans.h"

namespace {

// Ends in a FatalError when the PNG cannot be read, so callers use the image without a test.
platform::IndexedImage ReadPicturePng(const std::string& png) {
  platform::IndexedImage image;
  std::string error;
  if (!platform::ReadPng(png, image, error)) FatalError("%s: %s", png.c_str(), error.c_str());
  return image;
}

void Save(const std::string& path, const std::vector<uint8_t>& bytes) {
  ByteWriter out;
  out.Data() = bytes;
  if (!out.Save(path)) FatalError("%s: cannot write", path.c_str());
}

// The kinds the archive holds, as the writer takes them.
std::vector<ArchiveKind> ReadArchiveKinds(const std::vector<uint8_t>& bytes, const std::string& path) {
  // Unpacks the whole archive into the form EncodeObjectArchive takes, because adding one kind
  // means writing all of them again.
  std::vector<ArchiveKind> kinds;
  ByteReader archive(bytes, path);
  for (int kind = kFirstObjectKind; kind <= kLastObjectKind; ++kind) {
    // A negative offset marks a kind the archive does not hold; it is left out rather than kept as
    // an empty one.
    if (KindOffset(archive, kind) < 0) continue;
    // This buffer lives for one kind only, so the frames below take copies of their bytes instead
    // of pointers.
    std::vector<uint8_t> pixels(KindPixelSize(archive, kind));
    ObjectSpriteSet set;
    ReadObjectKind(archive, kind, set, pixels.data());
    ArchiveKind k;
    k.kind = kind;
    // The loaded set has a single sequence, so each kind is written back with exactly one.
    k.sequences.push_back(std::vector<int16_t>(set.sequence, set.sequence + set.sequenceLength));
    for (int f = 0; f < set.frameCount; ++f) {
      const ObjectFrame& fr = set.frames[f];
      k.frames.push_back({fr.width, fr.height, fr.xOffset, fr.yOffset,
                          std::vector<uint8_t>(fr.pixels, fr.pixels + fr.size)});
    }
    kinds.push_back(std::move(k));
  }
  return kinds;
}

// "0,1,2,1": frame numbers below `frames`.
std::vector<int16_t> ParseSequence(CommandLine& line, const std::string& text, int frames) {
  // Each number is checked against the frames just given, so with 3 frames 0 to 2 are accepted.
  // Frames may repeat or be left out.
  std::vector<int16_t> steps;
  std::stringstream words(text);
  std::string word;
  while (std::getline(words, word, ',')) steps.push_back(static_cast<int16_t>(line.NumberOf("--sequence", word, 0, frames - 1)));
  if (steps.empty() || steps.size() > kSequenceSteps) line.Fail("--sequence: 1 to 40 frame numbers");
  return steps;
}

}  // namespace

int RunImportPicture(CommandLine& line) {
  std::vector<std::string> paths;
  while (line.Next()) {
    if (line.IsOption()) line.Reject();
    paths.push_back(line.Word());
  }
  if (paths.size() != 2) line.Fail("give OUT.dat and PNG");
  const platform::IndexedImage image = ReadPicturePng(paths[1]);
  // Widened before multiplying so that the product is not formed in int, and checked before
  // saving, so a picture that is too large does not touch the output file.
  if (static_cast<size_t>(image.width) * image.height > kBackgroundImageSize)
    FatalError("%s: %d x %d is larger than the game's picture buffer", paths[1].c_str(), image.width, image.height);
  Save(paths[0], EncodePcx(image.width, image.height, image.pixels.data(), image.palette));
  // What the game will make of it.
  std::vector<uint8_t> pixels, bytes;
  // Read back from disk, so the size printed is that of the file as written and not of the PNG.
  ReadHostFile(paths[0], bytes);
  uint8_t rgb[768];
  const PictureSize size = DecodeHostPicture(bytes, paths[0], pixels, rgb);
  std::printf("%s: PCX picture, %d x %d\n", paths[0].c_str(), size.width, size.height);
  return 0;
}

int RunImportKind(CommandLine& line) {
  std::vector<std::string> paths;
  std::string sequence;
  int transparent = 0, offsetX = 0, offsetY = 0;
  while (line.Next()) {
    if (line.Is("--transparent")) transparent = line.Number(0, 255);
    else if (line.Is("--offset")) TakePair(line, "offset", -32768, 32767, offsetX, offsetY);
    else if (line.Is("--sequence")) sequence = line.Value();
    else if (line.IsOption()) line.Reject();
    else paths.push_back(line.Word());
  }
  // The archive and the kind take the first two places, hence the minus two; the test for fewer
  // than three comes first because the subtraction is unsigned.
  if (paths.size() < 3 || paths.size() - 2 > kObjectFrames)
    line.Fail("give ALL.OS_, KIND and 1 to " + std::to_string(kObjectFrames) + " PNG files");
  ArchiveKind added;
  added.kind = line.NumberOf("KIND", paths[1], kFirstObjectKind, kLastObjectKind);
  // The order of the PNG arguments gives the frame numbers that --sequence refers to. All frames
  // get the same offset.
  for (size_t i = 2; i < paths.size(); ++i) {
    const platform::IndexedImage image = ReadPicturePng(paths[i]);
    // The narrowing casts stand before the range test below, which ends the run for an oversized
    // picture before the frame is kept.
    ArchiveFrame frame{static_cast<int16_t>(image.width), static_cast<int16_t>(image.height),
                       static_cast<int16_t>(offsetX), static_cast<int16_t>(offsetY), {}};
    std::string error;
    // An oversized picture never reaches EncodeRowRuns and so leaves `error` empty; the message
    // then falls back to its own text.
    if (image.width > 32767 || image.height > 32767 ||
        !EncodeRowRuns(image.width, image.height, image.pixels.data(), transparent, frame.runs, error))
      FatalError("%s: %s", paths[i].c_str(), error.empty() ? "too large for a frame" : error.c_str());
    added.frames.push_back(std::move(frame));
  }
  // Counted here because `added` is moved from before the final message needs the number.
  const int frames = static_cast<int>(added.frames.size());
  // Without --sequence every frame is shown once in order: three frames give 0, 1, 2.
  if (sequence.empty()) {
    added.sequences.emplace_back();
    for (int f = 0; f < frames; ++f) added.sequences[0].push_back(static_cast<int16_t>(f));
  } else {
    added.sequences.push_back(ParseSequence(line, sequence, frames));
  }
  std::vector<uint8_t> bytes;
  std::vector<ArchiveKind> kinds;
  // If no archive can be read, the list stays empty and the file written holds the added kind
  // alone.
  if (ReadHostFile(paths[0], bytes)) kinds = ReadArchiveKinds(bytes, paths[0]);
  // Removes the earlier kind of this number, so that the new one replaces it and does not stand
  // beside it. This has to come before the move below, as the test reads `added.kind`.
  kinds.erase(std::remove_if(kinds.begin(), kinds.end(), [&](const ArchiveKind& k) { return k.kind == added.kind; }),
              kinds.end());
  kinds.push_back(std::move(added));
  // The new kind was appended at the end; sorting puts the kinds back in ascending order, as
  // ReadArchiveKinds yields them.
  std::sort(kinds.begin(), kinds.end(), [](const ArchiveKind& a, const ArchiveKind& b) { return a.kind < b.kind; });
  Save(paths[0], EncodeObjectArchive(kinds));
  // What the game will make of it.
  ReadHostFile(paths[0], bytes);
  std::printf("%s: %zu kinds, kind %s with %d frames\n", paths[0].c_str(), ReadArchiveKinds(bytes, paths[0]).size(),
              paths[1].c_str(), frames);
  return 0;
}
