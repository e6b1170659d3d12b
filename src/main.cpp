// dalmuri: the game. With no options it starts as shipped; the options are
// the development front end and the test harness.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "shell/dump_state.h"
#include "shell/game_state.h"
#include "shell/input.h"

namespace {

const char* kUsage =
    "usage: dalmuri [--data DIR] [--windowed | --fullscreen] [--settings FILE]\n"
    "               [--headless] [--input FILE] [--frames N] [--shot N:FILE.png]...\n"
    "               [--dump-state FILE] [--record FILE | --replay FILE]\n";

struct Options {
  std::string data = ".";
  int displayMode = -1;
  bool headless = false;
  std::string input;
  int frames = 0;
  std::vector<platform::Shot> shots;
  std::string dumpState;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::fprintf(stderr, "dalmuri: %s\n%s", problem.c_str(), kUsage);
  std::exit(2);
}

int Number(const std::string& option, const std::string& text) {
  char* end = nullptr;
  long n = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || n < 0 || n > 100000000) Usage(option + ": '" + text + "' is not a frame number");
  return static_cast<int>(n);
}

// Host paths given on the command line stay valid whatever the data root.
std::string Absolute(const std::string& path) { return std::filesystem::absolute(path).string(); }

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (a == "--data") {
      o.data = value();
    } else if (a == "--windowed") {
      o.displayMode = 1;
    } else if (a == "--fullscreen") {
      o.displayMode = 0;
    } else if (a == "--settings") {
      g_settings.frontEnd = true;
      g_settings.file = Absolute(value());
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--input") {
      o.input = value();
    } else if (a == "--frames") {
      o.frames = Number(a, value());
    } else if (a == "--shot") {
      std::string v = value();
      size_t colon = v.find(':');
      if (colon == std::string::npos || colon + 1 == v.size()) Usage("--shot wants N:FILE.png, not '" + v + "'");
      o.shots.push_back({Number(a, v.substr(0, colon)), v.substr(colon + 1)});
    } else if (a == "--dump-state") {
      o.dumpState = value();
    } else if (a == "--record" || a == "--replay") {
      if (g_shell.keyModeOverride >= 0) Usage("--record and --replay exclude each other");
      g_shell.keyModeOverride = a == "--record" ? kKeyModeRecording : kKeyModePlayback;
      g_shell.keyFile = Absolute(value());
    } else {
      Usage("unknown option '" + a + "'");
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = Parse(argc, argv);
  if (!std::filesystem::is_directory(o.data)) Usage("--data: '" + o.data + "' is not a folder");
  SetDataRoot(o.data);
  std::vector<platform::InputEvent> input;
  if (!o.input.empty()) {
    std::string error;
    if (!o.headless) Usage("--input needs --headless");
    if (!platform::ReadInputScript(o.input, input, error)) Usage(error);
  }
  if (o.headless)
    platform::UseBackend(platform::MakeHeadlessBackend(std::move(input)));
  else
    platform::UseBackend(platform::MakeSdlBackend(o.displayMode == 1));
  platform::SetFrameHarness(o.frames, o.shots);
  ResetInput();
  // With settings from a file (and no dialog yet), its window mode chooses
  // the display; --windowed and --fullscreen choose over both.
  LoadSettings();
  g_settings.activeDisplayMode = g_settings.frontEnd ? (g_settings.values.windowMode == 1) : 0;
  if (o.displayMode >= 0) g_settings.activeDisplayMode = o.displayMode;
  int code = RunGame();
  if (!o.dumpState.empty() && !WriteStateDump(o.dumpState)) {
    std::fprintf(stderr, "dalmuri: cannot write %s\n", o.dumpState.c_str());
    code = code ? code : 1;
  }
  platform::DropBackend();
  return code;
}
