// The game-making menu's commands: switching between play and the editors,
// reloading the running map, the script variables, the text editor and
// the announcement boxes of the map-object tools.
#include "tools/editor_command.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "actors/map_steps.h"
#include "common/bytes.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/format.h"
#include "common/frame_loop.h"
#include "common/korean.h"
#include "common/paths.h"
#include "common/settings.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/map.h"
#include "platform/platform.h"
#include "script/load_map.h"
#include "script/runtime.h"
#include "tools/editor.h"
#include "tools/editor_menu.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLoadMapDialog = 102;
constexpr int kEventSettingDialog = 105;
constexpr int kAnimationDialog = 106;
constexpr int kAnimationNamesDialog = 107;
constexpr int kVariablesDialog = 110;
// Four bytes for each of the 900 variables, 3600 in all.
constexpr size_t kVariablesFileSize = 4 * kVariableCount;

bool YesNo(const char* title, const std::string& text) {
  return platform::MessageBox(title, text.c_str(), platform::Buttons::YesNo, platform::Icon::Information);
}

// Only the placements are dropped. The event boxes stay in memory, since ReadEditorPot refills
// just the tables marked kNotLoaded.
void SwitchTo(int32_t state) {
  // Leaving the character editor for play drops its unsaved table: the next
  // visit reads the file again.
  if (state == kStatePlay && g_loop.gameState == kStateEditCharacters) g_editor.placementCount = kNotLoaded;
  g_loop.gameState = state;
}

// One row ties a menu command to the game state it enters and the check marks it changes. A row
// that names a single item leaves the other slot 0, which SetMenuCheck ignores as outside the
// command range.
struct StateCommand {
  int command;
  int32_t state;
  int check[2];    // items checked, 0 none
  int uncheck[2];  // items unchecked
};

constexpr StateCommand kStateCommands[] = {
    {40022, kStateEditMapObjects, {40022}, {40023}},
    {40023, kStatePlay, {40023}, {40022}},
    {40011, kStateEditEventBoxes, {40011}, {40012, 40013}},
    {40012, kStateEditCharacters, {40012}, {40013}},
    {40013, kStatePlay, {40013}, {40012}},
};

// True means the command belongs to the table, even when the switch was refused, so EditorCommand
// looks no further. False passes it on to the other commands.
bool SwitchState(int command) {
  for (const StateCommand& c : kStateCommands) {
    if (c.command != command) continue;
    // Never from the title or a screen, where no map is running.
    if (!IsMapState(g_loop.gameState)) return true;
    SwitchTo(c.state);
    for (int item : c.check) SetMenuCheck(item, true);
    for (int item : c.uncheck) SetMenuCheck(item, false);
    return true;
  }
  return false;
}

// A failed start is reported on stderr only; the caller gets no result and the game goes on.
void OpenInTextEditor(const char* path) {
  if (!platform::OpenInTextEditor(ResolvePath(path), g_settings.values.scriptEditor == 1))
    std::fprintf(stderr, "'%s': no text editor could be started\n", path);
}

void OpenBundleFile() {
  PathBuffer path;
  // The phase is worked out at the moment of the call, so the bundle opened is that of the map's
  // present phase.
  BundlePath(path, g_map.mapNumber, MapPhase(g_map.mapNumber));
  OpenInTextEditor(path);
}

void OpenScriptFile() {
  PathBuffer path;
  LocalPath(path, ".\\SCRIPT\\", g_script.currentScriptName);
  OpenInTextEditor(path);
}

// The map's objects are the ones the box lists.
void AnnounceMapObjects() {
  // The paragraph is made once and then added again for each object: two objects show it three
  // times. The answer to the box is not used.
  const std::string one =
      Format("Map Obj를 Pot와 Script에 넣습니다.\n Map:%d [Obj:%d개]\n\n", g_map.mapNumber, g_map.objectCount);
  std::string text = one;
  for (int i = 0; i < g_map.objectCount; ++i) text += one;
  YesNo("Map Object추가", text);
}

// Each question appears only after a Yes to the one before it, and a No ends the chain. Nothing
// beyond the boxes happens here.
void AnnouncePotRefresh() {
  constexpr const char* kAsks[] = {"현재 디렉토리의 Pot를 갱신합니다.", "정말로 갱신 할껀가요?",
                                   "디렉토리의 Pot, 백업은 받아놨습니까?",
                                   "삑소리 하나당 하나의 Map에 해당하는 Pot가 갱신된겁니다.\n 그럼 실행합니다."};
  for (const char* ask : kAsks)
    if (!YesNo("Pot 갱신", ask)) return;
}

void ToggleDontBoxes() {
  int32_t& flag = g_settings.values.dontBoxEnable;
  // Whatever nonzero value the setting held becomes 0, and 0 becomes 1; the check mark then
  // follows the setting.
  flag = flag ? 0 : 1;
  SetMenuCheck(40010, flag != 0);
}

