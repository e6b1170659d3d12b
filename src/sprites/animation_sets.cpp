/*
 * Reads the animation sets of a map's characters from the index file and fetches their frame
 * pixels from the image file into one shared arena, mostly when a frame is first needed. Before
 * LoadAnimationSets can work, ReadAnimationIndex must have filled the offset table,
 * OpenCharacterImages must have set the image size that frame records are checked against, and
 * AllocFrameArena must have made room for the preloaded frames. Frames point into the arena and
 * own nothing; its space is given back only as a whole, so pointers and arena have to be reset
 * together.
 */
#include "sprites/animation_sets.h"

#include <algorithm>
#include <vector>

#include "common/fatal.h"
#include "common/files.h"
#include "common/paths.h"
#include "sprites/draw.h"

AnimationState g_animation;

namespace {

constexpr size_t kImagesBufferSize = 1 << 16;

// Blows the art of a few characters leaves without a strike value.
struct StrikeFixUp {
  // Steps first .. last, both included, get the strong blow in every direction: {88, 19, 7, 8}
  // changes steps 7 and 8 of animation 19.
  int16_t charId;
  int16_t animation;
  int16_t first;
  int16_t last;
};
constexpr StrikeFixUp kStrikeFixUps[] = {{88, 19, 7, 8}, {88, 23, 10, 11}, {88, 42, 7, 8}, {67, 19, 11, 12}};
constexpr int16_t kStrongBlow = 100;

// Character 70 closes its combo (animation 19) with three blows on its
// last three steps.
void FixUpCombo70(DirectionSet& d) {
  AnimationDescriptor& combo = d.animations[19];
  const int n = combo.stepCount;
  // With fewer than three steps the indices below would be negative. With 12 steps, steps 9, 10
  // and 11 get 100, 70 and 80.
  if (n < 3) return;
  combo.steps[n - 3].strike = 100;
  combo.steps[n - 2].strike = 70;
  combo.steps[n - 1].strike = 80;
}

void ApplyFixUps(int charId, DirectionSet& d) {
  for (const StrikeFixUp& f : kStrikeFixUps) {
    if (f.charId != charId) continue;
    for (int s = f.first; s <= f.last; ++s) d.animations[f.animation].steps[s].strike = kStrongBlow;
  }
  if (charId == 70) FixUpCombo70(d);
}

void ReadDescriptors(ByteReader& info, int charId, int dir, DirectionSet& d) {
  const uint32_t count = info.U32();
  if (count > kAnimationsPerDirection)
    info.Fail("character %d, direction %d: %u animations (at most %d)", charId, dir, count, kAnimationsPerDirection);
  for (uint32_t a = 0; a < count; ++a) {
    AnimationDescriptor& anim = d.animations[a];
    anim.stepCount = info.I16();
    if (anim.stepCount < 0 || anim.stepCount > kStepsPerAnimation)
      info.Fail("character %d, direction %d, animation %u: %d steps (at most %d)", charId, dir, a, anim.stepCount,
                kStepsPerAnimation);
    for (int s = 0; s < anim.stepCount; ++s) {
      anim.steps[s].frame = info.I16();
      anim.steps[s].strike = info.I16();
      // The direction's frame count comes later in the file, so the frame number is checked
      // against the size of the frame array instead.
      if (anim.steps[s].frame < 0 || anim.steps[s].frame >= kFramesPerDirection)
        info.Fail("character %d, direction %d, animation %u, step %d: frame %d outside 0..%d", charId, dir, a, s,
                  anim.steps[s].frame, kFramesPerDirection - 1);
    }
  }
}

void ReadFrameRecords(ByteReader& info, int charId, int dir, DirectionSet& d) {
  d.frameCount = info.I16();
  if (d.frameCount < 0 || d.frameCount > kFramesPerDirection)
    info.Fail("character %d, direction %d: %d frames (at most %d)", charId, dir, d.frameCount, kFramesPerDirection);
  for (int f = 0; f < d.frameCount; ++f) {
    CharacterFrame& frame = d.frames[f];
    frame.width = info.I16();
    frame.height = info.I16();
    frame.xOffset = info.I16();
    frame.yOffset = info.I16();
    frame.size = info.U32();
    frame.offset = info.U32();
    frame.pixels = nullptr;
    if (frame.width < 0 || frame.height < 0)
      info.Fail("character %d, direction %d, frame %d: size %d x %d", charId, dir, f, frame.width, frame.height);
    // The offset is tested first so that the subtraction cannot wrap, and subtracting avoids a
    // 32-bit overflow of offset + size. With 1000 bytes of images, offset 900 and size 200 fail
    // because 200 > 100.
    if (frame.offset > g_animation.imagesSize || frame.size > g_animation.imagesSize - frame.offset)
      info.Fail("character %d, direction %d, frame %d: %u bytes at %u lie outside %s (%zu bytes)", charId, dir, f,
                frame.size, frame.offset, kCharacterImageFile, g_animation.imagesSize);
  }
}

void Preload(AnimationSet& set, int dir) {
  static constexpr int kFromLocal[] = {0, 1};
  static constexpr int kFromVolume[] = {0, 1, 40, 41};
  // The local image file gets only animations 0 and 1 loaded ahead; the one in the data folder
  // gets 40 and 41 too. Other frames wait for EnsureFramePixels.
  const int* first = g_animation.localImages ? kFromLocal : kFromVolume;
  const int count = g_animation.localImages ? 2 : 4;
  for (int i = 0; i < count; ++i) {
    const AnimationDescriptor& anim = set.directions[dir].animations[first[i]];
    for (int s = 0; s < anim.stepCount; ++s) EnsureFramePixels(set, dir, anim.steps[s].frame);
  }
}

size_t IndexEntryOffset(ByteReader& info, int charId) {
  // An offset of 0 marks a number without a character. Negative numbers fail here too, among them
  // the -1 of WeaponSetCharacter.
  if (charId < 0 || charId >= g_animation.indexCount || g_animation.index[charId] == 0)
    info.Fail("character %d is not in the index", charId);
  return g_animation.index[charId];
}

void ReadFramePixels(CharacterFrame& frame, uint8_t* into) {
  FILE* f = g_animation.images;
  if (!f || std::fseek(f, static_cast<long>(frame.offset), SEEK_SET) != 0 ||
      std::fread(into, 1, frame.size, f) != frame.size)
    FatalError("%s: cannot read %u bytes at %u", kCharacterImageFile, frame.size, frame.offset);
  // The rows are measured once, at loading, before EnsureFramePixels hands out the pointer, so a
  // damaged frame stops the program here and not while it is drawn.
  RowRunsExtent extent;
  if (!MeasureRowRuns(into, frame.size, frame.height, extent))
    FatalError("%s: the frame at %u (%d rows) is damaged: its rows run past its %u bytes", kCharacterImageFile,
               frame.offset, frame.height, frame.size);
}

void DropFrames(AnimationSet& set) {
  for (DirectionSet& d : set.directions)
    for (CharacterFrame& f : d.frames) f.pixels = nullptr;
}

}  // namespace

