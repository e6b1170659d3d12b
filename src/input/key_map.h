#pragma once
// The player's key map: a text file in the user's folder, one line an
// action, `action = KEY [, KEY]` (key names as the input scripts write them,
// `#` starts a comment; no key turns the action off). Each action is a key the game reads; the keys named
// for it reach the game as that key. Written with the defaults on first run.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* kKeyMapFile = "keys.txt";
constexpr int kKeysPerAction = 4;

struct KeyAction {
  const char* name;
  uint8_t gameKey;     // the key the game reads, and the action's first default
  uint8_t padKeys[2];  // its default game controller keys (0: none)
};
extern const KeyAction kKeyActions[];
extern const int kKeyActionCount;

// The keys of each action (0: none), in the order of kKeyActions.
struct KeyMap {
  std::vector<std::array<uint8_t, kKeysPerAction>> keys;
};

KeyMap DefaultKeyMap();
// Lines that will not do (unknown actions or keys, an action named twice, a
// key given to two actions, lines without '=') are reported as
// "FILE:LINE: problem" in `problems` and left out; the actions the text
// does not name keep their defaults.
KeyMap ParseKeyMap(std::string_view text, const std::string& fileName, std::vector<std::string>& problems);
std::string KeyMapText(const KeyMap& map);

// Routes the platform's keys by the map: the keys named for an action feed
// its game key, and a game key whose action has other keys is silenced.
void ApplyKeyMap(const KeyMap& map);

// Reads the user's key map, or writes the default one when there is none,
// and applies it; problems are printed to stderr.
void LoadKeyMap();
