// The ZS compiler on any source, with the demo game's declarations. The
// source stands beside the demo scripts, so that its includes can find them.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zs/compiler.h"
#include "zs/compiler_state.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> declarations = [] {
    AllocCompilerBuffers();
    std::ifstream in(ZS_DAT_PATH, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  Guarded([&] {
    if (CompileScriptText(declarations, "Zs.Dat", Bytes(data, size), CONTENT_DIR "/script/fuzz.z")) {
      // A compilation that succeeds leaves its entries inside its code.
      const CompilerState& c = g_compiler;
      for (int i = 0; i < c.entryCount; ++i)
        if (c.entries[i] < 0 || c.entries[i] > c.codeSize) __builtin_trap();
    }
  });
  return 0;
}
