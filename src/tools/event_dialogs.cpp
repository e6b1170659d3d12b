// The dialogs that change what runs: Event Setting (restart on a map and
// event), the script variables by name, and the editor's "Load Map".
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "actors/actors.h"
#include "common/files.h"
#include "common/korean.h"
#include "common/paths.h"
#include "common/settings.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "script/load_map.h"
#include "script/runtime.h"
#include "tools/dialog_steps.h"
#include "tools/editor_menu.h"
#include "tools/tool_dialogs.h"
#include "video/palette.h"

namespace {

constexpr int kDontBoxCommand = 40010;

void EventSettingPath(PathBuffer& path) { LocalPath(path, ".\\", kEventSettingFile); }

// A missing file comes back as empty text, not as an error. Both callers parse that without
// trouble: Event Setting then shows zeros, and the variable list stays empty.
std::string ReadLocalText(const char* directory, const char* name) {
  PathBuffer path;
  LocalPath(path, directory, name);
  std::vector<uint8_t> bytes;
  if (!ReadWholeIfExists(path, bytes)) return {};
  return std::string(bytes.begin(), bytes.end());
}

// The map can be restarted on only when its file and that phase's bundle are there.
bool MapLoadable(int map, int phase) {
  PathBuffer mapFile, bundle;
  MapFilePath(mapFile, map);
  BundlePath(bundle, map, phase);
  // The casts give both path buffers one pointer type, which the braced list needs. The first
  // missing path is reported and ends the check, so the user sees one message even when both are
  // gone.
  for (const char* path : {static_cast<const char*>(mapFile), static_cast<const char*>(bundle)})
    if (!GameFileExists(path)) {
      ToolMessage("Event Setting: map " + std::to_string(map) + " cannot start at event " + std::to_string(phase) +
                  ": " + path + " is missing.");
      return false;
    }
  return true;
}

// Writes the first kEventSettingSaved values, one per line, so the thirteenth box is never stored.
// If the file cannot be opened the function returns quietly and the restart goes on.
void WriteEventSetting(const int (&values)[kEventSettingValues]) {
  PathBuffer path;
  EventSettingPath(path);
  FILE* f = OpenWithRetry(path, "w");
  if (!f) return;
  for (int i = 0; i < kEventSettingSaved; ++i) std::fprintf(f, "%d\n", values[i]);
  std::fclose(f);
}

// Selects the current row again, which refreshes both boxes. The clamp brings a stray row back
// into the list: -1 becomes 0, and 7 in a list of 5 becomes 4. The empty list has to return first,
// since std::clamp must not be given an upper bound below its lower one.
void FillVariableList() {
  ToolDialogState& d = g_toolDialogs;
  if (d.variables.empty()) return;
  SelectScriptVariable(std::clamp(d.row, 0, static_cast<int>(d.variables.size()) - 1));
}

}  // namespace

// Zeroes the whole array first, so a short or broken file leaves the remaining values at 0. "5 12
// x" gives 5, 12 and then zeros.
void ReadEventSettingText(const std::string& text, int (&values)[kEventSettingValues]) {
  std::fill(std::begin(values), std::end(values), 0);
  const char* p = text.c_str();
  for (int i = 0; i < kEventSettingSaved; ++i) {
    int used = 0;
    // %n stores how many characters were read and does not count in the result, so success is 1.
    // Adding that count to p makes the next round start just behind this number.
    if (std::sscanf(p, "%d%n", &values[i], &used) != 1) return;
    p += used;
  }
}

void OpenEventSetting() {
  int values[kEventSettingValues];
  ReadEventSettingText(ReadLocalText(".\\", kEventSettingFile), values);
  for (int i = 0; i < kEventSettingValues; ++i) g_toolDialogs.edits[kEventSettingFirstBox + i] = std::to_string(values[i]);
}

// Checks every box and both files before it changes anything, so a refused entry leaves the
// running game as it was and the dialog open for another try.
void PressEventSetting(int button) {
  if (button == kButtonCancel) return CloseToolDialog();
  if (button != kButtonOk) return;
  int values[kEventSettingValues];
  if (!EditNumber(kEventSettingFirstBox, 0, kMostMapNumber, "Map", values[0]) ||
      !EditNumber(kEventSettingFirstBox + 1, 0, kMostPhase, "Event", values[1]))
    return;
  for (int i = 2; i < kEventSettingValues; ++i)
    if (!EditNumber(kEventSettingFirstBox + i, -9999999, 99999999, "Event Setting", values[i])) return;
  // Only the first three boxes steer the restart. The others are range-checked and, in game-making
  // mode, saved to the file.
  const int map = values[0], phase = values[1], door = values[2];
  if (!MapLoadable(map, phase)) return;
  // LoadMap receives the map and the door but not the event number, so the number has to be in the
  // map's own phase variable before the call. Map 12 with event 3 sets variable kVarPhaseBase + 12
  // to 3.
  SetScriptVariable(kVarPhaseBase + map, phase);
  if (g_settings.values.gameMakingMode) WriteEventSetting(values);
  CloseToolDialog();
  LoadMap(map, door);
  g_script.stopFlag = true;
  FlushKeys();
  PlayerActor().moveKind = 0;
  PlayerActor().firstFramePending = 1;
}

