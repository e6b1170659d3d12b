/*
 * Opens a character info file with its image file and reads animation sets and frame pixels out of
 * them. OpenCharacterFiles comes first: it keeps the info bytes in the caller's
 * CharacterFilesRead, but the index and the image handle go into the global g_animation, so one
 * pair is open at a time. ReadCharacterSet parses a set from the kept bytes; ReadCharacterData
 * builds on it and copies out every frame's pixels.
 */
#include "cli/dalmuri-data/character_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "cli/dalmuri-data/data_file.h"
#include "cli/dalmuri-data/recognise.h"
#include "common/bytes.h"
#include "common/fatal.h"

std::string AnimationIndexPath(const std::string& root) { return FindInFolder(root, kAnimationIndexFile); }

std::string CharacterImagesPath(const std::string& root) {
  return FindInFolder(FindInFolder(root, "CDCHAR"), kCharacterImageFile);
}

void OpenCharacterFiles(const std::string& infoPath, const std::string& imagesPath, CharacterFilesRead& out) {
  CloseCharacterFiles();
  out = {};
  out.infoPath = infoPath;
  if (!ReadHostFile(infoPath, out.info)) FatalError("%s: cannot read the file", infoPath.c_str());
  // Missing images are no error here: imagesPath stays empty, the sets can still be read, and
  // ReadCharacterData refuses.
  if (!imagesPath.empty() && std::filesystem::exists(imagesPath)) {
    out.imagesPath = imagesPath;
    g_animation.images = std::fopen(imagesPath.c_str(), "rb");
    if (!g_animation.images) FatalError("%s: cannot read the file", imagesPath.c_str());
    std::fseek(g_animation.images, 0, SEEK_END);
    // ftell gives -1 on failure, which would turn into a huge size; it becomes 0 instead.
    g_animation.imagesSize = static_cast<size_t>(std::max(0L, std::ftell(g_animation.images)));
  } else {
    g_animation.imagesSize = SIZE_MAX;  // frame offsets cannot be checked
  }
  if (!g_animation.arena.block) AllocFrameArena();
  ByteReader in(out.info, infoPath);
  ReadAnimationIndex(in);
  for (int id = 0; id < g_animation.indexCount; ++id)
    if (g_animation.index[id] != 0) out.charIds.push_back(id);
  // Ordered by index value; ids that share one stay in id order. With 3 and 9 at 500 and 5 at 200,
  // the result is 5, 3, 9.
  std::stable_sort(out.charIds.begin(), out.charIds.end(),
                   [](int a, int b) { return g_animation.index[a] < g_animation.index[b]; });
}

void CloseCharacterFiles() {
  CloseCharacterImages();
  // Cleared so that no entry of the old file remains when the next one is read.
  std::fill(std::begin(g_animation.index), std::end(g_animation.index), 0);
  g_animation.indexCount = 0;
}

std::unique_ptr<AnimationSet> ReadCharacterSet(const CharacterFilesRead& files, int charId) {
  auto set = std::make_unique<AnimationSet>();
  ByteReader in(files.info, files.infoPath);
  ReadAnimationSet(in, charId, *set, {false, false});
  return set;
}

CharacterData ReadCharacterData(const CharacterFilesRead& files, int charId) {
  if (files.imagesPath.empty()) FatalError("%s: no %s beside it", files.infoPath.c_str(), kCharacterImageFile);
  std::unique_ptr<AnimationSet> set = ReadCharacterSet(files, charId);
  CharacterData out;
  out.charId = charId;
  g_animation.mapName = "of the data tool";
  for (int dir = 0; dir < kDirections; ++dir) {
    const DirectionSet& d = set->directions[dir];
    DirectionData& o = out.directions[dir];
    // Only empty animations at the end are dropped, so the others keep their numbers: step counts
    // 4, 0, 3, 0, 0 leave three animations, the middle one empty.
    int used = kAnimationsPerDirection;
    while (used > 0 && d.animations[used - 1].stepCount == 0) --used;
    o.animations.resize(used);
    for (int a = 0; a < used; ++a)
      for (int s = 0; s < d.animations[a].stepCount; ++s)
        o.animations[a].push_back({d.animations[a].steps[s].frame, d.animations[a].steps[s].strike});
    for (int f = 0; f < d.frameCount; ++f) {
      // Works on a copy, so the set's own frame is not left pointing into the arena.
      CharacterFrame frame = d.frames[f];
      // Emptied before each frame, so the arena has to hold just one at a time; the pixels are
      // copied into a vector before the next reset.
      ResetFrameArena();
      EnsureFramePixels(frame);
      o.frames.push_back({frame.width, frame.height, frame.xOffset, frame.yOffset,
                          std::vector<uint8_t>(frame.pixels, frame.pixels + frame.size)});
    }
  }
  ResetFrameArena();
  return out;
}
