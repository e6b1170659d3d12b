/*
 * Keeps the state of the one open dialog and routes every action on it through a table of open,
 * press and select steps. Opening clears the state, marks the dialog as open and runs its step,
 * which fills the controls. An answer from the platform's queue then sets fields in that same
 * state and presses a button, whose step reads them back. All of it works on g_toolDialogs, and
 * its `open` number decides which steps run, so an action with no dialog open has no effect.
 */
#include "tools/tool_dialogs.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>

#include "common/command_line.h"
#include "common/fatal.h"
#include "common/frame_loop.h"
#include "common/korean.h"
#include "common/settings.h"
#include "script/wait.h"
#include "tools/dialog_steps.h"
#include "tools/editor_menu.h"

ToolDialogState g_toolDialogs;

namespace {

// One row of the dispatch table. `open` fills a freshly cleared state, `press` gets a control id,
// and `select` gets a list row.
struct DialogSteps {
  int dialog;
  void (*open)();
  void (*press)(int button);
  void (*select)(int row);  // null: no list
};

void SelectMapFile(int row) { g_toolDialogs.row = row; }

constexpr DialogSteps kDialogs[] = {
    {kDialogSettings, OpenSettings, PressSettings, nullptr},
    {kDialogLoadMap, OpenLoadMap, PressLoadMap, SelectMapFile},
    {kDialogEventSetting, OpenEventSetting, PressEventSetting, nullptr},
    {kDialogAnimationTest, OpenAnimationTest, PressAnimationTest, nullptr},
    {kDialogAnimationNames, OpenAnimationNames, PressAnimationNames, SelectAnimationRow},
    {kDialogScriptVariables, OpenScriptVariables, PressScriptVariables, SelectScriptVariable},
};

// Gives null for 0 and for unknown numbers, which is what turns presses and selections into no-ops
// while nothing is open.
const DialogSteps* StepsOf(int dialog) {
  for (const DialogSteps& d : kDialogs)
    if (d.dialog == dialog) return &d;
  return nullptr;
}

// Buttons an input script may name instead of giving their control id.
struct ButtonName {
  int dialog;  // 0: every dialog
  const char* name;
  int button;
};
constexpr ButtonName kButtonNames[] = {
    {0, "ok", kButtonOk},
    {0, "cancel", kButtonCancel},
    {kDialogEventSetting, "restart", kButtonOk},
    {kDialogLoadMap, "open", kButtonOk},
    {kDialogSettings, "gamestart", kSettingsGameStart},
    {kDialogAnimationTest, "loadchar", kAnimationLoadChar},
    {kDialogAnimationNames, "prev", kAnimationPrev},
    {kDialogAnimationNames, "next", kAnimationNext},
    {kDialogAnimationNames, "animation", kAnimationStart},
    {kDialogScriptVariables, "change", kScriptVariableChange},
    {kDialogScriptVariables, "ok", kScriptVariableOk},
};

// A number from 1 to 65535 is taken as a control id without asking whether the dialog has it;
// anything else is looked up by name, ignoring case. In Script Variables "ok" matches the general
// entry first and then its own, so the result is kScriptVariableOk. No match gives -1.
int ButtonOf(int dialog, const std::string& word) {
  int number = 0;
  if (ParseNumber(word, 1, 65535, number)) return number;
  int found = -1;
  for (const ButtonName& b : kButtonNames)
    if ((b.dialog == 0 || b.dialog == dialog) && strcasecmp(b.name, word.c_str()) == 0) found = b.button;
  return found;  // the dialog's own name wins: it comes later in the table
}

void Complain(const platform::DialogAnswer& a, const std::string& why) {
  std::fprintf(stderr, "dalmuri: dialog %d answer '%s': %s\n", a.dialog, a.button.c_str(), why.c_str());
}

// A field of an answer: the list (by row, or by a variable's name in 110's
// name box), the chosen map file of 102, a check box or radio by control id,
// else an edit box.
bool SetField(const std::string& field, const std::string& value) {
  // The order of the tests matters: the special fields come first, and a control that is no list,
  // name or check box ends up as edit text.
  ToolDialogState& d = g_toolDialogs;
  if (d.open == kDialogLoadMap && field == "file") {
    for (size_t i = 0; i < d.mapFiles.size(); ++i)
      if (strcasecmp(d.mapFiles[i].c_str(), value.c_str()) == 0) {
        SelectDialogRow(static_cast<int>(i));
        return true;
      }
    return false;
  }
  int control = 0;
  if (!ParseNumber(field, 1, 65535, control)) return false;
  if (control == kControlList) {
    int row = 0;
    if (!ParseNumber(value, 0, 1 << 20, row)) return false;
    SelectDialogRow(row);
    // A select step that refuses the row leaves d.row alone, and a dialog without a list has no
    // such step, so the comparison shows whether the selection took place.
    return d.row == row;
  }
  if (d.open == kDialogScriptVariables && control == kControlName) {
    // The list holds its names in CP949 as the file has them, while answers come in UTF-8, so the
    // value is converted before comparing.
    const std::string name = Utf8ToCp949(value);
    for (size_t i = 0; i < d.variables.size(); ++i)
      if (d.variables[i].name == name) {
        SelectDialogRow(static_cast<int>(i));
        return true;
      }
    return false;
  }
  // A control counts as a check box when it has an entry in `checks`. An opening step therefore
  // has to enter its boxes, even those that are off, or an answer's 0 or 1 would land in `edits`.
  if (d.checks.count(control)) {
    int on = 0;
    if (!ParseNumber(value, 0, 1, on)) return false;
    d.checks[control] = on != 0;
    return true;
  }
  d.edits[control] = value;
  return true;
}

bool IsMenuDialog(int dialog) { return StepsOf(dialog) && dialog != kDialogSettings; }

}  // namespace

