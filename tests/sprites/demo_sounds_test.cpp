// The demo's sounds as mkdemo writes them: a file for every effect the
// game loads (none for 55) and for the nine tunes, 16-bit mono PCM at
// 22,050 Hz, neither silent nor clipped, each flowing from its last sample
// into its first as the game loops it; and a mistake in a sound recipe
// named by its file and line.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/paths.h"
#include "demo_tree.h"
#include "mkdemo/sound_recipes.h"

namespace {

const char* const kTunes[] = {"day",     "day1",    "day2",    "Night", "Chimtu1",
                              "Chimtu2", "Battle1", "Battle2", "Banya"};

std::vector<std::string> SoundNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= 79; ++n)
    if (n != 55) names.push_back(std::to_string(n) + ".wav");
  for (const char* tune : kTunes) names.push_back(std::string(tune) + ".wav");
  return names;
}

std::string SoundPath(const std::string& name) { return DataRoot() + "/SOUND/" + name; }

struct Wave {
  SF_INFO info{};
  std::vector<short> samples;
  bool opened = false;
};

Wave ReadWave(const std::string& name) {
  Wave w;
  SNDFILE* f = sf_open(SoundPath(name).c_str(), SFM_READ, &w.info);
  if (!f) return w;
  w.opened = true;
  w.samples.resize(static_cast<size_t>(w.info.frames * w.info.channels));
  w.samples.resize(static_cast<size_t>(sf_read_short(f, w.samples.data(), static_cast<sf_count_t>(w.samples.size()))));
  sf_close(f);
  return w;
}

TEST(DemoSounds, EverySoundIs16BitMonoAtTheGamesRateAudibleAndUnclipped) {
  ASSERT_EQ(DemoTree().status, 0) << DemoTree().err;
  EXPECT_FALSE(std::filesystem::exists(SoundPath("55.wav")));
  for (const std::string& name : SoundNames()) {
    const Wave w = ReadWave(name);
    ASSERT_TRUE(w.opened) << name << ": " << sf_strerror(nullptr);
    EXPECT_EQ(w.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16) << name;
    EXPECT_EQ(w.info.samplerate, 22050) << name;
    EXPECT_EQ(w.info.channels, 1) << name;
    ASSERT_FALSE(w.samples.empty()) << name;
    double energy = 0;
    int peak = 0;
    for (short s : w.samples) {
      energy += static_cast<double>(s) * s;
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    const double rms = std::sqrt(energy / static_cast<double>(w.samples.size()));
    EXPECT_GT(rms, 32767 * 0.005) << name << " is all but silent";  // -46 dB
    EXPECT_LT(peak, 32767 * 0.95) << name << " reaches full scale";
  }
}

// The game loops every tune and some effects: the step from the last
// sample to the first must be no larger than the file's own steps from
// one sample to the next (all but the largest thousandth), or the loop
// clicks. A one-shot starts and ends in silence and passes too.
TEST(DemoSounds, EverySoundFlowsFromItsEndIntoItsStart) {
  ASSERT_EQ(DemoTree().status, 0) << DemoTree().err;
  for (const std::string& name : SoundNames()) {
    const Wave w = ReadWave(name);
    ASSERT_GT(w.samples.size(), 100u) << name;
    std::vector<int> steps;
    for (size_t i = 1; i < w.samples.size(); ++i) steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
    const size_t usual = steps.size() - 1 - steps.size() / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(usual), steps.end());
    EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), std::max(steps[usual], 2)) << name;
  }
}

TEST(DemoSounds, TunesLastHalfAMinuteToAMinute) {
  ASSERT_EQ(DemoTree().status, 0) << DemoTree().err;
  for (const char* tune : kTunes) {
    const Wave w = ReadWave(std::string(tune) + ".wav");
    const double seconds = static_cast<double>(w.samples.size()) / 22050;
    EXPECT_GE(seconds, 30) << tune;
    EXPECT_LE(seconds, 60) << tune;
  }
}

