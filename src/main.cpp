// dalmuri: the game. With no options it starts as shipped; the options are
// the development front end and the test harness.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "actors/items.h"
#include "common/command_line.h"
#include "common/data_folders.h"
#include "common/paths.h"
#include "common/settings.h"
#include "common/variables.h"
#include "input/input.h"
#include "platform/platform.h"
#include "shell/dump_state.h"
#include "shell/game_state.h"
#include "sound/sound.h"
#include "tools_ui/tools_ui.h"

namespace {

constexpr int kMaxWindowScale = 8;

const char* kUsage =
    "usage: dalmuri [--data DIR] [--windowed | --fullscreen] [--scale N] [--settings FILE] [--settings-dialog]\n"
    "               [--movies]\n"
    "               [--headless] [--input FILE] [--frames N] [--shot N:FILE.png]...\n"
    "               [--dump-state FILE] [--sound-log FILE] [--record FILE | --replay FILE]\n"
    "               [--equip ITEM[,ITEM]...]\n";

struct Options {
  std::string data;  // "": looked for (see data_folders.h)
  int displayMode = -1;
  int scale = 0;  // the largest the desktop holds
  bool headless = false;
  std::string input;
  int frames = 0;
  std::vector<platform::Shot> shots;
  std::string dumpState;
  std::string soundLog;
  std::string record;
  std::string replay;
};

DataLookup Lookup(const Options& o) { return {o.data, std::getenv("DALMURI_DATA"), RunningProgramPath()}; }

// --version's second line: where the data would be found.
std::string DataNote(const Options& o) {
  DataFolder data;
  std::string error;
  if (!FindDataFolder(Lookup(o), data, error)) return "data: " + error;
  return "data: " + std::filesystem::absolute(data.path).lexically_normal().string() + " (" +
         DataSourceName(data.source) + ")";
}

// The data folder, and the player's folder made ready beside it or under
// $XDG_DATA_HOME; a folder that cannot be made is said, and every write
// into it then reports its own failure.
void SetUpFolders(const CommandLine& line, const Options& o) {
  DataFolder data;
  std::string error;
  if (!FindDataFolder(Lookup(o), data, error)) line.Fail(error);
  if (!std::filesystem::is_directory(data.path)) line.Fail("--data: '" + data.path + "' is not a folder");
  SetDataRoot(data.path);
  const std::string user = UserFolderFor(data, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  std::error_code made;
  std::filesystem::create_directories(user, made);
  if (made) std::fprintf(stderr, "dalmuri: the folder for saves %s cannot be made: %s\n", user.c_str(), made.message().c_str());
  SetUserFolder(user);
}

// Host paths given on the command line stay valid whatever the data root.
std::string Absolute(const std::string& path) { return std::filesystem::absolute(path).string(); }

// A frame number: shown frames are counted from 1.
int FrameNumber(const CommandLine& line, const std::string& text) {
  return line.NumberOf(line.Word(), text, 1, 100000000, "frame number");
}

// Item numbers separated by commas, each held by an item table.
std::vector<int16_t> ItemNumbers(const CommandLine& line, const std::string& list) {
  std::vector<int16_t> items;
  std::stringstream words(list);
  for (std::string word; std::getline(words, word, ',');) {
    const int item = line.NumberOf(line.Word(), word, 0, kItemNumbers - 1, "item number");
    int category, row;
    if (!FindItemNumber(item, category, row)) line.Fail("--equip: no item has the number " + word);
    items.push_back(static_cast<int16_t>(item));
  }
  return items;
}

void Parse(CommandLine& line, Options& o) {
  line.SetVersionNote([&o] { return DataNote(o); });
  while (line.Next()) {
    if (line.Is("--data")) {
      o.data = line.Value();
    } else if (line.Is("--windowed")) {
      o.displayMode = 1;
    } else if (line.Is("--fullscreen")) {
      o.displayMode = 0;
    } else if (line.Is("--scale")) {
      o.scale = line.Number(1, kMaxWindowScale, "window scale");
      if (o.displayMode < 0) o.displayMode = 1;  // a scale is the window's
    } else if (line.Is("--settings")) {
      g_settings.frontEnd = true;
      g_settings.file = Absolute(line.Value());
    } else if (line.Is("--settings-dialog")) {
      g_settings.frontEnd = true;
      g_settings.showDialog = true;
    } else if (line.Is("--movies")) {
      g_settings.moviesAnd16Bit = 1;
    } else if (line.Is("--headless")) {
      o.headless = true;
    } else if (line.Is("--input")) {
      o.input = line.Value();
    } else if (line.Is("--frames")) {
      o.frames = FrameNumber(line, line.Value());
    } else if (line.Is("--shot")) {
      std::string v = line.Value();
      size_t colon = v.find(':');
      if (colon == std::string::npos || colon + 1 == v.size()) line.Fail("--shot wants N:FILE.png, not '" + v + "'");
      o.shots.push_back({FrameNumber(line, v.substr(0, colon)), v.substr(colon + 1)});
    } else if (line.Is("--dump-state")) {
      o.dumpState = line.Value();
    } else if (line.Is("--sound-log")) {
      o.soundLog = Absolute(line.Value());
    } else if (line.Is("--record") || line.Is("--replay")) {
      if (!o.record.empty() || !o.replay.empty()) line.Fail("--record and --replay exclude each other");
      (line.Is("--record") ? o.record : o.replay) = Absolute(line.Value());
    } else if (line.Is("--equip")) {
      g_shell.equipAtStart = ItemNumbers(line, line.Value());
    } else {
      line.Reject();
    }
  }
}

// A --shot for a frame the run will not reach is said, not silently dropped.
void WarnUnreachedShots(const Options& o) {
  for (const platform::Shot& shot : o.shots)
    if (shot.frame > platform::FramesShown())
      std::fprintf(stderr, "dalmuri: warning: --shot %d:%s was not written: the run ended after %d frames\n",
                   shot.frame, shot.file.c_str(), platform::FramesShown());
}

void StartJournal(const CommandLine& line, const Options& o) {
  std::string error;
  if (!o.record.empty() && !platform::StartRecording(o.record, error)) line.Fail("--record: " + error);
  if (!o.replay.empty() && !platform::StartReplay(o.replay, error)) line.Fail("--replay: " + error);
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line("dalmuri", kUsage, argc, argv);
  Options o;
  Parse(line, o);
  // The game's own INIT.txt may be missing; a file named here must be there.
  if (!g_settings.file.empty() && !std::filesystem::is_regular_file(g_settings.file))
    line.Fail("--settings: '" + g_settings.file + "' is not a file");
  SetUpFolders(line, o);
  if (!o.soundLog.empty() && !OpenSoundLog(o.soundLog)) line.Fail("--sound-log: cannot write '" + o.soundLog + "'");
  platform::InputScript input;
  if (!o.input.empty()) {
    std::string error;
    if (!o.headless) line.Fail("--input needs --headless");
    if (!platform::InputScript::Read(o.input, input, error)) line.Fail(error);
  }
  // What the input script's waits may ask of the game, in one place.
  platform::SetGameProbe({[] { return static_cast<int>(g_loop.gameState); },
                          [](int k) { return static_cast<int>(GetScriptVariable(k)); }, WriteStateNow, HeroPositionNow});
  // Headless without --frames, the run ends when its input is used up.
  if (o.headless)
    platform::UseBackend(platform::MakeHeadlessBackend(std::move(input), o.frames == 0));
  else
    platform::UseBackend(platform::MakeSdlBackend(o.displayMode == 1, o.scale));
  platform::SetFrameHarness(o.frames, o.shots);
  platform::SetToolsUi(DrawToolsUi);
  StartJournal(line, o);
  ResetInput();
  // With settings from a file (and no dialog yet), its window mode chooses
  // the display; --windowed and --fullscreen choose over both.
  LoadSettings();
  g_settings.activeDisplayMode = g_settings.frontEnd ? (g_settings.values.windowMode == 1) : 0;
  if (o.displayMode >= 0) g_settings.activeDisplayMode = o.displayMode;
  int code = RunGame();
  if (platform::ScriptFailed()) code = platform::kScriptFailedStatus;
  if (platform::ShotsFailed() && code == 0) code = 1;
  WarnUnreachedShots(o);
  if (!o.dumpState.empty() && !WriteStateDump(o.dumpState)) {
    std::fprintf(stderr, "dalmuri: cannot write %s\n", o.dumpState.c_str());
    code = code ? code : 1;
  }
  platform::DropBackend();
  return code;
}
