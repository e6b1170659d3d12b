#pragma once
// Writer of 8-bit PCX pictures (full-screen pictures and map pictures).
// Header, run-length rows of even line length (an odd width gets a pad
// byte of 0), the palette marker 12 and 256 RGB entries.
#include <cstdint>
#include <vector>

std::vector<uint8_t> EncodePcx(int width, int height, const uint8_t* pixels, const uint8_t* rgb768);
