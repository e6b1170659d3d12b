/*
 * Parses the text recipes of effects and tunes into structures whose settings are complete and
 * within range. Both readers take a file line by line and let the first word decide what the line
 * is; tables of settings then say which NAME=VALUE words it may carry. Order matters: a source
 * joins the latest effect, and bars join the latest part. Checks that need the whole file, such as
 * a missing effect or a part that doesn't fill the tune, run after the last line. The first
 * problem ends the reading, and what was gathered by then may be left in the output.
 */
#include "mkdemo/sound_recipes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// A setting a line may take: its fallback, its range, or its words (the
// value is then the word's place in the list); `same` names the setting
// whose value it takes when it is not given.
struct Setting {
  const char* name;
  double fallback;
  double low, high;
  // When set, `low` and `high` aren't looked at, and `fallback` is a place in this list.
  const char* words = nullptr;
  // When set, `fallback` isn't used, so it may lie outside the range, as the 0 of "to" does.
  const char* same = nullptr;
};
using Form = std::vector<Setting>;

// `a` is a copy, so the shared tables stay as they are while longer forms are built from them.
Form Join(Form a, const Form& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What every layer of an effect takes: when and how often it sounds, its
// envelope, its filter and its sway.
const Form kLayer = {
    {"at", 0, 0, 60},          {"level", 0, -60, 12},      {"repeat", 1, 1, 1000},   {"every", 0, 0, 60},
    {"jitter", 0, 0, 60},      {"vary", 0, 0, 4},          {"dyn", 0, 0, 60},        {"seed", 0, 0, 1e6},
    {"attack", 0.002, 0, 60},  {"hold", 0, 0, 120},        {"decay", 0.2, 0, 60},    {"release", 0, 0, 60},
    {"filter", 0, 0, 0, "none|low|high|band"},             {"cut", 1000, 20, 11000}, {"cut2", 0, 20, 11000, nullptr, "cut"},
    {"sweep", 0, 0, 120},      {"q", 0.707, 0.1, 50},      {"wobble", 0, 0, 50},     {"wobdepth", 0.5, 0, 1},
};

const Form kPitch = {
    {"freq", 440, 1, 11000}, {"to", 0, 1, 11000, nullptr, "freq"}, {"glide", 0, 0, 120},
    {"vibrato", 0, 0, 100},  {"vibdepth", 0.3, 0, 24},
};

// The word lists must keep the order of the enums they stand for, because RenderLayer casts the
// stored place straight to the enum. A new source also needs a branch in RenderLayer, which plays
// any name it doesn't match as a voice, and a place in the list ReadEffectRecipes prints for an
// unknown source.
const std::map<std::string, Form>& Sources() {
  static const std::map<std::string, Form> sources = {
      {"tone", Join(Join(kLayer, kPitch), {{"wave", 0, 0, 0, "sine|triangle|square|saw"}, {"pulse", 0, 0, 200}})},
      {"noise", kLayer},
      {"crackle", Join(kLayer, {{"rate", 20, 0, 5000}, {"click", 0.004, 0.0005, 1}})},
      {"pluck", Join(Join(kLayer, kPitch), {{"bright", 0.5, 0, 1}})},
      {"bell", Join(Join(kLayer, kPitch), {{"set", 0, 0, 0, "bell|bar|plate"}, {"bright", 0.5, 0, 1}, {"beat", 0, 0, 50}})},
      {"voice", Join(Join(kLayer, kPitch),
                     {{"vowel", 0, 0, 0, "a|e|i|o|u|eo|eu"}, {"then", 0, 0, 0, "a|e|i|o|u|eo|eu", "vowel"},
                      {"breath", 0.1, 0, 1}, {"rough", 0.1, 0, 1}, {"size", 1, 0.3, 3}})},
  };
  return sources;
}

const Form kEffect = {{"peak", -3, -40, 0},  {"loop", 0, 0, 60},        {"room", 0, 0, 1},
                      {"roomsize", 0.5, 0, 1}, {"echo", 0, 0, 2}, {"feedback", 0.35, 0, 0.9}};

// "steps" counts the steps in a beat, so the defaults give bars of 4 * 2 = 8 steps.
const Form kTune = {{"tempo", 80, 20, 300}, {"beats", 4, 1, 16},      {"steps", 2, 1, 8},  {"bars", 8, 1, 256},
                    {"room", 0.2, 0, 1},    {"roomsize", 0.5, 0, 1}, {"level", -3, -30, -1}};

// What every part takes, then each instrument's own settings.
const Form kPart = {{"level", 0, -60, 12}, {"humanize", 0.008, 0, 0.1}};
const Form kStrings = {{"decay", 2, 0.05, 20}, {"vibrato", 5, 0, 20}, {"vibdepth", 0.25, 0, 4},
                       {"bend", 0, 0, 12},     {"strum", 0.02, 0, 1}};
const Form kWinds = {{"attack", 0.05, 0.001, 4}, {"release", 0.15, 0.01, 8}, {"vibrato", 5, 0, 20},
                     {"vibdepth", 0.25, 0, 4},   {"bend", 0, 0, 12},         {"slide", 0.05, 0, 1}};

struct InstrumentForm {
  const char* name;
  Instrument instrument;
  Form form;
};

// The names are what a 'part' line writes, and their order here is the order in which an unknown
// instrument's message lists them.
const std::vector<InstrumentForm>& Instruments() {
  static const std::vector<InstrumentForm> instruments = {
      {"gayageum", Instrument::kGayageum, Join(Join(kPart, kStrings), {{"bright", 0.45, 0, 1}})},
      {"geomungo", Instrument::kGeomungo, Join(Join(kPart, kStrings), {{"bright", 0.2, 0, 1}, {"knock", 0.5, 0, 1}})},
      {"daegeum", Instrument::kDaegeum, Join(Join(kPart, kWinds), {{"breath", 0.25, 0, 1}})},
      {"piri", Instrument::kPiri, Join(Join(kPart, kWinds), {{"bright", 0.6, 0, 1}})},
      {"haegeum", Instrument::kHaegeum, Join(Join(kPart, kWinds), {{"bright", 0.5, 0, 1}})},
      {"bell", Instrument::kBell,
       Join(kPart, {{"set", 0, 0, 0, "bell|bar|plate"}, {"decay", 3, 0.05, 30}, {"bright", 0.5, 0, 1},
                    {"beat", 0, 0, 50}, {"strum", 0, 0, 1}})},
      {"drone", Instrument::kDrone,
       Join(kPart, {{"attack", 1.5, 0.001, 20}, {"release", 2, 0.01, 20}, {"bright", 0.3, 0, 1}, {"beat", 0.3, 0, 10}})},
      {"janggu", Instrument::kJanggu, Join(kPart, {{"tune", 1, 0.25, 4}, {"decay", 1, 0.1, 10}})},
  };
  return instruments;
}

// A letter's position is the stroke's number: 'O' is 0 (kBuk) and 'T' is 7 (kTick). Changing the
// enum means changing this string with it.
const char kDrumLetters[] = "OKDRJCMT";  // in the order of Drum

// Longer sounds than these are surely mistakes, and would fill the memory.
constexpr double kLongestEffect = 120, kLongestTune = 600;

// The settings that count things.
bool IsCount(const std::string& name) { return name == "repeat" || name == "beats" || name == "steps" || name == "bars"; }

// A stream drops trailing zeros, so a limit reads as "0.5" or "11000", where std::to_string would
// write six decimals.
std::string Describe(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string Names(const Form& form) {
  std::string names;
  for (const Setting& s : form) names += std::string(names.empty() ? "" : ", ") + s.name;
  return names;
}

// Reads the NAME=VALUE words left on a line into `settings`, only those given.
bool ReadSettings(std::istream& line, const std::string& what, const Form& form, Settings& settings,
                  std::string& problem) {
  // Fallbacks are left out here so that a caller can still tell what the line itself gave;
  // ReadEffectRecipes needs that for "decay" and "release".
  settings.clear();
  for (std::string word; line >> word;) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
      problem = "'" + word + "' is not NAME=VALUE";
      return false;
    }
    const std::string name = word.substr(0, equals), text = word.substr(equals + 1);
    const Setting* setting = nullptr;
    for (const Setting& s : form)
      if (name == s.name) setting = &s;
    if (!setting) {
      problem = what + " has no setting '" + name + "' (it has " + Names(form) + ")";
      return false;
    }
    if (settings.count(name)) {
      problem = "'" + name + "' is given twice";
      return false;
    }
    // The place in the list is what gets stored: filter=high becomes 2 in "none|low|high|band". A
    // text that matches no word leaves the name unset, which is how the failure shows.
    if (setting->words) {
      std::istringstream words(setting->words);
      int index = 0;
      for (std::string w; std::getline(words, w, '|'); ++index)
        if (w == text) settings[name] = index;
      if (!settings.count(name)) {
        problem = name + "=" + text + ": write one of " + setting->words;
        return false;
      }
      continue;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so anything left over, as in "3dB", is
    // refused. An empty text leaves nothing over and needs its own test.
    if (text.empty() || *end) {
      problem = name + "=" + text + ": '" + text + "' is not a number";
      return false;
    }
    // Written as a negated range because comparisons with NaN are false; testing for below or
    // above would let it through. An infinity fails against the finite limits.
    if (!(value >= setting->low && value <= setting->high)) {  // NaN too
      problem = name + "=" + text + " is out of range (" + Describe(setting->low) + " to " + Describe(setting->high) + ")";
      return false;
    }
    // Counts are later cast to int or multiplied into a bar's length, where a fraction would be
    // cut off.
    if (IsCount(name) && value != std::floor(value)) {
      problem = name + "=" + text + ": a count is a whole number";
      return false;
    }
    settings[name] = value;
  }
  return true;
}

// The settings a line leaves out.
void FillIn(const Form& form, Settings& settings) {
  // Plain fallbacks go in first, so that the second pass finds the setting it copies from wherever
  // that stands in the form. With cut=500 and no cut2, cut2 becomes 500; with neither given, both
  // become 1000.
  for (const Setting& s : form)
    if (!settings.count(s.name) && !s.same) settings[s.name] = s.fallback;
  // Whatever is still unset here has a `same`, since the first pass filled all the others.
  for (const Setting& s : form)
    if (!settings.count(s.name)) settings[s.name] = settings[s.same];
}

// Reads a line's settings and fills in the rest.
bool ReadAllSettings(std::istream& line, const std::string& what, const Form& form, Settings& settings,
                     std::string& problem) {
  if (!ReadSettings(line, what, form, settings, problem)) return false;
  FillIn(form, settings);
  return true;
}

// The lines of a recipe file that hold something, without their comments.
bool ReadLines(const std::string& path, std::vector<std::pair<int, std::string>>& lines, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    // Skipped lines are counted too, so the numbers in messages match the file as an editor shows
    // it.
    ++number;
    text = text.substr(0, text.find('#'));
    // '\r' counts as blank, so an empty line with a Windows ending is skipped as well.
    if (text.find_first_not_of(" \t\r") != std::string::npos) lines.push_back({number, text});
  }
  return true;
}

