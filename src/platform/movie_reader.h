#pragma once
// Movie files decoded with FFmpeg, one packet at a time: pictures in the
// 16-bit colour of the movie display (RGB565), cut to the part that can
// show, and sound as 16-bit stereo at the rate of the sound device.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform {

constexpr int kMovieSoundRate = 44100;
constexpr int kMovieSoundChannels = 2;

struct MoviePicture {
  int64_t timeMs = 0;  // when it is due, from the start of the movie
  int width = 0;       // what is kept of it, from its top-left corner
  int height = 0;
  std::vector<uint16_t> pixels;  // width * height
};

struct MovieReader;
struct MovieReaderFree {
  void operator()(MovieReader* reader) const;
};
using MovieFile = std::unique_ptr<MovieReader, MovieReaderFree>;

// Opens a movie with a picture or a sound stream (or both) that FFmpeg can
// decode; pictures are kept up to keepWidth x keepHeight. Null, with the
// reason in `error`, for anything else.
MovieFile OpenMovieFile(const std::string& path, int keepWidth, int keepHeight, std::string& error);
// The same from bytes in memory, which the reader copies.
MovieFile OpenMovieBytes(const uint8_t* data, size_t size, int keepWidth, int keepHeight, std::string& error);

// The whole picture's size, 0 x 0 for a movie without one.
int MovieWidth(const MovieReader& reader);
int MovieHeight(const MovieReader& reader);
bool MovieHasSound(const MovieReader& reader);

// Reads and decodes the next packet: its pictures join `pictures`, its sound
// is added to `sound` (interleaved stereo samples). False once the file has
// ended or the stream breaks; `error` then says why it broke (empty at a
// normal end).
bool ReadMoviePacket(MovieReader& reader, std::deque<MoviePicture>& pictures, std::vector<int16_t>& sound,
                     std::string& error);

}  // namespace platform
