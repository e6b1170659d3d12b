// dalmuri-data info FILE: what a picture resource or a save game holds,
// read through the game's own loaders.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <strings.h>

#include "cli/dalmuri-data/commands.h"
#include "cli/dalmuri-data/data_file.h"
#include "common/bytes.h"
#include "common/paths.h"
#include "sprites/draw.h"
#include "sprites/object_sets.h"
#include "sprites/sprite_bank.h"
#include "ui/saves.h"

namespace {

void BankInfo(const DataFile& file) {
  LoadedBank loaded;
  loaded.Read(file);
  const SpriteBank& bank = loaded.bank;
  std::printf("%s: sprite bank, %d frames\n", file.path.c_str(), bank.count);
  for (int i = 0; i < bank.count; ++i) {
    SpriteFrameHeader h = ReadFrameHeader(bank.frames[i]);
    std::printf("  frame %3d: %d x %d, hot spot (%d, %d)\n", i, h.width, h.height, h.hotX, h.hotY);
  }
}

void PictureInfo(const DataFile& file) {
  std::vector<uint8_t> pixels;
  uint8_t rgb[768];
  PictureSize size = DecodeHostPicture(file.bytes, file.path, pixels, rgb);
  std::printf("%s: PCX picture, %d x %d, 256-colour palette\n", file.path.c_str(), size.width, size.height);
}

void KindInfo(ByteReader& archive, int kind) {
  std::vector<uint8_t> pixels(KindPixelSize(archive, kind));
  ObjectSpriteSet set;
  ReadObjectKind(archive, kind, set, pixels.data());
  std::printf("  kind %d: %d frames, %zu pixel bytes, sequence of %d steps:", kind, set.frameCount, pixels.size(),
              set.sequenceLength);
  for (int i = 0; i < set.sequenceLength; ++i) std::printf(" %d", set.sequence[i]);
  std::printf("\n");
  for (int f = 0; f < set.frameCount; ++f) {
    const ObjectFrame& fr = set.frames[f];
    std::printf("    frame %2d: %d x %d, offset (%d, %d), %u bytes\n", f, fr.width, fr.height, fr.xOffset,
                fr.yOffset, fr.size);
  }
}

void ArchiveInfo(const DataFile& file) {
  ByteReader archive(file.bytes, file.path);
  std::vector<int> kinds;
  for (int kind = kFirstObjectKind; kind <= kLastObjectKind; ++kind)
    if (KindOffset(archive, kind) >= 0) kinds.push_back(kind);
  std::printf("%s: object archive, %zu kinds\n", file.path.c_str(), kinds.size());
  for (int kind : kinds) KindInfo(archive, kind);
}

// "save000.dat" .. "save999.dat", whatever the case.
bool IsSaveName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.size() == 11 && !strncasecmp(name.c_str(), "save", 4) && !strcasecmp(name.c_str() + 7, ".dat") &&
         std::isdigit(static_cast<unsigned char>(name[4])) && std::isdigit(static_cast<unsigned char>(name[5])) &&
         std::isdigit(static_cast<unsigned char>(name[6]));
}

// The header, the counts, and "whole" or the first problem; the map it
// starts from is looked for in the data tree `data` (by default the folder
// the save lies in, where the game keeps its saves). Status 1 when damaged.
int SaveInfo(const std::string& path, const std::string& data) {
  std::vector<uint8_t> bytes;
  if (!ReadHostFile(path, bytes)) {
    std::fprintf(stderr, "dalmuri-data: %s: cannot read the file\n", path.c_str());
    return 1;
  }
  SaveFileCheck check;
  std::string problem;
  SetDataRoot(data.empty() ? std::filesystem::absolute(path).parent_path().string() : data);
  const bool whole = CheckSaveFile(bytes, check, problem) && CheckSaveMap(check.header, problem);
  const SlotHeader& h = check.header;
  const PlayTimeShown t = ShowPlayTime(h.playTime);
  std::printf("%s: save game, %zu bytes\n", path.c_str(), bytes.size());
  std::printf("  play time %d:%02d:%02d (%u ms), map %d, phase %d, hero form %d\n", t.hours, t.minutes, t.seconds,
              h.playTime, h.mapNumber, h.phase, h.heroForm);
  std::printf("  %d actors, %d map objects\n", check.actorCount, check.objectCount);
  std::printf("  %s%s\n", whole ? "whole" : "damaged: ", whole ? "" : problem.c_str());
  return whole ? 0 : 1;
}

}  // namespace

int RunInfo(CommandLine& line) {
  std::string type, path, data;
  while (line.Next()) {
    if (line.Is("--type")) type = line.Value();
    else if (line.Is("--data")) data = line.Value();
    else if (line.IsOption() || !path.empty()) line.Reject();
    else path = line.Word();
  }
  if (path.empty()) line.Fail("give FILE");
  if (type == "save" || (type.empty() && IsSaveName(path))) return SaveInfo(path, data);
  DataFile file;
  if (!OpenDataFile(path, type, file)) return 1;
  switch (file.kind) {
    case DataKind::Bank: BankInfo(file); break;
    case DataKind::Picture: PictureInfo(file); break;
    case DataKind::Archive: ArchiveInfo(file); break;
  }
  return 0;
}