std::string Where(const std::string& path, int line) { return path + ":" + std::to_string(line) + ": "; }

// "C4", "F#3", "Bb5": a MIDI note number, or -1.
int NoteKey(const std::string& name) {
  // Octaves begin at C, though the letters begin at A; that is why A and B have the largest
  // values.
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int key = kSemitones[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') key += name[at++] == '#' ? 1 : -1;
  // Just one character, the octave digit, may remain. Testing the length first also refuses "Bb",
  // where the flat has used up the last character.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return -1;
  // Octave 4 adds 60, so C4 is 60 and Bb3 is 11 - 1 + 48 = 58. The lowest result is 11, for Cb0,
  // so -1 can't be mistaken for a key.
  return key + 12 * (name[at] - '0' + 1);
}

// The token must not be empty, as back() is called on it; words read with >> never are. "A4+C5!"
// becomes one kPlay step with keys 69 and 72 and velocity 1.4: the mark at the end covers the
// whole step.
bool ReadStep(const std::string& token, bool drums, TuneStep& step, std::string& problem) {
  // The defaults already describe a rest at velocity 1, so '.' needs nothing more.
  step = {};
  if (token == ".") return true;
  if (token == "-") {
    step.kind = TuneStep::kHold;
    return true;
  }
  std::string body = token;
  if (body.back() == '!' || body.back() == '~') {
    step.velocity = body.back() == '!' ? 1.4 : 0.5;
    body.pop_back();
  }
  step.kind = TuneStep::kPlay;
  std::istringstream items(body);
  for (std::string item; std::getline(items, item, '+');) {
    // strchr also finds the string's closing zero, so a zero character would pass as a ninth
    // letter without the `*letter` test below.
    const char* letter = item.size() == 1 ? std::strchr(kDrumLetters, item[0]) : nullptr;
    const int key = drums ? (letter && *letter ? static_cast<int>(letter - kDrumLetters) : -1) : NoteKey(item);
    if (key < 0) {
      problem = "'" + token + "' is not " +
                (drums ? std::string("a stroke (") + kDrumLetters + ", joined by +, then ! or ~)"
                       : "a note such as A4, C#5 or Bb3 (notes joined by +, then ! or ~), '-' or '.'");
      return false;
    }
    step.keys.push_back(key);
  }
  // Reached by a lone '!' or '~', which leaves no items once the mark is taken off.
  if (step.keys.empty()) {
    problem = "'" + token + "' is not a note";
    return false;
  }
  return true;
}

// "| A4 - C5 . | D5 - - - | x2": bars of steps, the line repeated.
bool ReadBars(std::istringstream& words, int stepsPerBar, bool drums, std::vector<TuneStep>& steps,
              std::string& problem) {
  // Steps gather here and join `steps` only when the whole line is good, so a refused line adds
  // nothing to the part.
  std::vector<TuneStep> line;
  std::vector<std::string> bar;
  int bars = 0, repeat = 1;
  for (std::string word; words >> word;) {
    if (word == "|") {
      // The first '|' only opens the line. Each later one closes a bar, whose number and length
      // then go into the message if the length is wrong.
      if (bars > 0 || !bar.empty()) {
        ++bars;
        if (static_cast<int>(bar.size()) != stepsPerBar) {
          problem = "bar " + std::to_string(bars) + " has " + std::to_string(bar.size()) + " steps; a bar is " +
                    std::to_string(stepsPerBar);
          return false;
        }
        for (const std::string& token : bar) {
          TuneStep step;
          if (!ReadStep(token, drums, step, problem)) return false;
          line.push_back(step);
        }
        bar.clear();
      }
    } else if (word.size() > 1 && word[0] == 'x' && bar.empty() && bars > 0) {
      char* end = nullptr;
      repeat = static_cast<int>(std::strtol(word.c_str() + 1, &end, 10));
      // The last test tries to read one more word, so xN must end the line. When nothing follows,
      // that failed read also ends the loop.
      if (*end || repeat < 1 || repeat > 64 || (words >> word)) {
        problem = "a line of bars ends with its last '|' or with xN (N from 1 to 64)";
        return false;
      }
    } else {
      bar.push_back(word);
    }
  }
  // A bar still holding steps has no closing '|', and no bars at all means the line was only an
  // opening one.
  if (!bar.empty() || bars == 0) {
    problem = "a line of bars starts and ends with '|'";
    return false;
  }
  // With 8 steps in a bar, "| ... | ... | x2" adds 32 steps.
  for (int i = 0; i < repeat; ++i) steps.insert(steps.end(), line.begin(), line.end());
  return true;
}

}  // namespace

