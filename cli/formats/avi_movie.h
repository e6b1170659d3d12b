#pragma once
// Movies for the game: MPEG-4 part 2 pictures and 16-bit PCM sound in an
// AVI file, encoded with FFmpeg's libraries.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct MovieRecipe {
  int width = 320;
  int height = 240;
  int frameRate = 25;
  int frames = 0;           // 0: a movie without a picture stream
  std::vector<float> sound;  // mono, full scale 1; empty: no sound stream
  int soundRate = 22050;
};

// Fills `rgb` (width * height * 3 bytes, rows top-down) with picture n.
using PaintMovieFrame = std::function<void(int n, std::vector<uint8_t>& rgb)>;

// False, with the reason in `error`, when the file cannot be made.
bool WriteAviMovie(const std::string& path, const MovieRecipe& recipe, const PaintMovieFrame& paint,
                   std::string& error);
