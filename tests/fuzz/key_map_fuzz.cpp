// The player's key map, as start-up reads it from the user's folder.
#include <string>
#include <string_view>
#include <vector>

#include "input/key_map.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    std::vector<std::string> problems;
    const KeyMap map = ParseKeyMap(std::string_view(reinterpret_cast<const char*>(data), size), "keys.txt", problems);
    // What was read writes out as a map that reads back the same, without complaint.
    std::vector<std::string> again;
    if (ParseKeyMap(KeyMapText(map), "keys.txt", again).keys != map.keys || !again.empty()) __builtin_trap();
  });
  return 0;
}
