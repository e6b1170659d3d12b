// Text placement files (".pot") as people edit them, on any text.
#include <string>

#include "mapdata/pot.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PotData pot;
    std::string error;
    if (!DecodeTextPot(text, "fuzz.pot", pot, error)) {
      // A refusal names the file.
      if (error.rfind("fuzz.pot:", 0) != 0) __builtin_trap();
      return;
    }
    // What was read writes out as text that reads back.
    PotData again;
    if (!DecodeTextPot(EncodeTextPot(pot), "again.pot", again, error)) __builtin_trap();
  });
  return 0;
}