ByteReader ReadIndexFile() {
  // The bytes are kept in g_animation, so they outlast this call; the next call replaces them.
  ReadWholeChecked(kAnimationIndexFile, g_animation.indexBytes);
  return ByteReader(g_animation.indexBytes, kAnimationIndexFile);
}

void ReadAnimationIndex() {
  ByteReader info = ReadIndexFile();
  ReadAnimationIndex(info);
}

void ReadAnimationIndex(ByteReader& info) {
  if (info.Size() < 4 * static_cast<size_t>(kIndexedCharacters))
    info.Fail("the index needs %d bytes, the file has %zu", 4 * kIndexedCharacters, info.Size());
  size_t end = info.Size();
  int count = 0;
  // The table carries no count of its own: it ends where the first character's data begins, so
  // each offset read can pull the end closer. A lowest offset of 1600 ends it after 400 entries,
  // unless kCharacterNumbers is reached sooner.
  while (count < kCharacterNumbers && 4 * static_cast<size_t>(count + 1) <= end) {
    const uint32_t offset = info.U32();
    // Data cannot start within the entries read so far: entry 10 needs an offset of at least 44,
    // or 0 for none.
    if (offset != 0 && offset < 4 * static_cast<size_t>(count + 1))
      info.Fail("character %d: offset %u lies inside the index", count, offset);
    if (offset != 0) end = std::min<size_t>(end, offset);
    g_animation.index[count++] = offset;
  }
  g_animation.indexCount = count;
}

void OpenCharacterImages() {
  CloseCharacterImages();
  PathBuffer path;
  LocalPath(path, ".\\CD_char\\", kCharacterImageFile);
  g_animation.images = OpenResolved(path, "rb");
  g_animation.localImages = g_animation.images != nullptr;
  if (!g_animation.images) {
    DataPath(path, kDirCdChar, kCharacterImageFile);
    g_animation.images = OpenChecked(path, "rb");
  }
  // Frames are fetched one at a time at every map load, mostly close to the
  // one before: a large buffer serves most of them without a read.
  g_animation.imagesBuffer.resize(kImagesBufferSize);
  // The buffer must be set before the first seek or read on the stream, and has to live until the
  // stream is closed.
  std::setvbuf(g_animation.images, g_animation.imagesBuffer.data(), _IOFBF, kImagesBufferSize);
  std::fseek(g_animation.images, 0, SEEK_END);
  g_animation.imagesSize = static_cast<size_t>(std::max(0L, std::ftell(g_animation.images)));
}

