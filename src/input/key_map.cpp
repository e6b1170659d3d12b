/*
 * Turns the player's key file into a table of keys per action and hands it to the platform as key
 * routes. LoadKeyMap drives this: it parses an existing file over the defaults, or writes the
 * defaults out, and then applies the result. An action's position in kKeyActions is also its index
 * in KeyMap, so maps must have one entry per action in that order. The user folder has to be set
 * before loading.
 */
#include "input/key_map.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/files.h"
#include "common/paths.h"
#include "platform/platform.h"
#include "platform/vk.h"

// A game controller: the stick and the d-pad walk; X and Y are the two
// attacks, A talks and pages, B confirms; a trigger held is the power key;
// the shoulders roll and spin; Start is the system menu, Back the inventory.
const KeyAction kKeyActions[] = {
    {"left", vk::kLeft, {vk::kPadLeft, vk::kStickLeft}},
    {"right", vk::kRight, {vk::kPadRight, vk::kStickRight}},
    {"up", vk::kUp, {vk::kPadUp, vk::kStickUp}},
    {"down", vk::kDown, {vk::kPadDown, vk::kStickDown}},
    {"attack", vk::kControl, {vk::kPadX, 0}},
    {"kick", vk::kMenu, {vk::kPadY, 0}},
    {"power", vk::kShift, {vk::kPadRightTrigger, vk::kPadLeftTrigger}},
    {"roll", 'X', {vk::kPadLeftShoulder, 0}},
    {"spin", 'Z', {vk::kPadRightShoulder, 0}},
    {"talk", vk::kSpace, {vk::kPadA, 0}},
    {"confirm", vk::kReturn, {vk::kPadB, 0}},
    {"menu", vk::kEscape, {vk::kPadStart, 0}},
    {"inventory", 'I', {vk::kPadBack, 0}},
    {"inventory-up", 'U', {0, 0}},
    {"inventory-down", 'J', {0, 0}},
    {"screenshot", vk::kF12, {0, 0}},
};
const int kKeyActionCount = sizeof kKeyActions / sizeof kKeyActions[0];

namespace {

// Returns a view into the same text, without a copy. Carriage returns count as space, so lines
// ending in "\r\n" parse like the others.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Action names are matched without regard to case.
int ActionIndex(std::string_view name) {
  // Just the player's spelling is lowered, so the names in kKeyActions must themselves be lower
  // case to match.
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  for (int i = 0; i < kKeyActionCount; ++i) {
    const std::string_view action = kKeyActions[i].name;
    // The sizes are compared first because std::equal is given no end for the second range.
    if (action.size() == name.size() &&
        std::equal(name.begin(), name.end(), action.begin(), [&](char a, char b) { return lower(a) == b; }))
      return i;
  }
  return -1;
}

// 0 marks a free slot, so it must not count as held; otherwise two actions with free slots would
// seem to share a key.
bool Holds(const std::array<uint8_t, kKeysPerAction>& keys, uint8_t key) {
  return key && std::find(keys.begin(), keys.end(), key) != keys.end();
}

// One line's keys (none: the action is off); "" or the problem.
std::string ParseKeys(std::string_view list, std::array<uint8_t, kKeysPerAction>& keys) {
  keys = {};
  // A blank list succeeds with no keys, whereas an empty name beside a comma, as in "A,", is an
  // error further down.
  if (Trim(list).empty()) return "";
  int count = 0;
  while (true) {
    const size_t comma = list.find(',');
    const std::string name(Trim(list.substr(0, comma)));
    const int key = platform::VirtualKeyFromName(name);
    if (key <= 0) return name.empty() ? "a key name is missing" : "unknown key '" + name + "'";
    // Checked before the store, so a fifth key is refused instead of being written past the array.
    if (count == kKeysPerAction) return "more than " + std::to_string(kKeysPerAction) + " keys";
    keys[count++] = static_cast<uint8_t>(key);
    if (comma == std::string_view::npos) return "";
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

KeyMap DefaultKeyMap() {
  KeyMap map;
  for (int i = 0; i < kKeyActionCount; ++i)
    map.keys.push_back({kKeyActions[i].gameKey, kKeyActions[i].padKeys[0], kKeyActions[i].padKeys[1], 0});
  return map;
}

// Works in two passes: the lines are checked against each other first, and then the defaults give
// way to them. A key taken from an unnamed action is therefore no conflict, wherever its line
// stands in the file.
KeyMap ParseKeyMap(std::string_view text, const std::string& fileName, std::vector<std::string>& problems) {
  KeyMap map = DefaultKeyMap();
  std::vector<bool> named(kKeyActionCount, false);
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline takes the rest of the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // The comment is cut off before trimming, so a line with nothing but a comment ends up empty
    // and is skipped.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    auto report = [&](const std::string& what) {
      problems.push_back(fileName + ":" + std::to_string(lineNumber) + ": " + what + "; the line is ignored");
    };
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      report("expected 'action = KEY [, KEY]'");
      continue;
    }
    const std::string name(Trim(line.substr(0, equals)));
    const int action = ActionIndex(name);
    if (action < 0) {
      report("unknown action '" + name + "'");
      continue;
    }
    // The first accepted line wins. A rejected line does not mark its action as named, so a later
    // correct line for it still counts.
    if (named[action]) {
      report("action '" + name + "' is given a second time");
      continue;
    }
    std::array<uint8_t, kKeysPerAction> keys;
    std::string problem = ParseKeys(line.substr(equals + 1), keys);
    // Compares with accepted lines alone, since defaults are sorted out after the loop.
    for (int other = 0; other < kKeyActionCount && problem.empty(); ++other)
      for (uint8_t key : keys)
        if (named[other] && other != action && Holds(map.keys[other], key))
          problem = "key " + platform::VirtualKeyName(key) + " already belongs to '" + kKeyActions[other].name + "'";
    if (!problem.empty()) {
      report(problem);
      continue;
    }
    // Reached once the line has passed every check, so a faulty line leaves the action's keys as
    // they were.
    named[action] = true;
    map.keys[action] = keys;
  }
  // A key the player gave to one action leaves the action it was a default
  // of; that action's other keys close up, as a written line would give them.
  for (int i = 0; i < kKeyActionCount; ++i) {
    if (named[i]) continue;
    std::array<uint8_t, kKeysPerAction>& keys = map.keys[i];
    for (int other = 0; other < kKeyActionCount; ++other)
      for (uint8_t& key : keys)
        if (named[other] && Holds(map.keys[other], key)) key = 0;
    // If a line gives vk::kControl to "kick", the keys of "attack" go from {kControl, kPadX, 0, 0}
    // through {0, kPadX, 0, 0} to {kPadX, 0, 0, 0}. The fill is needed because std::remove leaves
    // the tail unspecified.
    std::fill(std::remove(keys.begin(), keys.end(), 0), keys.end(), 0);
  }
  return map;
}

