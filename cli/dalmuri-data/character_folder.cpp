/*
 * Turns the text of a character folder's description into a CharacterFolder and back. The parser
 * cuts each line into words and hands it by its first word to a reader for frames, animations or
 * actions. Those readers share one LineReader, which checks number ranges and puts file and line
 * before the first problem, where parsing stops. The writer emits the same line kinds with frames
 * in ascending order, because the parser takes a direction's frames only in that order.
 */
#include "cli/dalmuri-data/character_folder.h"

#include <algorithm>
#include <sstream>

#include "common/format.h"
#include "sprites/animation_sets.h"

namespace {

// Holds the words still unread on one line. The error string is the caller's, held by reference,
// so a nested reader for a single step reports into the same place.
struct LineReader {
  std::istringstream words;
  std::string where;
  std::string& error;

  // Returning false lets a caller set the message and give up in one return statement.
  bool Fail(const std::string& problem) {
    error = where + ": " + problem;
    return false;
  }
  // The next word as a whole number from low to high.
  bool Number(const char* what, int low, int high, int& out) {
    std::string word;
    if (!(words >> word)) return Fail(Format("%s missing", what));
    size_t used = 0;
    long value = 0;
    try {
      // stol throws for a word without leading digits or too large for a long, and stops early at
      // trailing letters. For "12x" it uses 2 of 3 characters, so comparing that count with the
      // word's length rejects it. The catch sets the count to 0, which no word read here can
      // match.
      value = std::stol(word, &used);
    } catch (...) {
      used = 0;
    }
    if (used != word.size() || value < low || value > high)
      return Fail(Format("%s '%s' is not a number from %d to %d", what, word.c_str(), low, high));
    out = static_cast<int>(value);
    return true;
  }
};

bool ReadFrame(LineReader& in, CharacterFolder& out) {
  int dir = 0, index = 0;
  FolderFrame f;
  if (!in.Number("direction", 0, kDirections - 1, dir) || !in.Number("frame", 0, kFramesPerDirection - 1, index))
    return false;
  if (!(in.words >> f.file)) return in.Fail("picture file missing");
  // The cast matters: where char is signed, bytes from 0x80 up would count as negative and
  // non-ASCII names would be refused.
  if (std::any_of(f.file.begin(), f.file.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
    return in.Fail("picture file name with a control character");
  if (!in.Number("foot x", -32768, 32767, f.footX) || !in.Number("foot y", -32768, 32767, f.footY)) return false;
  // The index must equal the number of frames already held, which rules out gaps and duplicates
  // and makes the position in the vector the frame number.
  if (static_cast<size_t>(index) != out.frames[dir].size())
    return in.Fail(Format("frame %d of direction %d comes after frame %zu (frames go in order from 0)", index, dir,
                          out.frames[dir].size()));
  out.frames[dir].push_back(f);
  return true;
}

bool ReadAnimation(LineReader& in, CharacterFolder& out) {
  int dir = 0, code = 0;
  if (!in.Number("direction", 0, kDirections - 1, dir) || !in.Number("code", 0, kAnimationsPerDirection - 1, code))
    return false;
  auto& animations = out.animations[dir];
  // Codes may come in any order. Code 5 as the first line makes six entries, with 0 to 4 left
  // empty. The reference to the steps is taken only after this, since resizing can move them.
  if (animations.size() <= static_cast<size_t>(code)) animations.resize(code + 1);
  auto& steps = animations[code];
  // A second line for the same direction and code replaces the first instead of adding to it.
  steps.clear();
  std::string step;
  while (in.words >> step) {
    const size_t colon = step.find(':');
    // The colon becomes a space so that both halves go through the same number check: "7:2" is
    // read as "7 2", and a plain "7" as "7 0", meaning no strike. "7:" leaves the second number
    // missing and fails.
    std::istringstream parts(step.substr(0, colon) + " " + (colon == std::string::npos ? "0" : step.substr(colon + 1)));
    LineReader stepReader{std::move(parts), in.where, in.error};
    int frame = 0, strike = 0;
    if (!stepReader.Number("step frame", 0, kFramesPerDirection - 1, frame) ||
        !stepReader.Number("strike", -32768, 32767, strike))
      return false;
    if (steps.size() == kStepsPerAnimation) return in.Fail(Format("more than %d steps", kStepsPerAnimation));
    steps.push_back({frame, strike});
  }
  return true;
}

bool ReadAction(LineReader& in, bool special, CharacterFolder& out) {
  int slot = 0, anim = 0, moveKind = 0, airborne = 0;
  // The ranges are those of the stored int8_t fields, so the narrowing casts below lose nothing.
  // Animation -1 is accepted as well, for an entry without one.
  if (!in.Number("slot", 0, (special ? kSpecialSlots : kActionSlots) - 1, slot) ||
      !in.Number("animation", -1, kAnimationsPerDirection - 1, anim) || !in.Number("move kind", -128, 127, moveKind) ||
      !in.Number("airborne", -128, 127, airborne))
    return false;
  StoredAction& a = special ? out.actions.specials[slot] : out.actions.actions[slot];
  a = {static_cast<int16_t>(anim), static_cast<int8_t>(moveKind), static_cast<int8_t>(airborne)};
  // The count follows the highest slot named, whatever the order: special 4 raises it to at least
  // 5, and a later special 1 leaves it there.
  if (special) out.actions.specialCount = static_cast<int8_t>(std::max<int>(out.actions.specialCount, slot + 1));
  out.hasActions = true;
  return true;
}

}  // namespace

bool ParseCharacterDescription(const std::string& text, const std::string& fileName, CharacterFolder& out,
                               std::string& error) {
  // Starts from an empty folder. After a failure it still holds what the lines before the bad one
  // gave.
  out = {};
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Without a '#', find gives npos and the whole line stays. A carriage return left by getline
    // does no harm, because word reading skips it as white space.
    line = line.substr(0, line.find('#'));
    LineReader in{std::istringstream(line), fileName + ":" + std::to_string(number), error};
    std::string word;
    if (!(in.words >> word)) continue;
    bool ok = false;
    if (word == "frame") ok = ReadFrame(in, out);
    else if (word == "anim") ok = ReadAnimation(in, out);
    else if (word == "action" || word == "special") ok = ReadAction(in, word == "special", out);
    else ok = in.Fail("unknown line '" + word + "' (frame, anim, action or special)");
    if (!ok) return false;
  }
  return true;
}

std::string WriteCharacterDescription(int charId, const CharacterFolder& folder) {
  std::string out = Format("# character %d: frame DIR FRAME FILE FOOTX FOOTY; anim DIR CODE FRAME[:STRIKE]...;\n"
                           "# action SLOT ANIM MOVEKIND AIRBORNE; special SLOT ANIM MOVEKIND AIRBORNE\n",
                           charId);
  for (int d = 0; d < kDirections; ++d) {
    for (size_t f = 0; f < folder.frames[d].size(); ++f) {
      const FolderFrame& fr = folder.frames[d][f];
      out += Format("frame %d %zu %s %d %d\n", d, f, fr.file.c_str(), fr.footX, fr.footY);
    }
    for (size_t a = 0; a < folder.animations[d].size(); ++a) {
      // An empty animation gets no line. One that lies before a used code comes back empty when
      // the parser resizes the list.
      if (folder.animations[d][a].empty()) continue;
      out += Format("anim %d %zu", d, a);
      for (auto [frame, strike] : folder.animations[d][a])
        out += strike ? Format(" %d:%d", frame, strike) : Format(" %d", frame);
      out += "\n";
    }
  }
  if (!folder.hasActions) return out;
  for (int s = 0; s < kActionSlots; ++s) {
    const StoredAction& a = folder.actions.actions[s];
    // Slots with no animation and zero in both other fields are left out.
    if (a.anim >= 0 || a.moveKind || a.airborne) out += Format("action %d %d %d %d\n", s, a.anim, a.moveKind, a.airborne);
  }
  for (int s = 0; s < std::min<int>(folder.actions.specialCount, kSpecialSlots); ++s) {
    const StoredAction& a = folder.actions.specials[s];
    // Unlike actions, blank specials below the count are written too, so that the last line's slot
    // gives the count back on reading.
    out += Format("special %d %d %d %d\n", s, a.anim, a.moveKind, a.airborne);
  }
  return out;
}