void CloseCharacterImages() {
  CloseIfOpen(g_animation.images);
  g_animation.imagesSize = 0;
}

void AllocFrameArena(size_t capacity) {
  FreeFrameArena();
  AllocChecked(g_animation.arena.block, capacity);
  g_animation.arena.capacity = capacity;
}

void FreeFrameArena() {
  // Frames that point into the block are not touched: their pixels must not be used until their
  // sets have been read again.
  FreeChecked(g_animation.arena.block);
  g_animation.arena = {};
}

void ResetFrameArena() {
  g_animation.arena.fill = 0;
  // Only the weapon set is cleared here. The map's sets keep stale pointers until
  // LoadAnimationSets reads them anew, so that has to follow before they are drawn.
  DropFrames(g_animation.weapon);
}

void ResetAnimation() {
  // The stream is closed before the assignment below destroys the buffer it reads through.
  CloseCharacterImages();
  FreeFrameArena();
  g_animation = {};
}

void ReadAnimationSet(ByteReader& info, int charId, AnimationSet& set, SetReading how) {
  info.Seek(IndexEntryOffset(info, charId));
  set.charId = static_cast<int16_t>(charId);
  for (int dir = 0; dir < kDirections; ++dir) {
    DirectionSet& d = set.directions[dir];
    // Clearing drops the old pixel pointers and strikes. The fix-ups have to follow the
    // descriptors, which would overwrite them, and preloading needs the sizes and offsets of the
    // frame records.
    d = {};
    ReadDescriptors(info, charId, dir, d);
    if (how.fixUps) ApplyFixUps(charId, d);
    ReadFrameRecords(info, charId, dir, d);
    if (how.preload) Preload(set, dir);
  }
}

void LoadAnimationSets(const int16_t* charIds, int count, const char* mapName) {
  // Set before any reading, since preloading may fill the arena and the fatal message names the
  // map.
  g_animation.mapName = mapName;
  if (count < 0 || count > kAnimationSets)
    FatalError("%s: %d animation sets for one map (at most %d)", kAnimationIndexFile, count, kAnimationSets);
  ByteReader info = ReadIndexFile();
  for (int i = 0; i < count; ++i) ReadAnimationSet(info, charIds[i], g_animation.sets[i], {true, true});
  g_animation.setCount = count;
  // Without this return, an empty map would change set 0 as an earlier map left it.
  if (count == 0) return;
  for (DirectionSet& d : g_animation.sets[0].directions) d.animations[37].steps[4].strike = kStrongBlow;
}

int WeaponSetCharacter(int heroCharId, int weapon) {
  // Each hero number shares a block of four sets with the weapon numbers 0 .. 3, and a number from
  // the block works like the hero's own: 102 with weapon 2 gives 121, and 121 with weapon 0 gives
  // 119. The weapon is not checked; 4 would reach into the next block.
  if (heroCharId == 101 || (heroCharId >= 115 && heroCharId <= 118)) return weapon + 115;
  if (heroCharId == 102 || (heroCharId >= 119 && heroCharId <= 122)) return weapon + 119;
  if (heroCharId == 103 || (heroCharId >= 123 && heroCharId <= 126)) return weapon + 123;
  return -1;
}

void ReadWeaponSet(int charId) {
  ByteReader info = ReadIndexFile();
  // No strikes are changed and no pixels loaded ahead. Frames of the weapon before keep their
  // arena space until ResetFrameArena.
  ReadAnimationSet(info, charId, g_animation.weapon, {false, false});
}

void EnsureFramePixels(AnimationSet& set, int direction, int frame) {
  EnsureFramePixels(set.directions[direction].frames[frame]);
}

void EnsureFramePixels(CharacterFrame& f) {
  if (f.pixels) return;
  FrameArena& arena = g_animation.arena;
  // The fill never passes the capacity, so the subtraction cannot wrap. Nothing is evicted to make
  // room: a frame that does not fit is fatal.
  if (f.size > arena.capacity - arena.fill)
    FatalError("%s: the characters of map %s need more than the %zu bytes of the frame arena", kCharacterImageFile,
               g_animation.mapName.c_str(), arena.capacity);
  uint8_t* into = arena.block + arena.fill;
  ReadFramePixels(f, into);
  f.pixels = into;
  arena.fill += f.size;
}