void ToggleDebugOverlay() {
  g_input.editorToggle = g_input.editorToggle ? 0 : 1;
  SetMenuCheck(40015, g_input.editorToggle != 0);
}

}  // namespace

// The variables go back first, so that the map is loaded with the values it was entered with. The
// actors come last because they are set up from the placements of the map just loaded.
// EditorCommand does not call this itself: it raises reloadRequested and leaves the reload to the
// main loop.
void ReloadScript() {
  RestoreVariableSnapshot();
  LoadMap(g_map.mapNumber, g_map.entry, MapScript::FromScriptFolder);
  g_script.stopFlag = true;
  FlushKeys();
  InitActorsFromPlacements();
}

std::string ScriptVariablesPath() {
  const std::string name = g_script.currentScriptName;
  // The name is cut at its first dot, so "a.b.c" gives "a.sav". Without a dot the result is empty,
  // which AgreedVariablesPath treats as nothing to save or load.
  const size_t dot = name.find('.');
  if (dot == std::string::npos) return "";
  return (fs::path(UserFilePath("savescript")) / (name.substr(0, dot) + ".sav")).string();
}

namespace {

// The running script's ".sav" once the maker has said Yes to the file's
// name in quotes followed by `question`; "" in play, without a script name,
// or on No.
std::string AgreedVariablesPath(const char* title, const char* question) {
  const std::string path = ScriptVariablesPath();
  if (!g_settings.values.gameMakingMode || path.empty()) return "";
  // Converted for the message box alone; the path returned keeps its own bytes.
  const std::string shown = Cp949ToUtf8(fs::path(path).filename().string());
  return YesNo(title, "'" + shown + "'" + question) ? path : "";
}

}  // namespace

// All values are gathered in memory and the file is replaced in one go, so a failed write does not
// leave half a table. An error in making the folder is not looked at here, as the write that
// follows then fails and reports it.
void SaveScriptVariables() {
  const std::string path = AgreedVariablesPath("Script 변수 저장", "를 저장합니다");
  if (path.empty()) return;
  ByteWriter out;
  for (int32_t value : g_variables.values) out.I32(value);
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::string error;
  if (!platform::ReplaceFileWhole(path, out.Data(), error)) std::fprintf(stderr, "%s\n", error.c_str());
}

void LoadScriptVariables() {
  const std::string path = AgreedVariablesPath("Script 변수 로드", "를 불러옵니다. ");
  if (path.empty()) return;
  std::vector<uint8_t> bytes;
  if (!ReadHostFile(path, bytes)) return;  // nothing saved yet
  // The size is tested before the first variable is touched: a file of 3596 bytes is refused whole
  // rather than loaded in part.
  if (bytes.size() != kVariablesFileSize) {
    InfoBox("%s: %zu bytes, not the %zu of 900 script variables; nothing is loaded", path.c_str(), bytes.size(),
            kVariablesFileSize);
    return;
  }
  // Variable i lies at byte 4 * i, so variable 10 is read from offset 40, in the order
  // SaveScriptVariables wrote them.
  for (int i = 0; i < kVariableCount; ++i) g_variables.values[i] = LoadI32(bytes.data() + 4 * i);
}

// Outside game-making mode every command is dropped. State commands are tried first and end the
// call when they match; the switch handles the rest.
void EditorCommand(int command) {
  if (!g_settings.values.gameMakingMode || SwitchState(command)) return;
  switch (command) {
    case 40008: g_editorMenu.dialogRequest = kLoadMapDialog; break;
    case 40019: OpenBundleFile(); break;
    case 40001: OpenScriptFile(); break;
    // An assignment, not a one-way set: choosing this where no map is running also clears a
    // request still waiting.
    case 40007: g_editorMenu.reloadRequested = IsMapState(g_loop.gameState); break;
    case 40016: SaveScriptVariables(); break;
    case 40017: LoadScriptVariables(); break;
    case 40003: platform::PostQuit(0); break;
    case 40002: g_editorMenu.dialogRequest = kEventSettingDialog; break;
    case 40018: g_editorMenu.dialogRequest = kVariablesDialog; break;
    case 40009: g_editorMenu.dialogRequest = kAnimationDialog; break;
    case 40014: g_editorMenu.dialogRequest = kAnimationNamesDialog; break;
    case 40020: AnnounceMapObjects(); break;
    case 40024: YesNo("맵 오브젝트 삽입", "현재 Pot와 Script에 \n    MapObject를 넣는다."); break;
    case 40025: AnnouncePotRefresh(); break;
    case 40010: ToggleDontBoxes(); break;
    case 40015: ToggleDebugOverlay(); break;
    default: break;  // "Play Wave" and unknown numbers do nothing
  }
}