// Walks the text line by line in two states: before the heading it only looks for a line starting
// with "variable", after it each line is read as a name and a number. The order of the file is
// kept, and a name that occurs twice gives two entries.
std::vector<VariableName> ReadVariableNames(const std::string& text) {
  std::vector<VariableName> names;
  size_t at = 0;
  bool inList = false;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    // Steps over the newline. For a last line without one, this puts `at` past the end of the
    // text, which ends the loop.
    at = end + 1;
    if (!inList) {
      inList = line.rfind("variable", 0) == 0;
      continue;
    }
    char name[260] = {};
    int number = 0;
    // The width 259 leaves the last byte of the buffer for the terminator. "hp 12" reads two items
    // and is kept; "hp" alone reads one and is skipped.
    const int read = std::sscanf(line.c_str(), "%259s %d", name, &number);
    // One item is enough here, because the closing word need not have a number behind it. Only the
    // first three letters are compared, so a name such as "endflag" also closes the list.
    if (read >= 1 && std::strncmp(name, "end", 3) == 0) break;
    if (read == 2 && number >= 0 && number < kVariableCount) names.push_back({name, number});
  }
  return names;
}

// snprintf counts the width in bytes. A Korean syllable takes two bytes in CP949 but three in
// UTF-8, so converting before padding would shift the columns. The longest name read (259 bytes),
// a space and an 11-character number fit the 300 bytes.
std::string VariableRow(const VariableName& v) {
  char row[300];
  // Padded as the game's own CP949 text, then shown in UTF-8.
  std::snprintf(row, sizeof row, "%10s %3d", v.name.c_str(), GetScriptVariable(v.number));
  return Cp949ToUtf8(row);
}

void OpenScriptVariables() {
  g_toolDialogs.variables = ReadVariableNames(ReadLocalText(".\\script\\", "zs.dat"));
  g_toolDialogs.row = 0;
  FillVariableList();
}

// A row outside the list is ignored and the old selection stays, which SetField relies on to tell
// that a row was refused. A valid row fills the name box in UTF-8 and the value box from the
// variable's present value.
void SelectScriptVariable(int row) {
  ToolDialogState& d = g_toolDialogs;
  if (row < 0 || row >= static_cast<int>(d.variables.size())) return;
  d.row = row;
  const VariableName& v = d.variables[row];
  char value[16];
  std::snprintf(value, sizeof value, "%2d", GetScriptVariable(v.number));
  d.edits[kControlName] = Cp949ToUtf8(v.name);
  d.edits[kControlValue] = value;
}

void PressScriptVariables(int button) {
  ToolDialogState& d = g_toolDialogs;
  if (button == kButtonCancel) return CloseToolDialog();
  if (button != kScriptVariableChange || d.row < 0 || d.row >= static_cast<int>(d.variables.size())) return;
  std::string& typed = d.edits[kControlValue];
  // This edits the stored box itself, because EditNumber reads the text from there. In a box of
  // nothing but spaces no other character is found, so the whole text is erased.
  typed.erase(0, typed.find_first_not_of(' '));  // the box shows "%2d"
  int value = 0;
  if (!EditNumber(kControlValue, -9999999, 99999999, "Script 변수", value)) return;
  SetScriptVariable(d.variables[d.row].number, value);
  // Selecting the row again rewrites the box from the variable, so it shows what was stored, in
  // the usual "%2d" form.
  FillVariableList();
}

void OpenLoadMap() {
  PathBuffer folder;
  DataPath(folder, kDirMap, "");
  const std::string host = ResolvePath(folder);
  std::error_code error;
  // With the error argument, a folder that cannot be opened gives an empty range instead of an
  // exception. The loop then does nothing and the error is reported below.
  for (const auto& entry : std::filesystem::directory_iterator(host, error)) {
    const std::string name = entry.path().filename().string();
    // The size test keeps the pointer to the last four characters inside the name, and it also
    // leaves out a file called just ".map".
    if (entry.is_regular_file() && name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".map") == 0)
      g_toolDialogs.mapFiles.push_back(name);
  }
  // A directory is listed in no fixed order. Sorting keeps the row numbers stable for the same set
  // of files; the comparison is by bytes, so capitals come before small letters.
  std::sort(g_toolDialogs.mapFiles.begin(), g_toolDialogs.mapFiles.end());
  if (error) {
    // The file box cannot be shown without its folder.
    const std::string text = host + ": " + error.message();
    platform::MessageBox("File Box Error", text.c_str(), platform::Buttons::Ok, platform::Icon::Error);
    // OpenToolDialog marks the dialog as open before it runs this step, so closing it here takes
    // effect.
    CloseToolDialog();
  }
}

// The editor form of a map load: the picture, its colours and the
// dont-lines; the tiles are not burnt in and the rest of the map stays.
void PressLoadMap(int button) {
  ToolDialogState& d = g_toolDialogs;
  if (button == kButtonCancel) return CloseToolDialog();
  if (button != kButtonOk) return;
  // SelectMapFile stores a row without checking it, so the range is tested here. With no choice
  // the row is -1 and the name stays empty.
  const std::string name = d.row >= 0 && d.row < static_cast<int>(d.mapFiles.size()) ? d.mapFiles[d.row] : "";
  // A name as long as the buffer is refused too, since the terminator needs the last byte; this
  // way the copy below never cuts a name short.
  if (name.empty() || name.size() >= sizeof g_map.mapFileName) {
    platform::MessageBox("Wrong File Name", name.empty() ? "(no file chosen)" : name.c_str(), platform::Buttons::Ok,
                         platform::Icon::Information);
    return;
  }
  CloseToolDialog();
  std::snprintf(g_map.mapFileName, sizeof g_map.mapFileName, "%s", name.c_str());
  LoadMapFile(g_map.mapFileName);
  SetPaletteRange(0, kMapPaletteEntries - 1, g_palette.working);
  ReadDontLineFile(g_map.mapFileName);
  BuildDontLineGrid();
  g_settings.values.dontBoxEnable = 1;
  SetMenuCheck(kDontBoxCommand, false);
}
