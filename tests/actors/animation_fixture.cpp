/*
 * Turns invented characters into the index and image files the animation loader reads.
 * MakeCharacter fills the data, WriteCharacterFiles encodes it under a data root, and
 * StartAnimations loads it, so the files must be written before the loader runs.
 */
#include "animation_fixture.h"

#include "formats/row_runs.h"
#include "sprites/animation_sets.h"

CharacterData MakeCharacter(int charId, int animations, int steps, int frames, int rows) {
  CharacterData c;
  c.charId = charId;
  for (int d = 0; d < 8; ++d) {
    DirectionData& dir = c.directions[d];
    for (int f = 0; f < frames; ++f) {
      CharacterFrameData frame;
      frame.width = 4;
      frame.height = static_cast<int16_t>(rows);
      frame.xOffset = 2;
      frame.yOffset = static_cast<int16_t>(rows - 1);
      std::vector<uint8_t> pixels(4 * rows, static_cast<uint8_t>(128 + d));
      // `rows` must be at least 1, or this pixel would lie outside the vector.
      pixels[0] = static_cast<uint8_t>(f);  // frames differ, so that each is stored
      std::string error;
      EncodeRowRuns(4, rows, pixels.data(), 255, frame.runs, error);
      dir.frames.push_back(frame);
    }
    for (int a = 0; a < animations; ++a) {
      std::vector<AnimationStepData> anim;
      // With the defaults, animation 1 shows frames 1, 2 and 3; the second field is 1 on step 1
      // and 0 on the others.
      for (int s = 0; s < steps; ++s) anim.push_back({static_cast<int16_t>((a + s) % frames), static_cast<int16_t>(s == 1)});
      dir.animations.push_back(anim);
    }
  }
  return c;
}

void WriteCharacterFiles(const TempRoot& root, const std::vector<CharacterData>& characters, bool local) {
  CharacterFiles files;
  std::string error;
  // A failed assertion leaves this function only: no file is written, but the calling test goes
  // on.
  ASSERT_TRUE(EncodeCharacterFiles(characters, files, error)) << error;
  root.Write("all.ifo", files.info);
  root.Write(local ? "CD_char/all.img" : "CDCHAR/all.img", files.images);
}

void StartAnimations(size_t arena) {
  ResetAnimation();
  ReadAnimationIndex();
  OpenCharacterImages();
  AllocFrameArena(arena);
}
