#pragma once
// Full-screen pictures: 8-bit PCX files under ".dat" names, decoded into the
// background image with their 256-colour palette.
#include <cstddef>
#include <cstdint>

#include "common/bytes.h"

constexpr int kPcxHeaderSize = 128;

struct PictureSize {
  int width;
  int height;
};

// Decodes `height` run-length rows of `width` pixels into `dest` (stride
// `width`). Each file row is `width` rounded up to even; the pad byte of an
// odd width is read but not stored.
void DecodePcxRows(int width, int height, uint8_t* dest, ByteReader& in);

// The size from the header (xmin, ymin, xmax, ymax); the reader is left at
// the first row. A picture larger than `capacity` pixels is damaged.
PictureSize ReadPcxHeader(ByteReader& in, size_t capacity);
// Header, rows into `dest` (room for `capacity` pixels) and the 256 RGB
// palette entries into `rgb768`.
PictureSize ReadPicture(ByteReader& in, uint8_t* dest, size_t capacity, uint8_t* rgb768);

// Loads a CDDATA picture into the background image and all 256 entries of
// the working palette.
void LoadPicture(const char* fileName);
