// "character.txt", the description import-character reads beside a
// character's PNG frames: any text is refused with a message naming the
// file and line, or reads into tables within their limits and writes back
// as text that reads the same.
#include "cli/dalmuri-data/character_folder.h"
#include "sprites/animation_sets.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CharacterFolder folder;
  std::string error;
  if (!ParseCharacterDescription(text, "fuzz.txt", folder, error)) {
    if (error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
    return 0;
  }
  for (int d = 0; d < kDirections; ++d) {
    if (folder.frames[d].size() > kFramesPerDirection || folder.animations[d].size() > kAnimationsPerDirection)
      __builtin_trap();
    for (const auto& steps : folder.animations[d])
      if (steps.size() > kStepsPerAnimation) __builtin_trap();
  }
  CharacterFolder again;
  if (!ParseCharacterDescription(WriteCharacterDescription(1, folder), "again.txt", again, error)) __builtin_trap();
  if (WriteCharacterDescription(1, again) != WriteCharacterDescription(1, folder)) __builtin_trap();
  return 0;
}
