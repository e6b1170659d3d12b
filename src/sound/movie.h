#pragma once
// Movies: the opening (movie 0) and the story's scenes, "v00.avi" to
// "v99.avi" in the movie folder, played on the 16-bit display with their
// sound. The picture keeps its own size with its top-left corner at
// (160, 120), cut off where it leaves the screen; the rest of the screen
// stays as it was.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "common/paths.h"
#include "platform/movie_reader.h"

constexpr int kMovieLeft = 160;
constexpr int kMovieTop = 120;
constexpr int32_t kMovieCount = 100;  // two digits in the file name
constexpr const char* kMovieProgressFile = "test.txt";

struct MovieState {
  int32_t number = 0;  // the movie asked for: 0 at start, or the script's
  platform::MovieFile file;
  std::string hostPath;  // for messages
  bool running = false;
  bool fileEnded = false;
  uint32_t startMark = 0;  // the clock when it started
  std::deque<platform::MoviePicture> pictures;  // decoded, not yet due
  std::vector<int16_t> sound;                    // decoded, not yet queued
  size_t soundQueued = 0;                        // stereo samples sent to the device
};
extern MovieState g_movie;

// The game path of movie `number`; false for a number without a file name
// (outside 0 .. 99).
bool MoviePath(int32_t number, PathBuffer& out);

// Opens the movie at the game path; on failure nothing stays open. Each step
// reached is written to "test.txt", so that after a failure it names the
// last one.
bool OpenMovie(const char* path);
void RunMovie();
// Shows the picture that is due and keeps the sound fed; false once the
// movie has played to its end or its stream broke.
bool MovieStillRunning();
void StopMovie();
void CloseMovie();
void ResetMovie();

// Copies a picture into the 16-bit frame at the movie's place.
void PlaceMoviePicture(const platform::MoviePicture& picture);