std::string KeyMapText(const KeyMap& map) {
  std::string text =
      "# dalmuri's keys: action = KEY [, KEY]\n"
      "# Key names: LEFT, SPACE, ENTER, ESCAPE, CTRL, ALT, SHIFT, A..Z, 0..9, NUMPAD0..NUMPAD9, F1..F12, ...\n"
      "# A game controller's: PAD_A, PAD_B, PAD_X, PAD_Y, PAD_LB, PAD_RB, PAD_LT, PAD_RT, PAD_UP, PAD_DOWN,\n"
      "# PAD_LEFT, PAD_RIGHT, PAD_START, PAD_BACK, STICK_UP, STICK_DOWN, STICK_LEFT, STICK_RIGHT.\n"
      "# An action with no key after '=' is off.\n";
  for (int i = 0; i < kKeyActionCount; ++i) {
    text += std::string(kKeyActions[i].name) + " =";
    // The first key follows a space and later ones a comma. An action without keys ends at "=",
    // which ParseKeys reads back as off.
    const char* separator = " ";
    for (uint8_t key : map.keys[i])
      if (key) {
        text += separator + platform::VirtualKeyName(key);
        separator = ", ";
      }
    text += '\n';
  }
  return text;
}

void ApplyKeyMap(const KeyMap& map) {
  platform::ResetKeyRoutes();
  // Silencing has to be finished before any key is routed. In a single loop, with 'X' assigned to
  // "attack", the later turn of "roll" would silence 'X' again.
  for (int i = 0; i < kKeyActionCount; ++i) platform::RouteKey(kKeyActions[i].gameKey, 0);
  for (int i = 0; i < kKeyActionCount; ++i)
    for (uint8_t key : map.keys[i])
      if (key) platform::RouteKey(key, kKeyActions[i].gameKey);
}

void LoadKeyMap() {
  const std::string path = UserFilePath(kKeyMapFile);
  std::vector<uint8_t> bytes;
  KeyMap map = DefaultKeyMap();
  // An existing file is not rewritten, even if it is empty or has faulty lines; an empty one
  // yields the defaults.
  if (ReadWholeIfExists(path.c_str(), bytes)) {
    std::vector<std::string> problems;
    map = ParseKeyMap(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path, problems);
    for (const std::string& p : problems) std::fprintf(stderr, "dalmuri: %s\n", p.c_str());
  } else {
    const std::string text = KeyMapText(map);
    std::string error;
    // A failed write is reported but does not stop the start: the default map is still applied
    // below.
    if (!platform::ReplaceFileWhole(ResolvePath(path.c_str()), std::vector<uint8_t>(text.begin(), text.end()), error))
      std::fprintf(stderr, "dalmuri: the key map %s could not be written: %s\n", path.c_str(), error.c_str());
  }
  ApplyKeyMap(map);
}
