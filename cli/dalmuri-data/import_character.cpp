// dalmuri-data import-character DIR FOLDER --id N: a character drawn as PNG
// frames, with its "character.txt", goes into the tree's "all.ifo" and
// "all.img" (and its actions into "all.tx_"), replacing one of that number.
// The other characters are read back through the game's readers and written
// again unchanged.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/dalmuri-data/character_files.h"
#include "cli/dalmuri-data/character_folder.h"
#include "cli/dalmuri-data/commands.h"
#include "cli/dalmuri-data/data_file.h"
#include "cli/dalmuri-data/recognise.h"
#include "common/bytes.h"
#include "common/fatal.h"
#include "formats/character_actions.h"
#include "formats/row_runs.h"
#include "platform/png.h"

namespace fs = std::filesystem;

namespace {

struct ImportCharacter {
  std::string root;
  std::string folder;
  int charId = -1;
  int transparent = 0;
};

CharacterData BuildCharacter(const ImportCharacter& o, const CharacterFolder& folder) {
  CharacterData c;
  c.charId = o.charId;
  for (int d = 0; d < kDirections; ++d) {
    DirectionData& out = c.directions[d];
    for (const FolderFrame& f : folder.frames[d]) {
      const std::string png = (fs::path(o.folder) / f.file).string();
      platform::IndexedImage image;
      std::string error;
      CharacterFrameData frame;
      if (!platform::ReadPng(png, image, error) ||
          !EncodeRowRuns(image.width, image.height, image.pixels.data(), o.transparent, frame.runs, error))
        FatalError("%s: %s", png.c_str(), error.c_str());
      if (image.width > 32767 || image.height > 32767) FatalError("%s: too large for a frame", png.c_str());
      frame.width = static_cast<int16_t>(image.width);
      frame.height = static_cast<int16_t>(image.height);
      frame.xOffset = static_cast<int16_t>(f.footX);
      frame.yOffset = static_cast<int16_t>(f.footY);
      out.frames.push_back(std::move(frame));
    }
    for (const auto& steps : folder.animations[d]) {
      out.animations.emplace_back();
      for (auto [frame, strike] : steps)
        out.animations.back().push_back({static_cast<int16_t>(frame), static_cast<int16_t>(strike)});
    }
  }
  return c;
}

void Save(const std::string& path, const std::vector<uint8_t>& bytes) {
  ByteWriter out;
  out.Data() = bytes;
  if (!out.Save(path)) FatalError("%s: cannot write", path.c_str());
}

// Every character of the tree in the order the file keeps them, this one
// replaced where it was or added at the end, so that the files change no
// more than the character does.
void WriteAnimations(const ImportCharacter& o, CharacterData&& added) {
  CharacterFilesRead files;
  const std::string infoPath = AnimationIndexPath(o.root), imagesPath = CharacterImagesPath(o.root);
  std::vector<CharacterData> all;
  bool replaced = false;
  if (fs::exists(infoPath)) {
    OpenCharacterFiles(infoPath, imagesPath, files);
    for (int id : files.charIds) {
      replaced = replaced || id == o.charId;
      all.push_back(id == o.charId ? std::move(added) : ReadCharacterData(files, id));
    }
    CloseCharacterFiles();
  }
  if (!replaced) all.push_back(std::move(added));
  CharacterFiles out;
  std::string error;
  if (!EncodeCharacterFiles(all, out, error)) FatalError("%s: %s", o.folder.c_str(), error.c_str());
  fs::create_directories(fs::path(imagesPath).parent_path());
  Save(infoPath, out.info);
  Save(imagesPath, out.images);
}

// "all.tx_" as the writer makes it: the characters with an entry of their
// own in the order of their entries, the rest pointing at the shared empty
// entry right after the index.
void WriteActions(const ImportCharacter& o, const CharacterActions& added) {
  const std::string path = FindInFolder(o.root, kCharacterDataFile);
  std::vector<uint8_t> bytes;
  std::vector<std::pair<uint32_t, int>> listed;  // (entry offset, character)
  std::vector<std::pair<int, CharacterActions>> all;
  if (ReadHostFile(path, bytes) && bytes.size() >= 4) {
    ByteReader in(bytes, path);
    // The index runs up to the first entry, which is the shared one.
    size_t indexEnd = bytes.size();
    std::vector<uint32_t> offsets;
    for (size_t id = 0; 4 * id + 4 <= indexEnd; ++id) {
      offsets.push_back(LoadU32(bytes.data() + 4 * id));
      indexEnd = std::min<size_t>(indexEnd, offsets.back());
    }
    for (size_t id = 0; id < offsets.size(); ++id)
      if (offsets[id] != indexEnd) listed.push_back({offsets[id], static_cast<int>(id)});
    std::stable_sort(listed.begin(), listed.end());
    for (auto [offset, id] : listed) all.push_back({id, id == o.charId ? added : ReadCharacterActions(in, id)});
  }
  if (std::none_of(all.begin(), all.end(), [&](const auto& c) { return c.first == o.charId; }))
    all.push_back({o.charId, added});
  Save(path, EncodeCharacterActions(all));
}

}  // namespace

int RunImportCharacter(CommandLine& line) {
  ImportCharacter o;
  std::vector<std::string> paths;
  while (line.Next()) {
    if (line.Is("--id")) o.charId = line.Number(0, kCharacterNumbers - 1, "character number");
    else if (line.Is("--transparent")) o.transparent = line.Number(0, 255);
    else if (line.IsOption()) line.Reject();
    else paths.push_back(line.Word());
  }
  if (paths.size() != 2 || o.charId < 0) line.Fail("give DIR, FOLDER and --id N");
  o.root = paths[0];
  o.folder = paths[1];
  const std::string description = (fs::path(o.folder) / kCharacterDescription).string();
  std::vector<uint8_t> text;
  if (!ReadHostFile(description, text)) FatalError("%s: cannot read the file", description.c_str());
  CharacterFolder folder;
  std::string error;
  if (!ParseCharacterDescription(std::string(text.begin(), text.end()), description, folder, error))
    FatalError("%s", error.c_str());
  WriteAnimations(o, BuildCharacter(o, folder));
  if (folder.hasActions) WriteActions(o, folder.actions);
  // What the game will make of it.
  CharacterFilesRead files;
  OpenCharacterFiles(AnimationIndexPath(o.root), CharacterImagesPath(o.root), files);
  const CharacterData back = ReadCharacterData(files, o.charId);
  size_t frames = 0;
  for (const DirectionData& d : back.directions) frames += d.frames.size();
  CloseCharacterFiles();
  std::printf("character %d: %zu frames in %s\n", o.charId, frames, files.infoPath.c_str());
  return 0;
}
