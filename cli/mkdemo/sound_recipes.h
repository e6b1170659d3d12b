#pragma once
// The demo's sound recipes in content/sound: "effects.txt", one recipe for
// every effect number built from layers of sources, and one ".tune" file
// for every tune with its parts written as bars of notes. The tops of
// "effects.txt" and "day.tune" explain the two formats.
#include <map>
#include <string>
#include <vector>

// Settings written as NAME=VALUE, every one the recipe may take filled in
// (a word setting holds the word's place in its list of words).
using Settings = std::map<std::string, double>;

// A source of an effect: "tone", "noise", "crackle", "pluck", "bell" or
// "voice", with its settings.
struct SoundLayer {
  std::string source;
  Settings settings;
};

struct EffectRecipe {
  int number = 0;  // the file "<number>.wav"
  std::string name;
  Settings settings;  // peak, loop, room, roomsize, echo, feedback
  std::vector<SoundLayer> layers;
};

enum class Instrument { kGayageum, kGeomungo, kDaegeum, kPiri, kHaegeum, kBell, kDrone, kJanggu };

// The janggu part's strokes, one letter each in the bars.
enum Drum { kBuk, kKung, kDeok, kRoll, kJing, kKkwaenggwari, kMoktak, kTick, kDrumCount };

struct TuneStep {
  enum Kind { kRest, kHold, kPlay } kind = kRest;
  std::vector<int> keys;  // MIDI note numbers (60 is middle C), or drums
  double velocity = 1;
};

struct TunePart {
  std::string name;
  Instrument instrument = Instrument::kGayageum;
  Settings settings;
  std::vector<TuneStep> steps;  // repeated to fill the tune
};

struct TuneRecipe {
  Settings settings;  // tempo, beats, steps, bars, room, roomsize, level
  std::vector<TunePart> parts;
};

// The recipes of every effect number 1..79 but 55. False with
// "FILE:LINE: problem" (or "FILE: problem") when the file is wrong.
bool ReadEffectRecipes(const std::string& path, std::vector<EffectRecipe>& effects, std::string& error);
bool ReadTuneRecipe(const std::string& path, TuneRecipe& tune, std::string& error);

bool IsMissingEffect(int number);  // 55 has no sound
constexpr int kEffectCount = 79;
