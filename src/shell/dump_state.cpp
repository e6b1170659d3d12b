#include "shell/dump_state.h"

#include <cstdio>

#include "map/map.h"
#include "platform/platform.h"
#include "script/runtime.h"
#include "script/variables.h"
#include "shell/game_state.h"

namespace {

// Every script variable that is not 0, by number.
void WriteVariables(FILE* f) {
  std::fprintf(f, "  \"vars\": {");
  const char* separator = "";
  for (int n = 0; n < kVariableCount; ++n) {
    if (!g_script.variables[n]) continue;
    std::fprintf(f, "%s\"%d\": %d", separator, n, g_script.variables[n]);
    separator = ", ";
  }
  std::fprintf(f, "}\n");
}

}  // namespace

bool WriteStateDump(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "{\n  \"gameState\": %d,\n  \"frames\": %d,\n", g_shell.gameState, platform::FramesShown());
  std::fprintf(f, "  \"map\": %d,\n  \"phase\": %d,\n", g_map.mapNumber, MapPhase(g_map.mapNumber));
  WriteVariables(f);
  std::fprintf(f, "}\n");
  return std::fclose(f) == 0;
}
