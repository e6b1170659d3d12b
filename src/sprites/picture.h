#pragma once
// Full-screen pictures: 8-bit PCX files under ".dat" names, decoded into the
// background image with their 256-colour palette.
#include <cstdint>

#include "common/bytes.h"

// Decodes `height` run-length rows of `width` pixels into `dest` (stride
// `width`). Each file row is `width` rounded up to even; the pad byte of an
// odd width is read but not stored.
void DecodePcxRows(int width, int height, uint8_t* dest, ByteReader& in);

// Loads a CDDATA picture into the background image and all 256 entries of
// the working palette.
void LoadPicture(const char* fileName);
