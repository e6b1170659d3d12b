#pragma once
// The face portrait beside the dialogue box: one frame read from
// "GFace.dat" (a frame count, a table the game skips, then frames each
// with its byte size in front), kept until the next face replaces it.
#include <cstdint>

#include "common/bytes.h"

constexpr int kNoFace = 100;  // the face number that only takes the portrait away

struct FaceState {
  uint8_t* portrait = nullptr;  // a sprite frame; null when none is shown
  uint32_t portraitSize = 0;
};
extern FaceState g_faces;

// Frame n of a face file in memory becomes the portrait; a number without
// a frame leaves none. A damaged file is the reader's failure.
void ReadFacePortrait(ByteReader& in, int n);
// Face n from "CDDATA\GFace.dat", or with kNoFace none.
void ShowFace(int n);
void FreeFacePortrait();
