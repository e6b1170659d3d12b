#pragma once
// The map objects' sprite sets from the archive "ALL.OS_": per object kind
// (100..799) up to 15 headerless row-run frames and one animation sequence.
#include <cstddef>
#include <cstdint>

#include "common/bytes.h"
#include "mapdata/records.h"

constexpr const char* kObjectArchive = "ALL.OS_";
constexpr int kObjectKinds = kLastObjectKind - kFirstObjectKind + 1;
constexpr size_t kArchiveIndexSize = 8 * kObjectKinds;  // offsets, then pixel sizes
constexpr int kObjectFrames = 15;
constexpr int kSequenceSteps = 40;

struct ObjectFrame {
  int16_t width;
  int16_t height;
  int16_t xOffset;
  int16_t yOffset;
  uint32_t size;
  const uint8_t* pixels;  // inside the shared block; null for a frame the kind lacks
};

struct ObjectSpriteSet {
  int16_t frameCount;
  ObjectFrame frames[kObjectFrames];
  int16_t sequenceLength;
  int16_t sequence[kSequenceSteps];  // frame numbers
};

struct ObjectSetState {
  uint8_t* block = nullptr;  // pixel data of every set loaded for the current map
  size_t fill = 0;           // bytes of the block read so far
  int32_t count = 0;         // objects of the current map
  ObjectSpriteSet sets[kMapObjects] = {};
  uint8_t sharedSlot[kMapObjects] = {};  // the object whose set object i draws with
};
extern ObjectSetState g_objectSets;

// The archive's index: the kind's record offset (negative: no such kind)
// and the size of its pixel data. A kind outside 100..799 is fatal.
int32_t KindOffset(ByteReader& archive, int kind);
uint32_t KindPixelSize(ByteReader& archive, int kind);
// Reads the kind's record: its pixel data into `pixels` (room for the
// kind's pixel size), the last of its sequences and its frame table.
// Returns the pixel bytes read: 0 for a kind the archive does not hold.
uint32_t ReadObjectKind(ByteReader& archive, int kind, ObjectSpriteSet& set, uint8_t* pixels);

// Loads the sets of the current map's objects, given their kinds in
// placement order; objects of a kind seen before share that object's set.
void LoadObjectSets(const int16_t* kinds, int count);
// The same from the archive's bytes already read.
void LoadObjectSets(ByteReader& archive, const int16_t* kinds, int count);
void FreeObjectSets();
