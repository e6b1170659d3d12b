#pragma once
// The checks a WAV file passes before the mixer gets it: a RIFF WAVE form
// with a "fmt " chunk of at least 16 bytes in a format the game plays and
// a "data" chunk that lies inside the file.
#include <cstddef>
#include <cstdint>
#include <string>

struct WaveFormat {
  uint16_t formatTag = 0;  // 1 PCM, 3 IEEE float
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t bitsPerSample = 0;
  size_t dataOffset = 0;
  size_t dataSize = 0;
};

// False, with the problem in words, when the file is not one the game plays.
bool CheckWaveFile(const uint8_t* data, size_t size, WaveFormat& format, std::string& problem);