// ReadEffectRecipes asks this twice: to refuse a recipe for the number, and to do without one at
// the end.
bool IsMissingEffect(int number) { return number == 55; }

// `effects` is left untouched if the file can't be opened; after that it is emptied and filled as
// lines are read, so use it only when the result is true.
bool ReadEffectRecipes(const std::string& path, std::vector<EffectRecipe>& effects, std::string& error) {
  std::vector<std::pair<int, std::string>> lines;
  if (!ReadLines(path, lines, error)) return false;
  effects.clear();
  std::map<int, int> lineOf;  // effect number -> its line
  std::string problem;
  for (const auto& [number, text] : lines) {
    std::istringstream words(text);
    std::string first;
    words >> first;
    const std::string where = Where(path, number);
    if (first == "effect") {
      EffectRecipe effect;
      std::string digits;
      // At most three digits keep stoi from overflowing, and allowing digits alone rules out a
      // sign. A name with '=' means the name was forgotten and a setting was about to be taken for
      // it.
      if (!(words >> digits >> effect.name) || digits.size() > 3 ||
          digits.find_first_not_of("0123456789") != std::string::npos || effect.name.find('=') != std::string::npos) {
        error = where + "write it as: effect NUMBER NAME [SETTING=VALUE ...]";
        return false;
      }
      effect.number = std::stoi(digits);
      if (effect.number < 1 || effect.number > kEffectCount || IsMissingEffect(effect.number)) {
        error = where + "effect " + std::to_string(effect.number) + " is not one the game plays (1 to 79, not 55)";
        return false;
      }
      if (lineOf.count(effect.number)) {
        error = where + "effect " + std::to_string(effect.number) + " is already made on line " +
                std::to_string(lineOf[effect.number]);
        return false;
      }
      if (!ReadAllSettings(words, "an effect", kEffect, effect.settings, problem)) {
        error = where + problem;
        return false;
      }
      lineOf[effect.number] = number;
      // Recipes stay in the order of the file, so an effect's index here says nothing about its
      // number.
      effects.push_back(effect);
      continue;
    }
    const auto source = Sources().find(first);
    if (source == Sources().end()) {
      error = where + "'" + first + "' is neither 'effect' nor a source (tone, noise, crackle, pluck, bell, voice)";
      return false;
    }
    if (effects.empty()) {
      error = where + "a source comes after the 'effect' line it belongs to";
      return false;
    }
    SoundLayer layer{first, {}};
    if (!ReadSettings(words, first, source->second, layer.settings, problem)) {
      error = where + problem;
      return false;
    }
    // This must come before FillIn, after which both settings are present in every layer and no
    // longer show what was written.
    if (layer.settings.count("release")) {
      if (layer.settings.count("decay")) {
        error = where + "give a decay or a release, not both";
        return false;
      }
      // Setting the decay to 0 now keeps FillIn from adding its 0.2 s fallback to a layer shaped
      // by its release.
      layer.settings["decay"] = 0;
    }
    FillIn(source->second, layer.settings);
    const Settings& s = layer.settings;
    // The latest moment the last copy can start, with the jitter counted in full: at=1, repeat=5,
    // every=0.5 and jitter=0.2 give 1 + 4 * 0.5 + 0.2 = 3.2 s.
    const double last = s.at("at") + (s.at("repeat") - 1) * s.at("every") + s.at("jitter");
    if (last > kLongestEffect) {
      error = where + "its last copy starts " + Describe(last) + " s in; an effect lasts at most " +
              Describe(kLongestEffect) + " s";
      return false;
    }
    effects.back().layers.push_back(layer);
  }
  // Sources follow their 'effect' line, so an effect without any can be told only once the next
  // ones have been read.
  for (const EffectRecipe& effect : effects)
    if (effect.layers.empty()) {
      error = Where(path, lineOf[effect.number]) + "effect " + std::to_string(effect.number) + " has no sources";
      return false;
    }
  // As repeated and unknown numbers were refused above, passing this leaves exactly 78 recipes.
  for (int n = 1; n <= kEffectCount; ++n)
    if (!IsMissingEffect(n) && !lineOf.count(n)) {
      error = path + ": no recipe for effect " + std::to_string(n);
      return false;
    }
  return true;
}

