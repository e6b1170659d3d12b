/*
 * Turns key names into virtual key numbers and back, for the key numbers used by the platform
 * layer. Both directions search the shared table first and then compute the regular ranges:
 * letters, digits, numpad digits and F1 to F12. A name written by one function is read back by the
 * other as the same number.
 */
#include <cctype>
#include <string>

#include "platform/platform.h"

namespace platform {

namespace {

struct Named {
  const char* name;
  int vk;
};
// The first name of a key is the one written.
const Named kNamed[] = {
    {"LBUTTON", 1}, {"RBUTTON", 2}, {"BACK", 8},    {"TAB", 9},     {"ENTER", 13},  {"RETURN", 13}, {"SHIFT", 16},
    {"CTRL", 17},   {"CONTROL", 17}, {"ALT", 18},   {"MENU", 18},   {"PAUSE", 19},
    {"ESCAPE", 27}, {"ESC", 27},    {"SPACE", 32},  {"PRIOR", 33},  {"NEXT", 34},
    {"END", 35},    {"HOME", 36},   {"LEFT", 37},   {"UP", 38},     {"RIGHT", 39},
    {"DOWN", 40},   {"INSERT", 45}, {"DELETE", 46}, {"NUMLOCK", 144},
    {"PAD_A", 195}, {"PAD_B", 196}, {"PAD_X", 197}, {"PAD_Y", 198}, {"PAD_RB", 199},
    {"PAD_LB", 200}, {"PAD_LT", 201}, {"PAD_RT", 202}, {"PAD_UP", 203}, {"PAD_DOWN", 204},
    {"PAD_LEFT", 205}, {"PAD_RIGHT", 206}, {"PAD_START", 207}, {"PAD_BACK", 208},
    {"STICK_UP", 211}, {"STICK_DOWN", 212}, {"STICK_RIGHT", 213}, {"STICK_LEFT", 214},
};

}  // namespace

int VirtualKeyFromName(const std::string& name) {
  std::string up;
  for (char c : name) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Named& n : kNamed)
    if (up == n.name) return n.vk;
  // Letters and digits are their own key numbers in upper case, so "a" gives 65.
  if (up.size() == 1 && ((up[0] >= 'A' && up[0] <= 'Z') || (up[0] >= '0' && up[0] <= '9')))
    return up[0];
  if (up.size() == 7 && up.compare(0, 6, "NUMPAD") == 0 && std::isdigit(static_cast<unsigned char>(up[6])))
    return 96 + (up[6] - '0');
  if (up.size() >= 2 && up.size() <= 3 && up[0] == 'F') {
    int n = std::atoi(up.c_str() + 1);
    // Writing the number back and comparing rejects what atoi lets through: "F05" parses as 5 but
    // "5" is not "05". "F12" gives 123.
    if (n >= 1 && n <= 12 && std::to_string(n) == up.substr(1)) return 111 + n;
  }
  return -1;
}

std::string VirtualKeyName(int vk) {
  // The first match wins, so 13 is written ENTER and never RETURN.
  for (const Named& n : kNamed)
    if (vk == n.vk) return n.name;
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, static_cast<char>(vk));
  if (vk >= 96 && vk <= 105) return "NUMPAD" + std::to_string(vk - 96);
  if (vk >= 112 && vk <= 123) return "F" + std::to_string(vk - 111);
  // An empty name means the key has none.
  return "";
}

}  // namespace platform
