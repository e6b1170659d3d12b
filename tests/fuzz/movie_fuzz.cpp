// Movie files: opened from memory and decoded for a few packets, the way
// the game reads them, with pictures cut to the part the screen shows.
#include <deque>
#include <string>
#include <vector>

#include "platform/movie_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int kPackets = 24;
  std::string error;
  platform::MovieFile movie = platform::OpenMovieBytes(data, size, 480, 360, error);
  if (!movie) return 0;
  std::deque<platform::MoviePicture> pictures;
  std::vector<int16_t> sound;
  for (int n = 0; n < kPackets && platform::ReadMoviePacket(*movie, pictures, sound, error); ++n) {
  }
  return 0;
}