bool ReadTuneRecipe(const std::string& path, TuneRecipe& tune, std::string& error) {
  std::vector<std::pair<int, std::string>> lines;
  if (!ReadLines(path, lines, error)) return false;
  tune = {};
  std::string problem;
  bool headed = false;
  // Runs alongside tune.parts, one line number for each part, so that the bar check at the end can
  // point to the 'part' line.
  std::vector<int> partLines;
  for (const auto& [number, text] : lines) {
    std::istringstream words(text);
    std::string first;
    words >> first;
    const std::string where = Where(path, number);
    if (first == "tune") {
      if (headed) {
        error = where + "a second 'tune' line";
        return false;
      }
      if (!ReadAllSettings(words, "a tune", kTune, tune.settings, problem)) {
        error = where + problem;
        return false;
      }
      // Beats in the tune times seconds per beat: the defaults give 8 * 4 * 60 / 80 = 24 s.
      const double seconds = tune.settings["bars"] * tune.settings["beats"] * 60 / tune.settings["tempo"];
      if (seconds > kLongestTune) {
        error = where + "the tune lasts " + Describe(seconds) + " s; at most " + Describe(kLongestTune) + " s";
        return false;
      }
      headed = true;
    } else if (!headed) {
      error = where + "the file starts with its 'tune' line";
      return false;
    } else if (first == "part") {
      TunePart part;
      std::string instrument;
      if (!(words >> part.name >> instrument)) {
        error = where + "write it as: part NAME INSTRUMENT [SETTING=VALUE ...]";
        return false;
      }
      // The known names are gathered in the same pass as the search, ready for the message if
      // nothing matches.
      const InstrumentForm* form = nullptr;
      std::string known;
      for (const InstrumentForm& f : Instruments()) {
        if (instrument == f.name) form = &f;
        known += std::string(known.empty() ? "" : ", ") + f.name;
      }
      if (!form) {
        error = where + "no instrument '" + instrument + "' (there are " + known + ")";
        return false;
      }
      part.instrument = form->instrument;
      if (!ReadAllSettings(words, instrument, form->form, part.settings, problem)) {
        error = where + problem;
        return false;
      }
      tune.parts.push_back(part);
      partLines.push_back(number);
    } else if (first == "|") {
      if (tune.parts.empty()) {
        error = where + "bars come after the 'part' line they belong to";
        return false;
      }
      // The opening '|' was already read as the first word, but ReadBars needs it, so the line is
      // read again from its start. clear() drops the end-of-input state left when '|' is all the
      // line holds.
      words.clear();
      words.seekg(0);
      TunePart& part = tune.parts.back();
      // Both settings are whole and at least 1, so a bar has at least one step and the division at
      // the end can't be by zero.
      const int stepsPerBar = static_cast<int>(tune.settings["beats"] * tune.settings["steps"]);
      // Noted before ReadBars adds to the part, because only the part's very first step has
      // nothing before it to hold. Later lines may start with '-' and carry on the step that ended
      // the line before.
      const bool wasEmpty = part.steps.empty();
      if (!ReadBars(words, stepsPerBar, part.instrument == Instrument::kJanggu, part.steps, problem)) {
        error = where + problem;
        return false;
      }
      // front() is there to look at, since a successful ReadBars adds at least one bar.
      if (wasEmpty && part.steps.front().kind == TuneStep::kHold) {
        error = where + "the part starts with '-', holding nothing";
        return false;
      }
    } else {
      error = where + "'" + first + "' is not 'part' and does not start a line of bars ('|')";
      return false;
    }
  }
  // Also catches a file whose lines are all blank, for which the loop never runs.
  if (!headed) {
    error = path + ": no 'tune' line";
    return false;
  }
  if (tune.parts.empty()) {
    error = path + ": the tune has no parts";
    return false;
  }
  const size_t stepsPerBar = static_cast<size_t>(tune.settings["beats"] * tune.settings["steps"]);
  const size_t bars = static_cast<size_t>(tune.settings["bars"]);
  for (size_t i = 0; i < tune.parts.size(); ++i) {
    // Comes out even, because ReadBars adds whole bars only.
    const size_t partBars = tune.parts[i].steps.size() / stepsPerBar;
    // A part is repeated to fill the tune, so its bars must divide the tune's: for 8 bars, parts
    // of 1, 2, 4 or 8 pass, while 3 or 16 don't. A part with no bars is caught first, before it
    // can be the divisor.
    if (partBars == 0 || bars % partBars != 0) {
      error = Where(path, partLines[i]) + "part '" + tune.parts[i].name + "' has " + std::to_string(partBars) +
              " bars, which do not fill the tune's " + std::to_string(bars) + " bars";
      return false;
    }
  }
  return true;
}
