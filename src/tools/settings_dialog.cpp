// The start-up settings dialog: every setting with its control, and "Game
// Start", which takes them and writes "INIT.txt" in game-making mode.
#include "common/settings.h"
#include "common/variables.h"
#include "tools/dialog_steps.h"
#include "tools/tool_dialogs.h"

namespace {

// The check boxes in the order of the settings they show (-1: not a check box).
constexpr int kCheckOfSetting[kSettingCount] = {-1,   1001, 1002, 1003, 1004, 1005, 1006, 1007,
                                                -1,   1009, -1,   -1,   1008, -1,   1000};
constexpr int kSectionRadios = 4;

}  // namespace

// Fills the controls from the loaded settings. Any windowMode other than 0 selects the window
// radio, so exactly one of the two mode radios is on.
void OpenSettings() {
  LoadSettings();
  Settings& s = g_settings.values;
  ToolDialogState& d = g_toolDialogs;
  d.checks[kSettingsWindowMode] = s.windowMode != 0;
  d.checks[kSettingsDirectX] = s.windowMode == 0;
  // The table turns a setting's index into its check box: setting 1 is control 1001, setting 12 is
  // control 1008. Entries of -1 have other controls and are handled by hand.
  for (int i = 0; i < kSettingCount; ++i)
    if (kCheckOfSetting[i] >= 0) d.checks[kCheckOfSetting[i]] = SettingAt(s, i) != 0;
  d.edits[kSettingsMapNumber] = std::to_string(s.mapNumber);
  d.edits[kSettingsEventNumber] = std::to_string(s.eventNumber);
  // Sections count from 1 and the radios from 0, so section 2 turns on control 1055.
  for (int r = 0; r < kSectionRadios; ++r) d.checks[kSettingsFirstSection + r] = s.eventSection == r + 1;
  d.checks[kSettingsNotePad] = s.scriptEditor == 0;
  d.checks[kSettingsUltraEditor] = s.scriptEditor == 1;
}

// Both numbers are checked before any setting is written, so a refused Game Start changes no
// setting. Cancel closes without saving and sets the `cancelled` flag, which Game Start clears.
void PressSettings(int button) {
  ToolDialogState& d = g_toolDialogs;
  if (button == kButtonCancel) {
    CloseToolDialog();
    g_settings.cancelled = 1;
    return;
  }
  if (button != kSettingsGameStart) return;
  int map = 0, event = 0;
  if (!EditNumber(kSettingsMapNumber, 0, kMostMapNumber, "맵", map) ||
      !EditNumber(kSettingsEventNumber, 0, kMostPhase, "Event", event))
    return;  // refused: the dialog stays open
  Settings& s = g_settings.values;
  s.windowMode = d.checks[kSettingsWindowMode] ? 1 : 0;
  for (int i = 0; i < kSettingCount; ++i)
    if (kCheckOfSetting[i] >= 0) SettingAt(s, i) = d.checks[kCheckOfSetting[i]] ? 1 : 0;
  s.mapNumber = map;
  s.eventNumber = event;
  SetScriptVariable(kVarPhaseBase + map, event);
  // If no radio of the group is on, the section keeps the value it had; the editor choice below
  // works the same way.
  for (int r = 0; r < kSectionRadios; ++r)
    if (d.checks[kSettingsFirstSection + r]) s.eventSection = r + 1;
  if (d.checks[kSettingsNotePad]) s.scriptEditor = 0;
  if (d.checks[kSettingsUltraEditor]) s.scriptEditor = 1;
  SaveSettings();
  g_settings.cancelled = 0;
  g_settings.activeDisplayMode = s.windowMode == 1 ? 1 : 0;
  CloseToolDialog();
}

// Runs its own loop of frames and messages until some button step closes the dialog.
void RunSettingsDialog() {
  OpenToolDialog(kDialogSettings);
  while (g_toolDialogs.open == kDialogSettings) {
    const bool shown = platform::ShowToolsFrame();
    platform::Message m;
    while (platform::PeekMessage(m)) {
      if (m.kind == platform::MessageKind::DialogAnswer) AnswerDialogs();
      // When an answer has already closed the dialog, this press finds no open dialog and does
      // nothing.
      if (m.kind == platform::MessageKind::Close || m.kind == platform::MessageKind::Quit)
        PressDialogButton(kButtonCancel);
    }
    // Nobody can answer later: confirmed as it stands, or cancelled when refused.
    if (!shown && g_toolDialogs.open == kDialogSettings) PressDialogButton(kSettingsGameStart);
    // EditNumber may have refused Game Start. Without this second press the dialog would stay open
    // and the loop would never end when no frame can be shown.
    if (!shown && g_toolDialogs.open == kDialogSettings) PressDialogButton(kButtonCancel);
  }
  platform::CloseToolsWindow();
}
