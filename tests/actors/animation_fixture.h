#pragma once
// Character animation files for the tests: small characters built with the
// project's writers, and a data root holding "all.ifo" and "all.img".
// A character whose direction d has `animations` animations of `steps`
// steps each; step s of animation a shows frame (a + s) % frames, and every
// frame is a solid block of colour 128 + d, `rows` rows high.
#include <string>
#include <vector>

#include "formats/character_animations.h"
#include "tests/sprites/fixtures.h"

CharacterData MakeCharacter(int charId, int animations = 2, int steps = 3, int frames = 4, int rows = 5);

// Writes the files of the characters into the root: "all.ifo" in the
// working folder, "all.img" on the data volume (CDCHAR) or, with
// `local`, in ".\CD_char\".
void WriteCharacterFiles(const TempRoot& root, const std::vector<CharacterData>& characters, bool local = false);

// Reads the index and opens the images as the game's start-up does, with
// an arena of `arena` bytes.
void StartAnimations(size_t arena = 1 << 20);