struct Mistake {
  const char* file;  // "effects.txt" or a tune
  const char* text;
  const char* message;  // what the error says after "FILE:"
};

// A tune's first lines, for the tune mistakes below.
#define TUNE_HEAD "tune beats=3 steps=2 bars=2\npart a gayageum\n"

const Mistake kMistakes[] = {
    {"effects.txt", "effect 3 tick\n  tone freq=abc\n", "2: freq=abc: 'abc' is not a number"},
    {"effects.txt", "# a comment\n\neffect 3 tick\n  tone fred=3\n", "4: tone has no setting 'fred'"},
    {"effects.txt", "effect 3 tick\n  noise cut=0\n", "2: cut=0 is out of range (20 to 11000)"},
    {"effects.txt", "effect 3 tick\n  noise cut=nan\n", "2: cut=nan is out of range"},
    {"effects.txt", "effect 3 tick\n  noise repeat=2.5\n", "2: repeat=2.5: a count is a whole number"},
    {"effects.txt", "effect 3 tick\n  tone wave=sin\n", "2: wave=sin: write one of sine|triangle|square|saw"},
    {"effects.txt", "effect 3 tick\n  tone decay=1 release=1\n", "2: give a decay or a release, not both"},
    {"effects.txt", "effect 3 tick\n  tone\neffect 55 none\n", "3: effect 55 is not one the game plays"},
    {"effects.txt", "effect 3 tick\n  tone\neffect 3 tock\n", "3: effect 3 is already made on line 1"},
    {"effects.txt", "  tone\n", "1: a source comes after the 'effect' line"},
    {"effects.txt", "effect 3.5 tick\n", "1: write it as: effect NUMBER NAME"},
    {"effects.txt", "effect 3 tick\n  hum freq=3\n", "2: 'hum' is neither 'effect' nor a source"},
    {"effects.txt", "effect 3 tick\n  tone\n", " no recipe for effect 1"},
    {"effects.txt", "effect 3 tick\n  tone repeat=1000 every=60\n", "2: its last copy starts 59940 s in"},
    {"day.tune", TUNE_HEAD "| A4 - - | B4 - - - - - |\n", "3: bar 1 has 3 steps; a bar is 6"},
    {"day.tune", TUNE_HEAD "| A4 - - H4 - - |\n", "3: 'H4' is not a note"},
    {"day.tune", TUNE_HEAD "| A4 - - C4 - - | x2 | A4 - - - - - |\n", "3: a line of bars ends with its last '|'"},
    {"day.tune", TUNE_HEAD "| - A4 - - - - |\n", "3: the part starts with '-'"},
    {"day.tune", "tune beats=3 steps=2 bars=2\npart a lute\n", "2: no instrument 'lute'"},
    {"day.tune", "tune beats=3 steps=2 bars=3\npart a gayageum\n| A4 - - - - - | x2\n",
     "2: part 'a' has 2 bars, which do not fill the tune's 3 bars"},
    {"day.tune", "part a gayageum\n", "1: the file starts with its 'tune' line"},
    {"day.tune", "tune tempo=20 bars=256\n", "1: the tune lasts 3072 s; at most 600 s"},
};

TEST(SoundRecipes, AMistakeIsNamedByItsFileAndLine) {
  const std::string dir = testing::TempDir();
  for (const Mistake& m : kMistakes) {
    const std::string path = dir + "/" + m.file;
    std::ofstream(path) << m.text;
    std::string error;
    if (std::string(m.file) == "effects.txt") {
      std::vector<EffectRecipe> effects;
      EXPECT_FALSE(ReadEffectRecipes(path, effects, error)) << m.text;
    } else {
      TuneRecipe tune;
      EXPECT_FALSE(ReadTuneRecipe(path, tune, error)) << m.text;
    }
    EXPECT_TRUE(error.starts_with(path + ":" + m.message)) << error;
  }
}

}  // namespace
