/*
 * Gathers the pixel data of the current map's object kinds in one block and gives the first slot
 * of each distinct kind a frame table and an animation sequence. LoadObjectSets sums the sizes
 * from the archive's index, allocates once, then has ReadObjectKind append each kind at the fill
 * mark; a later slot of the same kind only records the earlier slot's number. The frames point
 * into the block, so they die with FreeObjectSets, which also runs at the start of every load.
 */
#include "sprites/object_sets.h"

#include <algorithm>
#include <vector>

#include "common/fatal.h"
#include "common/files.h"
#include "sprites/draw.h"

ObjectSetState g_objectSets;

namespace {

size_t IndexEntry(ByteReader& archive, int kind) {
  if (kind < kFirstObjectKind || kind > kLastObjectKind)
    archive.Fail("object kind %d lies outside %d..%d", kind, kFirstObjectKind, kLastObjectKind);
  return 4 * static_cast<size_t>(kind - kFirstObjectKind);
}

// Each sequence overwrites the one before: after one of 5 steps and one of 3, sequenceLength is 3
// and entries 3 and 4 are leftovers.
void ReadSequences(ByteReader& archive, int kind, ObjectSpriteSet& set) {
  const uint32_t sequences = archive.U32();
  for (uint32_t q = 0; q < sequences; ++q) {
    int steps = archive.I16();
    if (steps < 0 || steps > kSequenceSteps)
      archive.Fail("kind %d: a sequence of %d steps (at most %d)", kind, steps, kSequenceSteps);
    set.sequenceLength = static_cast<int16_t>(steps);
    for (int i = 0; i < steps; ++i) {
      int frame = archive.I16();
      // The kind's own frame count comes later in the record, so a step is held only to the
      // table's size and may name a frame whose pixels stay null.
      if (frame < 0 || frame >= kObjectFrames)
        archive.Fail("kind %d: sequence step %d names frame %d (0..%d)", kind, i, frame, kObjectFrames - 1);
      set.sequence[i] = static_cast<int16_t>(frame);
    }
  }
}

void ReadFrames(ByteReader& archive, int kind, ObjectSpriteSet& set, uint8_t* pixels, uint32_t pixelSize) {
  int frames = archive.I16();
  if (frames < 0 || frames > kObjectFrames)
    archive.Fail("kind %d: %d frames (at most %d)", kind, frames, kObjectFrames);
  set.frameCount = static_cast<int16_t>(frames);
  uint32_t start = 0;
  for (int f = 0; f < frames; ++f) {
    ObjectFrame& frame = set.frames[f];
    frame.width = archive.I16();
    frame.height = archive.I16();
    frame.xOffset = archive.I16();
    frame.yOffset = archive.I16();
    frame.size = archive.U32();
    RowRunsExtent extent;
    // Accepted frames keep start at or below pixelSize, so the unsigned subtraction cannot wrap.
    if (frame.size > pixelSize - start || !MeasureRowRuns(pixels + start, frame.size, frame.height, extent))
      archive.Fail("kind %d: frame %d (%d rows, %u bytes) does not fit its pixel data", kind, f, frame.height,
                   frame.size);
    frame.pixels = pixels + start;
    start += frame.size;
  }
}

}  // namespace

int32_t KindOffset(ByteReader& archive, int kind) {
  archive.Seek(IndexEntry(archive, kind));
  return archive.I32();
}

uint32_t KindPixelSize(ByteReader& archive, int kind) {
  archive.Seek(4 * kObjectKinds + IndexEntry(archive, kind));
  uint32_t size = archive.U32();
  int32_t offset = KindOffset(archive, kind);
  // The min stops the subtraction wrapping for an offset past the end: with 100 bytes and offset
  // 150 it leaves 0, and any non-zero size fails.
  if (offset >= 0 && size > archive.Size() - std::min<size_t>(archive.Size(), offset))
    archive.Fail("kind %d: %u bytes of pixel data run past the end of the file", kind, size);
  return size;
}

uint32_t ReadObjectKind(ByteReader& archive, int kind, ObjectSpriteSet& set, uint8_t* pixels) {
  set = {};
  const int32_t offset = KindOffset(archive, kind);
  if (offset < 0) return 0;
  const uint32_t pixelSize = KindPixelSize(archive, kind);
  // Both index lookups moved the reader, so the record has to be sought again.
  archive.Seek(static_cast<size_t>(offset));
  archive.Read(pixels, pixelSize);
  ReadSequences(archive, kind, set);
  ReadFrames(archive, kind, set, pixels, pixelSize);
  return pixelSize;
}

void FreeObjectSets() {
  FreeChecked(g_objectSets.block);
  g_objectSets = {};
}

void LoadObjectSets(const int16_t* kinds, int count) {
  std::vector<uint8_t> bytes = ReadWholeChecked(kObjectArchive);
  ByteReader archive(bytes, kObjectArchive);
  LoadObjectSets(archive, kinds, count);
}

void LoadObjectSets(ByteReader& archive, const int16_t* kinds, int count) {
  FreeObjectSets();
  if (count < 0 || count > kMapObjects) archive.Fail("%d map objects (at most %d)", count, kMapObjects);
  // Repeated kinds are counted each time, so the block is never smaller than what is read into it.
  size_t total = 0;
  for (int i = 0; i < count; ++i)
    if (KindOffset(archive, kinds[i]) >= 0) total += KindPixelSize(archive, kinds[i]);
  AllocChecked(g_objectSets.block, total);
  g_objectSets.count = count;
  for (int i = 0; i < count; ++i) {
    int shared = i;
    for (int j = 0; j < i && shared == i; ++j)
      if (kinds[j] == kinds[i]) shared = j;
    // The search stops at the earliest match, so kinds 120, 300, 120 give slots 0, 1, 0, and set 2
    // stays empty.
    g_objectSets.sharedSlot[i] = static_cast<uint8_t>(shared);
    if (shared != i) continue;
    g_objectSets.fill += ReadObjectKind(archive, kinds[i], g_objectSets.sets[i], g_objectSets.block + g_objectSets.fill);
  }
}
