// The ZS compiler's throughput on a large script, and the interpreter's on
// an arithmetic loop.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/variables.h"
#include "script/runtime.h"
#include "zs/compiler.h"
#include "zs/compiler_state.h"

namespace {

// The numbers are the slots in g_variables.values: BM_InterpretArithmeticLoop resets count and sum
// through slots 10 and 11 and reads product from 13, so renumbering here must be followed there.
// The letters after a function name fit the arguments in the calls below: `Talk is` takes a number
// and a string, `WalkTo iii` three numbers.
const std::string kDeclarations =
    "variable\ncount 10\nsum 11\nrest 12\nproduct 13\nflag 14\nend\n"
    "function\nTalk is 0\nWait i 2\nWalkTo iii 5\nChoose2 isss 48\nend\n";

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A script as a map's scenario would be: 90 blocks of dialogue with notes,
// walks, conditions and switches, near the 100,000-byte source limit.
std::string LargeScript() {
  std::string source;
  for (int b = 0; b < 90; ++b) {
    // The block number goes into the block name and its label, so that no two of the 90 blocks
    // declare the same one and each goto finds the top of its own block.
    std::string n = std::to_string(b);
    source += "; ---------------------------------------------------------------\n";
    source += "; block " + n + ": the hero meets the people of the square again\n@block" + n + "\n";
    source += ":top" + n + "\n  sum = count + " + n + "\n  rest *= 3\n  product = sum % 7\n";
    source += "  if (sum >= 100) {\n    WalkTo(2, 320, 240)\n    Wait(10)\n  } else {\n    count += 1\n  }\n";
    for (int line = 0; line < 6; ++line)
      source += "  ; the speaker turns to the hero before the line is shown\n"
                "  Talk(1, \"a line of dialogue for block " + n + "\" \" and more\")\n";
    // Even blocks only: 0, 2, ... 88 give 45 switches, which stays under the limit. Raising the
    // block count past 100 would break it.
    if (b % 2 == 0) {  // a script has at most 50 switches
      source += "  switch (product)\n    case 0\n      flag = 1\n      break\n    case 1\n      flag = 2\n    default\n";
      source += "      flag = 0\n  endswitch\n";
    }
    source += "  if (flag == 2) { goto top" + n + " }\nend\n";
  }
  return source;
}

void BM_CompileLargeScript(benchmark::State& state) {
  InitScriptRuntime();
  std::vector<uint8_t> declarations = Bytes(kDeclarations);
  std::vector<uint8_t> source = Bytes(LargeScript());
  for (auto _ : state) {
    bool ok = CompileScriptText(declarations, "Zs.Dat", source, "big.z");
    if (!ok) state.SkipWithError("the generated script does not compile");
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(source.size()));
  // Both counters are taken before ReleaseScriptRuntime; codeSize is what the last compile of the
  // loop left in g_compiler.
  state.counters["source_bytes"] = static_cast<double>(source.size());
  state.counters["code_bytes"] = static_cast<double>(g_compiler.codeSize);
  ReleaseScriptRuntime();
}
BENCHMARK(BM_CompileLargeScript)->Unit(benchmark::kMillisecond);

// Each pass of the loop runs six instructions: four arithmetic ones, the
// if, and the goto back.
constexpr int kLoopPasses = 100000;
constexpr int kInstructionsPerPass = 6;

void BM_InterpretArithmeticLoop(benchmark::State& state) {
  InitScriptRuntime();
  // The test comes after the increment, so the pass that brings count to 100000 is the last one:
  // exactly kLoopPasses passes, which the item count below relies on.
  std::string source = "@main\n:loop\n  count += 1\n  sum = sum + count\n  rest = sum % 7\n  product = rest * 3\n  if (count < " +
                       std::to_string(kLoopPasses) + ") { goto loop }\nend\n";
  if (!CompileScriptText(Bytes(kDeclarations), "Zs.Dat", Bytes(source), "loop.z"))
    state.SkipWithError("the loop does not compile");
  // Compiling and installing are done once, ahead of the timed loop, so the time is that of
  // running the code.
  InstallCompiledImage();
  for (auto _ : state) {
    // Without this reset the second iteration would start with count at 100000, raise it to 100001
    // and leave the loop after a single pass, while still being counted as 600000 instructions.
    g_variables.values[10] = 0;
    g_variables.values[11] = 0;
    g_script.stopFlag = true;
    RunScript(0);
    benchmark::DoNotOptimize(g_variables.values[13]);
  }
  state.SetItemsProcessed(state.iterations() * kLoopPasses * kInstructionsPerPass);
  ReleaseScriptRuntime();
}
BENCHMARK(BM_InterpretArithmeticLoop)->Unit(benchmark::kMillisecond);

}  // namespace
