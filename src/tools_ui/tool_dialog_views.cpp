/*
 * Draws the dialogs with Dear ImGui straight from g_toolDialogs, anew each frame. Typed text,
 * check marks and row selections go into that state at once, while a button only posts an answer
 * with its control id to the platform's queue. The button's step thus runs later, when the queue
 * is taken, and finds the state as the user left it. Small helpers tie each widget to its control
 * id, one function per dialog lays them out, and a table finds the function for the open dialog.
 */
#include "tools_ui/tool_dialog_views.h"

#include <imgui.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "tools/tool_dialogs.h"

namespace {

// A click: the same answer an input script gives.
void Click(int button) { platform::PostDialogAnswer({g_toolDialogs.open, std::to_string(button), {}}); }

// Dear ImGui tells widgets apart by label and ID stack. Pushing the control id keeps two buttons
// with the same caption separate.
bool Button(int control, const char* label) {
  ImGui::PushID(control);
  const bool pressed = ImGui::Button(label);
  ImGui::PopID();
  if (pressed) Click(control);
  return pressed;
}

// Works on a copy of the stored text and writes it back only on a change. Text over 63 bytes is
// shown cut, but stays whole in the state until the user edits it.
void Edit(int control, const char* label, float width = 80.0f, bool readOnly = false) {
  char text[64];
  std::snprintf(text, sizeof text, "%s", g_toolDialogs.edits[control].c_str());
  ImGui::PushID(control);
  ImGui::SetNextItemWidth(width);
  if (ImGui::InputText(label, text, sizeof text, readOnly ? ImGuiInputTextFlags_ReadOnly : 0))
    g_toolDialogs.edits[control] = text;
  ImGui::PopID();
}

void Check(int control, const char* label) {
  // Looking the control up adds it as off when it is not there yet, so from the first drawing on,
  // SetField also treats it as a check box.
  bool on = g_toolDialogs.checks[control];
  ImGui::PushID(control);
  if (ImGui::Checkbox(label, &on)) g_toolDialogs.checks[control] = on;
  ImGui::PopID();
}

// A radio of a group: choosing it clears the others.
void Radio(int control, const char* label, std::initializer_list<int> group) {
  ImGui::PushID(control);
  // The group has to contain the chosen control itself, because this loop is also what turns it
  // on.
  if (ImGui::RadioButton(label, g_toolDialogs.checks[control]))
    for (int other : group) g_toolDialogs.checks[other] = other == control;
  ImGui::PopID();
}

// A list whose rows select through the tools; `activate` is the control a
// double click presses (0: none).
template <typename RowText>
void List(int rows, RowText text, int activate, float height) {
  // EndListBox may only be called after a BeginListBox that returned true, hence the early return.
  if (!ImGui::BeginListBox("##list", ImVec2(360, height))) return;
  for (int row = 0; row < rows; ++row) {
    // The row number serves as ID, so two rows with the same text can still be selected
    // separately.
    ImGui::PushID(row);
    // AllowDoubleClick makes the row report the second click of a double click as well. The first
    // click just selects; the second selects again and then presses `activate`, whose step finds
    // the row already set.
    if (ImGui::Selectable(text(row).c_str(), g_toolDialogs.row == row, ImGuiSelectableFlags_AllowDoubleClick)) {
      SelectDialogRow(row);
      if (activate && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) Click(activate);
    }
    ImGui::PopID();
  }
  ImGui::EndListBox();
}

void DirectionButtons() {
  static const char* kLabels[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  // The buttons are laid out by their captions "1" to "8".
  static const int kByCaption[8] = {1052, 1055, 1053, 1054, 1056, 1057, 1058, 1059};
  // The captions do not follow the control ids: "2" presses 1055 and "3" presses 1053.
  for (int i = 0; i < 8; ++i) {
    if (i) ImGui::SameLine();
    Button(kByCaption[i], kLabels[i]);
  }
}

void EventSetting() {
  static const char* kLabels[kEventSettingValues] = {"Map", "Event", "Door", "3", "4", "5", "6",
                                                     "7", "8", "9", "10", "11", "12"};
  // Three boxes to a line: a new line starts at 0, 3, 6, 9 and 12, so the thirteenth box stands
  // alone.
  for (int i = 0; i < kEventSettingValues; ++i) {
    if (i % 3) ImGui::SameLine();
    Edit(kEventSettingFirstBox + i, kLabels[i]);
  }
  Button(kButtonOk, "ReStart");
  ImGui::SameLine();
  Button(kButtonCancel, "Cancel");
}

void AnimationTest() {
  Edit(kControlName, "Character No");
  ImGui::SameLine();
  Button(kAnimationLoadChar, "Load Char");
  // The 36 action slots make nine lines of four. A slot is not a control id, so ActionButton
  // translates it at the click, and the slot number serves as the ID.
  for (int slot = 0; slot < 36; ++slot) {
    if (slot % 4) ImGui::SameLine();
    ImGui::PushID(slot);
    const bool pressed = ImGui::Button(ActionName(slot), ImVec2(120, 0));
    ImGui::PopID();
    if (pressed) Click(ActionButton(slot));
  }
  DirectionButtons();
  Button(kButtonCancel, "Cancel");
}

void AnimationNames() {
  const ToolDialogState& d = g_toolDialogs;
  // A double click on a row does the same as the "Animation" button below.
  List(static_cast<int>(d.animations.size()), [&](int row) { return d.animations[row].text; }, kAnimationStart, 220);
  Edit(kControlName, "sprno", 60, true);
  ImGui::SameLine();
  Edit(kAnimationActorCount, "##count", 60, true);
  Button(kAnimationPrev, "Prev");
  ImGui::SameLine();
  Button(kAnimationNext, "Next");
  ImGui::SameLine();
  Button(kAnimationStart, "Animation");
  DirectionButtons();
}

void ScriptVariables() {
  const ToolDialogState& d = g_toolDialogs;
  // The row texts are built anew each frame, so the list follows the variables while they change;
  // the value box below is refreshed only by a selection or a change. The 0 means that a double
  // click just selects.
  List(static_cast<int>(d.variables.size()), [&](int row) { return VariableRow(d.variables[row]); }, 0, 260);
  Edit(kControlName, "##name", 160, true);
  ImGui::SameLine();
  Edit(kControlValue, "##value");
  ImGui::SameLine();
  Button(kScriptVariableChange, "수정");
  ImGui::SameLine();
  Button(kScriptVariableOk, "OK");
}

void LoadMap() {
  const ToolDialogState& d = g_toolDialogs;
  ImGui::TextUnformatted("Map File (*.Map)");
  List(static_cast<int>(d.mapFiles.size()), [&](int row) { return d.mapFiles[row]; }, kButtonOk, 220);
  Button(kButtonOk, "Open");
  ImGui::SameLine();
  Button(kButtonCancel, "Cancel");
}

// Ties a dialog number to its window title and drawing function.
struct DialogView {
  int dialog;
  const char* title;
  void (*draw)();
};

// The settings dialog is missing here on purpose: it fills its own window and is drawn by
// DrawSettingsDialog.
constexpr DialogView kViews[] = {
    {kDialogLoadMap, "Load Map", LoadMap},
    {kDialogEventSetting, "Event Setting", EventSetting},
    {kDialogAnimationTest, "Animation", AnimationTest},
    {kDialogAnimationNames, "Character Animation", AnimationNames},
    {kDialogScriptVariables, "현재 Script 변수를 보여줍니다", ScriptVariables},
};

}  // namespace

void DrawSettingsDialog() {
  const ImGuiViewport* screen = ImGui::GetMainViewport();
  // Position and size are set every frame without a condition, so the dialog keeps filling the
  // window when that is resized.
  ImGui::SetNextWindowPos(screen->Pos);
  ImGui::SetNextWindowSize(screen->Size);
  ImGui::Begin("Settings", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  Button(kSettingsGameStart, "Game Start");
  ImGui::SameLine();
  Button(kButtonCancel, "Cancel");
  ImGui::Separator();
  Radio(kSettingsWindowMode, "Window Mode", {kSettingsWindowMode, kSettingsDirectX});
  ImGui::SameLine();
  Radio(kSettingsDirectX, "Direct-X Mode", {kSettingsWindowMode, kSettingsDirectX});
  // The bare numbers 1000 to 1009 are the control ids listed in kCheckOfSetting in the settings
  // dialog's code. The two must agree, or a box would show and change the wrong setting.
  Check(1003, "Sound On/Off");
  ImGui::SameLine();
  Check(1004, "Effect On/ Off");
  ImGui::Separator();
  Check(1001, "주인공은 무적");
  Check(1002, "비주얼을 안봄");
  Check(1005, "Data를 CD에서 읽음");
  Check(1006, "Compile된 Script를 이용한다.");
  Check(1007, "DontBox Enable");
  Check(1008, "적을 한방에 죽인다");
  Check(1009, "GAME 제작 모드");
  Check(1000, "Key를 녹음한다");
  Edit(kSettingsMapNumber, "맵 :");
  ImGui::SameLine();
  Edit(kSettingsEventNumber, "Event:");
  ImGui::Separator();
  ImGui::TextUnformatted("이벤트 변수");
  static const char* kSections[4] = {"이벤트 단락1(    0 - 199  )", "이벤트 단락2( 200 - 399 )",
                                     "이벤트 단락3( 400 - 599 )", "이벤트 단락4( 600 - 799 )"};
  // Each radio is given the whole group, so choosing one clears the other three. The third, 1056,
  // stands for section 3.
  for (int r = 0; r < 4; ++r)
    Radio(kSettingsFirstSection + r, kSections[r],
          {kSettingsFirstSection, kSettingsFirstSection + 1, kSettingsFirstSection + 2, kSettingsFirstSection + 3});
  ImGui::Separator();
  ImGui::TextUnformatted("Static");
  Radio(kSettingsNotePad, "NotePad", {kSettingsNotePad, kSettingsUltraEditor});
  ImGui::SameLine();
  Radio(kSettingsUltraEditor, "Ultra Editor", {kSettingsNotePad, kSettingsUltraEditor});
  ImGui::End();
}

// At most one view matches, and with no dialog open none does. The position applies only when the
// window appears, so the user can drag it away.
void DrawOpenDialog() {
  for (const DialogView& view : kViews) {
    if (view.dialog != g_toolDialogs.open) continue;
    bool keep = true;
    ImGui::SetNextWindowPos(ImVec2(40, 60), ImGuiCond_Appearing);
    ImGui::Begin(view.title, &keep, ImGuiWindowFlags_AlwaysAutoResize);
    view.draw();
    ImGui::End();
    // The title bar's close box clears `keep`. It is posted as Cancel, so the dialog closes
    // through its own button step, as with the button.
    if (!keep) Click(kButtonCancel);
  }
}
