// Compiled script sections (a bundle's script, a ".z" compiled file): the
// loader that makes them the current image, on any bytes.
#include "common/bytes.h"
#include "script/image.h"
#include "script/runtime.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    ByteReader in(data, size, "fuzz.z");
    LoadScriptSection(in);
    // Every entry the loader kept must lie inside the code it kept.
    const ScriptState& s = g_script;
    for (int i = 0; i < s.entryCount; ++i)
      if (s.entries[i] < 0 || s.entries[i] >= s.codeSize) __builtin_trap();
  });
  FreeScriptImage();
  return 0;
}
