#pragma once
// Indexed (8-bit palette) PNG files: frame captures and the data tools.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height palette indexes
  uint8_t palette[768] = {};    // RGB, 8 bits a component
  int colours = 0;              // palette entries stored in the file
};

bool WritePng(const std::string& file, int width, int height, const uint8_t* pixels, int pitch,
              const uint8_t* rgb);
// A 24-bit RGB picture, rows `pitch` bytes apart.
bool WriteRgbPng(const std::string& file, int width, int height, const uint8_t* rgb, int pitch);
// Reads a palette PNG of 8 or fewer bits a pixel; on failure false with a reason.
bool ReadPng(const std::string& file, IndexedImage& out, std::string& error);

}  // namespace platform
