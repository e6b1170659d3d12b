// WAV files: the checks every sound file passes before the mixer reads it.
// Whatever it accepts must lie inside the file.
#include <cstdlib>

#include "sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WaveFormat format;
  std::string problem;
  if (CheckWaveFile(data, size, format, problem) &&
      (format.dataOffset > size || format.dataSize > size - format.dataOffset))
    std::abort();
  return 0;
}
