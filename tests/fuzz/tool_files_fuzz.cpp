// The game-making tools' text files: the script variable names of "Zs.Dat"
// and the Event Setting values of "N-EventSet.TXT", from arbitrary bytes.
#include <string>

#include "common/variables.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/tool_dialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Guarded([&] {
    for (const VariableName& v : ReadVariableNames(text))
      if (v.number < 0 || v.number >= kVariableCount || v.name.empty() || v.name.size() > 259) __builtin_trap();
    int values[kEventSettingValues];
    ReadEventSettingText(text, values);
    if (values[kEventSettingValues - 1] != 0) __builtin_trap();  // the thirteenth is never read
  });
  return 0;
}