void ResetToolDialogs() { g_toolDialogs = {}; }

// Replaces whatever dialog was open, without pressing its Cancel. Only the three fields copied
// back outlive the reset. The result tells that the number is known, not that the dialog is still
// open, since an opening step may close it again.
bool OpenToolDialog(int dialog) {
  const DialogSteps* steps = StepsOf(dialog);
  if (!steps) return false;
  const ToolDialogState kept = g_toolDialogs;
  g_toolDialogs = {};
  g_toolDialogs.selectedActor = kept.selectedActor;
  g_toolDialogs.animationRow = kept.animationRow;
  g_toolDialogs.loadedCharacter = kept.loadedCharacter;
  g_toolDialogs.open = dialog;
  steps->open();
  return true;
}

void CloseToolDialog() { g_toolDialogs.open = 0; }

void OpenRequestedDialog() {
  const int request = g_editorMenu.dialogRequest;
  // Cleared before the dialog opens, so one menu command opens it once.
  g_editorMenu.dialogRequest = 0;
  if (request) OpenToolDialog(request);
}

void PressDialogButton(int button) {
  if (const DialogSteps* steps = StepsOf(g_toolDialogs.open)) steps->press(button);
}

void SelectDialogRow(int row) {
  const DialogSteps* steps = StepsOf(g_toolDialogs.open);
  if (steps && steps->select) steps->select(row);
}

// Opens a dialog the menu has asked for first, so an answer that follows the command directly
// finds it open. The fields are set before the button is pressed because the button's step reads
// them, and a field that does not fit means no press.
void AnswerDialog(const platform::DialogAnswer& a) {
  OpenRequestedDialog();
  if (g_toolDialogs.open != a.dialog) {
    if (!IsMenuDialog(a.dialog) || !g_settings.values.gameMakingMode) {
      Complain(a, g_toolDialogs.open ? "dialog " + std::to_string(g_toolDialogs.open) + " is the one open; ignored"
                                     : "no dialog is open; ignored");
      return;
    }
    OpenToolDialog(a.dialog);
  }
  const int button = ButtonOf(a.dialog, a.button);
  if (button < 0) return Complain(a, "no such button; ignored");
  for (const auto& [field, value] : a.fields)
    if (!SetField(field, value)) return Complain(a, "the field " + field + "=" + value + " does not fit the dialog; ignored");
  PressDialogButton(button);
}

void AnswerDialogs() {
  platform::DialogAnswer a;
  while (platform::TakeDialogAnswer(a)) AnswerDialog(a);
}

bool EditNumber(int control, int min, int max, const char* what, int& out) {
  // The game reads at most 8 characters of a box.
  const std::string text = g_toolDialogs.edits[control].substr(0, 8);
  if (ParseNumber(text, min, max, out)) return true;
  ToolMessage(std::string(what) + ": '" + text + "' is not a number from " + std::to_string(min) + " to " +
              std::to_string(max) + ".");
  return false;
}

// The text goes in as an argument of "%s", so a percent sign in a path or in typed text is not
// taken as a format.
void ToolMessage(const std::string& text) { InfoBox("%s", Utf8ToCp949(text).c_str()); }

void ShowChange() {
  if (g_loop.gameState == kStatePlay) RunWaitFrame();
}
