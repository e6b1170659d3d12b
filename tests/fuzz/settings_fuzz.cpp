// "INIT.txt": the settings file the development front end reads at start-up,
// written to a file and read the way start-up reads it.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/paths.h"
#include "common/settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = "/tmp/dalmuri-fuzz-settings-" + std::to_string(getpid()) + ".txt";
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  Guarded([&] {
    ResetSettings();
    g_settings.frontEnd = true;
    g_settings.file = file;
    LoadSettings();
    // The values read write out as text that reads back the same.
    Settings again;
    ReadSettingsText(WriteSettingsText(g_settings.values), again);
    if (WriteSettingsText(again) != WriteSettingsText(g_settings.values)) __builtin_trap();
  });
  std::remove(file.c_str());
  return 0;
}
