#include "sound/movie.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "sound/sound.h"
#include "video/display.h"

MovieState g_movie;

namespace {

// Sound is kept this far ahead of the picture's clock, and topped up when
// less than half of it is left, so the device never runs dry.
constexpr int64_t kSoundLeadMs = 200;
// Decoded pictures held at most: a file whose sound runs out early is not
// read to its end in one go.
constexpr size_t kMostPicturesHeld = 32;

int64_t SamplesToMs(size_t samples) { return static_cast<int64_t>(samples) * 1000 / platform::kMovieSoundRate; }
size_t MsToSamples(int64_t ms) { return static_cast<size_t>(std::max<int64_t>(0, ms) * platform::kMovieSoundRate / 1000); }

size_t SamplesHeld() { return g_movie.sound.size() / platform::kMovieSoundChannels; }

void WriteProgress(const char* step) {
  if (FILE* f = std::fopen(UserFilePath(kMovieProgressFile).c_str(), "w")) {
    std::fprintf(f, "%s\n", step);
    std::fclose(f);
  }
}

bool HasPicture() { return platform::MovieWidth(*g_movie.file) > 0; }

// More is read while the next picture is not known yet or the sound would
// not reach the lead.
bool NeedsMore(int64_t now) {
  if (g_movie.fileEnded || g_movie.pictures.size() >= kMostPicturesHeld) return false;
  if (HasPicture() && (g_movie.pictures.empty() || g_movie.pictures.back().timeMs <= now)) return true;
  return platform::MovieHasSound(*g_movie.file) &&
         SamplesToMs(g_movie.soundQueued + SamplesHeld()) < now + kSoundLeadMs;
}

void ReadAhead(int64_t now) {
  std::string error;
  while (NeedsMore(now)) {
    if (platform::ReadMoviePacket(*g_movie.file, g_movie.pictures, g_movie.sound, error)) continue;
    g_movie.fileEnded = true;
    if (!error.empty())
      std::fprintf(stderr, "dalmuri: %s: the movie breaks off at %.1f s (%s)\n", g_movie.hostPath.c_str(),
                   static_cast<double>(now) / 1000, error.c_str());
  }
}

void FeedSound(int64_t now) {
  if (SamplesToMs(g_movie.soundQueued) >= now + kSoundLeadMs / 2) return;
  const size_t wanted = MsToSamples(now + kSoundLeadMs);
  const size_t count = std::min(SamplesHeld(), wanted > g_movie.soundQueued ? wanted - g_movie.soundQueued : 0);
  if (count == 0) return;
  PlayMovieSound(g_movie.sound.data(), count);
  g_movie.sound.erase(g_movie.sound.begin(), g_movie.sound.begin() + count * platform::kMovieSoundChannels);
  g_movie.soundQueued += count;
}

// The latest picture that is due is shown; any before it came too late.
void ShowDuePicture(int64_t now) {
  bool due = false;
  while (!g_movie.pictures.empty() && g_movie.pictures.front().timeMs <= now) {
    if (g_movie.pictures.size() == 1 || g_movie.pictures[1].timeMs > now) {
      PlaceMoviePicture(g_movie.pictures.front());
      due = true;
    }
    g_movie.pictures.pop_front();
  }
  if (due) PresentFrame();
}

}  // namespace

bool MoviePath(int32_t number, PathBuffer& out) {
  if (number < 0 || number >= kMovieCount) return false;
  DataPathF(out, kDirVisual, "v%02d.avi", number);
  return true;
}

bool OpenMovie(const char* path) {
  CloseMovie();
  WriteProgress("It is Step3");
  g_movie.hostPath = ResolvePath(path);
  std::string error;
  g_movie.file = platform::OpenMovieFile(g_movie.hostPath, kScreenWidth - kMovieLeft, kScreenHeight - kMovieTop, error);
  if (!g_movie.file) {
    std::fprintf(stderr, "dalmuri: %s: cannot play the movie (%s)\n", g_movie.hostPath.c_str(), error.c_str());
    return false;
  }
  WriteProgress("It is Final!");
  WriteProgress("It is Step5");
  WriteProgress("It is Step6");
  return true;
}

void RunMovie() {
  if (!g_movie.file) return;
  StartMovieSound();
  g_movie.running = true;
  g_movie.startMark = platform::Ticks();
}

bool MovieStillRunning() {
  if (!g_movie.file) return false;
  if (!g_movie.running) return true;
  const int64_t now = static_cast<uint32_t>(platform::Ticks() - g_movie.startMark);
  ReadAhead(now);
  FeedSound(now);
  ShowDuePicture(now);
  // The sound queued last is heard out before the movie ends.
  return !(g_movie.fileEnded && g_movie.pictures.empty() && g_movie.sound.empty() &&
           now >= SamplesToMs(g_movie.soundQueued));
}

void StopMovie() {
  if (g_movie.running) StopMovieSound();
  g_movie.running = false;
}

void CloseMovie() {
  StopMovie();
  const int32_t number = g_movie.number;
  g_movie = MovieState{};
  g_movie.number = number;
}

void ResetMovie() {
  CloseMovie();
  g_movie.number = 0;
}

void PlaceMoviePicture(const platform::MoviePicture& picture) {
  const FrameBuffer& f = g_display.frame;
  if (f.bytesPerPixel != 2 || picture.pixels.empty()) return;
  uint8_t* pixels = AccessFrameBuffer();
  const int width = std::min(picture.width, kScreenWidth - kMovieLeft);
  const int height = std::min(picture.height, kScreenHeight - kMovieTop);
  for (int y = 0; y < height; ++y)
    std::memcpy(pixels + f.rowOffset[kMovieTop + y] + kMovieLeft * 2, &picture.pixels[static_cast<size_t>(y) * picture.width],
                static_cast<size_t>(width) * 2);
}
