#pragma once
// Character animations: the index "all.ifo" with each character's animation
// tables per direction, the frame pixels in "all.img" (kept open for the
// run), and the arena that frames are fetched into on first use.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/bytes.h"

constexpr const char* kAnimationIndexFile = "all.ifo";
constexpr const char* kCharacterImageFile = "all.img";
constexpr int kDirections = 8;
constexpr int kAnimationsPerDirection = 60;
constexpr int kStepsPerAnimation = 40;
constexpr int kFramesPerDirection = 510;
constexpr int kAnimationSets = 35;
// The index holds character numbers 0..129 in a file laid out as the game
// reads it; it runs on to the first character block, so a longer index
// (props 500..549) is read as well.
constexpr int kIndexedCharacters = 130;
constexpr int kCharacterNumbers = 550;
constexpr size_t kFrameArenaSize = 50000000;

struct AnimationStep {
  int16_t frame;   // sprite-frame index in the direction's frame table
  int16_t strike;  // non-zero while the step can hit
};

// 162 bytes: the step count, then 40 steps.
struct AnimationDescriptor {
  int16_t stepCount;
  AnimationStep steps[kStepsPerAnimation];
};
static_assert(sizeof(AnimationDescriptor) == 162);

struct CharacterFrame {
  int16_t width;
  int16_t height;
  int16_t xOffset;  // the foot point inside the frame
  int16_t yOffset;
  uint32_t size;
  uint32_t offset;        // of the row runs in "all.img"
  const uint8_t* pixels;  // in the frame arena; null until loaded
};

struct DirectionSet {
  AnimationDescriptor animations[kAnimationsPerDirection];
  int16_t frameCount;
  CharacterFrame frames[kFramesPerDirection];
};

struct AnimationSet {
  int16_t charId = -1;
  DirectionSet directions[kDirections];
};

struct FrameArena {
  uint8_t* block = nullptr;
  size_t capacity = 0;
  size_t fill = 0;
};

struct AnimationState {
  uint32_t index[kCharacterNumbers] = {};  // block offset per character; 0 = none
  int32_t indexCount = 0;
  FILE* images = nullptr;
  size_t imagesSize = 0;
  uint8_t localImages = 0;  // 1 when "all.img" came from ".\CD_char\"
  FrameArena arena;
  std::string mapName;  // the map whose frames the arena holds (for messages)
  int32_t setCount = 0;
  AnimationSet sets[kAnimationSets];
  AnimationSet weapon;  // the hero's weapon animations
  std::vector<uint8_t> indexBytes;  // "all.ifo" as last read, its memory kept for the next read
  std::vector<char> imagesBuffer;   // the read buffer of "all.img"
};
extern AnimationState g_animation;

// "all.ifo" read whole (a missing file is fatal), valid until the next read.
ByteReader ReadIndexFile();
// Start-up: the index of "all.ifo" (a missing file is fatal).
void ReadAnimationIndex();
// The same from the file's bytes already read.
void ReadAnimationIndex(ByteReader& info);
// Start-up: opens ".\CD_char\all.img", or the data volume's copy.
void OpenCharacterImages();
void CloseCharacterImages();
void AllocFrameArena(size_t capacity = kFrameArenaSize);
void FreeFrameArena();
// Every map load: the arena empties, and the weapon set's frames with it.
void ResetFrameArena();
// Returns to the state of program start (closes and frees everything).
void ResetAnimation();

struct SetReading {
  bool fixUps;
  bool preload;
};
// Reads the animation tables of character `charId` from the info file into
// `set`, every frame unloaded.
void ReadAnimationSet(ByteReader& info, int charId, AnimationSet& set, SetReading how);
// Reads set i for character list entry i, with the fix-ups and preloading;
// `mapName` is the map named when its frames overflow the arena.
void LoadAnimationSets(const int16_t* charIds, int count, const char* mapName);
// The character whose weapon animations go with the hero's character for
// weapon w, or -1 when that character has none.
int WeaponSetCharacter(int heroCharId, int weapon);
// Reads the weapon set for that character (frames loaded on demand).
void ReadWeaponSet(int charId);
// Fetches the frame's pixels into the arena unless they are there.
void EnsureFramePixels(AnimationSet& set, int direction, int frame);
void EnsureFramePixels(CharacterFrame& frame);
