#include <cctype>
#include <string>

#include "platform/platform.h"

namespace platform {

int VirtualKeyFromName(const std::string& name) {
  struct Named {
    const char* name;
    int vk;
  };
  static const Named kNamed[] = {
      {"BACK", 8},    {"TAB", 9},      {"RETURN", 13}, {"ENTER", 13},   {"SHIFT", 16},
      {"CONTROL", 17}, {"CTRL", 17},   {"MENU", 18},   {"ALT", 18},     {"PAUSE", 19},
      {"ESCAPE", 27}, {"ESC", 27},     {"SPACE", 32},  {"PRIOR", 33},   {"NEXT", 34},
      {"END", 35},    {"HOME", 36},    {"LEFT", 37},   {"UP", 38},      {"RIGHT", 39},
      {"DOWN", 40},   {"INSERT", 45},  {"DELETE", 46}, {"NUMLOCK", 144},
  };
  std::string up;
  for (char c : name) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Named& n : kNamed)
    if (up == n.name) return n.vk;
  if (up.size() == 1 && ((up[0] >= 'A' && up[0] <= 'Z') || (up[0] >= '0' && up[0] <= '9')))
    return up[0];
  if (up.size() == 7 && up.compare(0, 6, "NUMPAD") == 0 && std::isdigit(static_cast<unsigned char>(up[6])))
    return 96 + (up[6] - '0');
  if (up.size() >= 2 && up.size() <= 3 && up[0] == 'F') {
    int n = std::atoi(up.c_str() + 1);
    if (n >= 1 && n <= 12 && std::to_string(n) == up.substr(1)) return 111 + n;
  }
  return -1;
}

}  // namespace platform
