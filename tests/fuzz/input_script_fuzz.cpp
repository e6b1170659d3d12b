// The headless backend's input scripts (--input FILE): parsed, then played
// for a few hundred frames against a game that answers its waits.
#include <sstream>
#include <string>
#include <vector>

#include "platform/input_script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    platform::InputScript script;
    std::string error;
    if (!platform::InputScript::Parse(in, "fuzz.txt", script, error)) {
      if (error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
      return;
    }
    // A game whose state and variables change now and then, so that waits end.
    int frame = 0;
    platform::GameProbe probe;
    probe.gameState = [&] { return frame / 7; };
    probe.variable = [&](int k) { return (frame + k) % 5; };
    // A hero who drifts about the map, and now and then is on no map at all.
    probe.heroPosition = [&](int& x, int& y) {
      x = frame * 3 % 500;
      y = frame / 2 % 400;
      return frame % 50 < 45;
    };
    std::vector<platform::InputScript::Action> due;
    for (frame = 0; frame < 300 && script.Failure().empty(); ++frame) {
      due.clear();
      script.Poll(frame, probe, due);
      script.ShotsOf(frame);
    }
  });
  return 0;
}
