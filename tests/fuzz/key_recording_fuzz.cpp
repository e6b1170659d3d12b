// Key recording playback: "KeySave.txt" names the mode and "Key.sav" holds
// the recorded frames. The first byte of an input is the length of the
// "KeySave.txt" part, the rest is "Key.sav"; both are written to a working
// folder of this process and read the way start-up and the frames read them.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/paths.h"
#include "input/input.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    std::string d = "/tmp/dalmuri-fuzz-keys-" + std::to_string(getpid());
    std::filesystem::create_directories(d);
    std::atexit([] { std::filesystem::remove_all("/tmp/dalmuri-fuzz-keys-" + std::to_string(getpid())); });
    return d;
  }();
  if (size == 0) return 0;
  const size_t textSize = std::min<size_t>(data[0], size - 1);
  WriteFile(dir + "/KeySave.txt", data + 1, textSize);
  WriteFile(dir + "/Key.sav", data + 1 + textSize, size - 1 - textSize);
  SetDataRoot(dir);
  Guarded([&] {
    ResetInput();
    g_input.recordingMode = ReadKeySaveMode();
    OpenKeyRecording(UserFilePath("Key.sav").c_str());
    // Enough frames to play a recording of a few kilobytes to its end.
    for (int frame = 0; frame < 64; ++frame) {
      PollPlayKeys();
      PollEditorKeys();
    }
  });
  ResetInput();
  return 0;
}
