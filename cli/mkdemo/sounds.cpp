// SOUND/: every effect "<n>.wav" and the nine tunes, synthesized from the
// recipes in content/sound and written as 16-bit mono WAV files.
#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "mkdemo/demo.h"
#include "mkdemo/sound_render.h"

namespace fs = std::filesystem;

namespace {

// The tunes by number; each is made from the recipe "<name>.tune".
const char* const kTunes[] = {"day", "day1", "day2", "Night", "Chimtu1", "Chimtu2", "Battle1", "Battle2", "Banya"};

// Writes one sound under SOUND/, making the directory on first use. Returns false after printing
// the reason.
bool WriteWave(const Demo& demo, const std::string& name, const Samples& samples) {
  const fs::path path = fs::path(demo.out) / "SOUND" / name;
  // The error code is not looked at: a directory that cannot be made shows up as a failed sf_open
  // below.
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    // A failed open leaves no handle to ask, so the reason is read with a null one.
    std::fprintf(stderr, "mkdemo: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  const sf_count_t count = static_cast<sf_count_t>(samples.size());
  // The count is in single values, which with one channel equals frames; a short count, as on a
  // full disk, is a failure.
  const bool written = sf_write_float(file, samples.data(), count) == count;
  if (!written) std::fprintf(stderr, "mkdemo: cannot write %s: %s\n", path.c_str(), sf_strerror(file));
  // The close stands first in the test so that the file is closed even after a failed write.
  return sf_close(file) == 0 && written;
}

bool Fail(const std::string& error) {
  std::fprintf(stderr, "mkdemo: %s\n", error.c_str());
  return false;
}

}  // namespace

// The first failure ends the run and leaves the files already written in place.
bool MakeSounds(const Demo& demo) {
  const fs::path dir = fs::path(demo.content) / "sound";
  std::vector<EffectRecipe> effects;
  std::string error;
  if (!ReadEffectRecipes((dir / "effects.txt").string(), effects, error)) return Fail(error);
  // Counted in samples: 44100 of them at 22050 a second are reported as 2 seconds.
  size_t total = 0;
  for (const EffectRecipe& effect : effects) {
    const Samples sound = RenderEffect(effect);
    total += sound.size();
    if (!WriteWave(demo, std::to_string(effect.number) + ".wav", sound)) return false;
  }
  for (uint64_t n = 0; n < std::size(kTunes); ++n) {
    TuneRecipe tune;
    if (!ReadTuneRecipe((dir / (std::string(kTunes[n]) + ".tune")).string(), tune, error)) return Fail(error);
    const Samples sound = RenderTune(tune, n + 1);
    total += sound.size();
    if (!WriteWave(demo, std::string(kTunes[n]) + ".wav", sound)) return false;
  }
  std::printf("mkdemo: %zu effects and %zu tunes, %.0f seconds of sound\n", effects.size(), std::size(kTunes),
              static_cast<double>(total) / kRate);
  return true;
}
