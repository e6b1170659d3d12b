#pragma once
// Writer of sprite banks (".dat"): a frame count, a table of frame offsets
// (the game skips it), then each frame with its size in front.
#include <cstdint>
#include <string>
#include <vector>

struct BankFrameData {
  int16_t width = 0;
  int16_t height = 0;
  int16_t hotX = 0;
  int16_t hotY = 0;
  std::vector<uint8_t> runs;  // `height` rows of row runs
};

// Encodes an indexed picture as a frame; false (with a reason) when it
// cannot be encoded.
bool MakeBankFrame(int width, int height, const uint8_t* pixels, int transparent, int hotX, int hotY,
                   BankFrameData& out, std::string& error);
// At most 1000 frames.
std::vector<uint8_t> EncodeSpriteBank(const std::vector<BankFrameData>& frames);
