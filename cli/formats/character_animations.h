#pragma once
// Writers of the character animation files: the index "all.ifo" with each
// character's animation tables per direction, the pixels "all.img", and the
// editor's single pictures (".os1").
#include <cstdint>
#include <string>
#include <vector>

struct CharacterFrameData {
  int16_t width = 0;
  int16_t height = 0;
  int16_t xOffset = 0;  // the foot point inside the frame
  int16_t yOffset = 0;
  std::vector<uint8_t> runs;  // `height` rows of row runs
};

struct AnimationStepData {
  int16_t frame = 0;
  int16_t strike = 0;
};

struct DirectionData {
  std::vector<std::vector<AnimationStepData>> animations;  // by animation code
  std::vector<CharacterFrameData> frames;
};

struct CharacterData {
  int charId = 0;
  DirectionData directions[8];
};

struct CharacterFiles {
  std::vector<uint8_t> info;    // "all.ifo"
  std::vector<uint8_t> images;  // "all.img"
};

// The index has 130 entries, or runs to the highest character number when
// one is 130 or above. Identical frames are stored once in "all.img".
// False (with a reason) when a table is over its capacity (60 animations,
// 40 steps, 510 frames per direction) or a number is out of range.
bool EncodeCharacterFiles(const std::vector<CharacterData>& characters, CharacterFiles& out, std::string& error);

// An ".os1" picture: per direction the size, the foot point and the rows.
std::vector<uint8_t> EncodeEditorPicture(const CharacterFrameData (&directions)[8]);
