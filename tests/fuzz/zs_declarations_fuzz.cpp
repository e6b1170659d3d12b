// Declaration files ("Zs.Dat") on any bytes; those that read are then used
// to compile a short script that names a variable and calls a command.
#include <string>
#include <vector>

#include "zs/compiler.h"
#include "zs/compiler_state.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    AllocCompilerBuffers();
    return true;
  }();
  (void)ready;
  static const std::string source = "@a\nMoney = 1\nif Money == 1\nWait 1\nendif\nend\n@b end\n";
  Guarded([&] {
    const std::vector<uint8_t> declarations = Bytes(data, size);
    if (!LoadDeclarations(declarations, "fuzz.dat")) return;
    CompileScriptText(declarations, "fuzz.dat", std::vector<uint8_t>(source.begin(), source.end()), "/tmp/fuzz.z");
  });
  return 0;
}
