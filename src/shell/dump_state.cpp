#include "shell/dump_state.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/game_state.h"

bool WriteStateDump(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "{\n  \"gameState\": %d,\n  \"frames\": %d\n}\n", g_shell.gameState, platform::FramesShown());
  return std::fclose(f) == 0;
}
