// VISUAL/: the opening movie "v00.avi" and the story's ending "v01.avi",
// each a painted night film with its music from the synthesizer.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "formats/avi_movie.h"
#include "mkdemo/demo.h"
#include "mkdemo/night_film.h"
#include "mkdemo/sound_render.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFrameRate = 25;

// Each failure prints its reason and returns false. The film must outlive the call, since paint
// holds it by reference; the temporaries that MakeMovies passes do.
bool MakeMovie(const Demo& demo, const char* tune, const char* file, const NightFilm& film) {
  TuneRecipe recipe;
  std::string error;
  if (!ReadTuneRecipe((fs::path(demo.content) / "visual" / tune).string(), recipe, error)) {
    std::fprintf(stderr, "mkdemo: %s\n", error.c_str());
    return false;
  }
  MovieRecipe movie;
  movie.width = kFilmWidth;
  movie.height = kFilmHeight;
  movie.frameRate = kFrameRate;
  // Rounded to whole frames: 13.3 s at 25 a second is 332.5 and gives 333, 8 s gives 200.
  movie.frames = static_cast<int>(std::lround(film.length * kFrameRate));
  movie.soundRate = kRate;
  movie.sound = RenderTune(recipe, 7);
  // The music fades with the picture.
  movie.sound.resize(static_cast<size_t>(film.length * kRate));
  // The gain falls in a straight line from 1 towards 0 over the last fadeOut seconds. fadeOut must
  // lie between 0 and length, because the start is cast to an unsigned index; at 0 the loop does
  // not run, so nothing is divided by zero.
  const size_t fadeFrom = static_cast<size_t>((film.length - film.fadeOut) * kRate);
  for (size_t i = fadeFrom; i < movie.sound.size(); ++i)
    movie.sound[i] *= static_cast<float>(1.0 - static_cast<double>(i - fadeFrom) / (movie.sound.size() - fadeFrom));
  const fs::path path = fs::path(demo.out) / "VISUAL" / file;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // Samples each frame at its middle: frame 0 is painted at 0.02 s.
  const auto paint = [&](int n, std::vector<uint8_t>& rgb) { PaintNight(film, (n + 0.5) / kFrameRate, rgb); };
  if (!WriteAviMovie(path.string(), movie, paint, error)) {
    std::fprintf(stderr, "mkdemo: cannot write %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool MakeMovies(const Demo& demo) {
  // The ending is not tried when the opening fails, and the message below needs both.
  if (!MakeMovie(demo, "opening.tune", "v00.avi", OpeningFilm(demo.unifont)) ||
      !MakeMovie(demo, "ending.tune", "v01.avi", EndingFilm(demo.unifont)))
    return false;
  std::printf("mkdemo: the opening and the ending movie\n");
  return true;
}
