// Character animations: the index "all.ifo" and the frames of "all.img".
// The input is the length of the index (four bytes), the index, then the
// image file. Every indexed character is read as a map's set (with the
// fix-ups and the frames preloaded into the arena), up to the 35 a map
// holds; the last one again as the hero's weapon set.
#include <cstdio>
#include <cstring>

#include "common/bytes.h"
#include "sprites/animation_sets.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (AllocFrameArena(), true);
  (void)ready;
  if (size < 4) return 0;
  const size_t infoSize = LoadU32(data);
  if (infoSize > size - 4) return 0;
  const uint8_t* info = data + 4;
  const uint8_t* images = info + infoSize;
  const size_t imagesSize = size - 4 - infoSize;
  // fmemopen wants a buffer it may write to, and some room even when empty.
  std::vector<uint8_t> imageCopy(images, images + imagesSize);
  imageCopy.push_back(0);
  g_animation.images = fmemopen(imageCopy.data(), imagesSize + 1, "rb");
  g_animation.imagesSize = imagesSize;
  g_animation.localImages = infoSize & 1;
  g_animation.mapName = "fuzz";
  Guarded([&] {
    ByteReader in(info, infoSize, "fuzz all.ifo");
    ReadAnimationIndex(in);
    int sets = 0, last = -1;
    for (int charId = 0; charId < g_animation.indexCount && sets < kAnimationSets; ++charId) {
      if (g_animation.index[charId] == 0) continue;
      ReadAnimationSet(in, charId, g_animation.sets[sets++], {true, true});
      last = charId;
    }
    g_animation.setCount = sets;
    if (last >= 0) ReadAnimationSet(in, last, g_animation.weapon, {false, false});
  });
  std::fclose(g_animation.images);
  g_animation.images = nullptr;
  g_animation.imagesSize = 0;
  std::memset(g_animation.index, 0, sizeof g_animation.index);
  g_animation.indexCount = 0;
  g_animation.setCount = 0;
  ResetFrameArena();
  return 0;
}
