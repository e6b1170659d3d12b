#pragma once
// The game-making tools' dialogs as plain data: the controls of the dialog
// that is open, the opening step of each dialog and what each button does.
// The tools' UI draws the controls and posts a click as a dialog answer; an
// input script posts the same answers, so a test runs exactly what a click
// runs. Texts are UTF-8 except where a field says otherwise.
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

constexpr int kDialogSettings = 101;
constexpr int kDialogLoadMap = 102;
constexpr int kDialogEventSetting = 105;
constexpr int kDialogAnimationTest = 106;
constexpr int kDialogAnimationNames = 107;
constexpr int kDialogScriptVariables = 110;

// Controls shared by several dialogs.
constexpr int kButtonOk = 1;  // also "ReStart" (105) and "Open" (102)
constexpr int kButtonCancel = 2;
constexpr int kControlList = 1042;
constexpr int kControlName = 1010;
constexpr int kControlValue = 1011;

// The settings dialog's controls that are not setting check boxes.
constexpr int kSettingsGameStart = 1011;
constexpr int kSettingsWindowMode = 1013;
constexpr int kSettingsDirectX = 1014;
constexpr int kSettingsMapNumber = 1010;
constexpr int kSettingsEventNumber = 1012;
constexpr int kSettingsFirstSection = 1054;  // 1054..1057: sections 1 to 4
constexpr int kSettingsNotePad = 1058;
constexpr int kSettingsUltraEditor = 1059;

// The numbers a map file ("m%03d.map") and a bundle ("BN%03d%03d.All") can carry.
constexpr int kMostMapNumber = 999;
constexpr int kMostPhase = 999;

// Event Setting: boxes 1010..1022 hold values 0..12 of "N-EventSet.TXT".
constexpr int kEventSettingFirstBox = 1010;
constexpr int kEventSettingValues = 13;
constexpr int kEventSettingSaved = 12;
constexpr const char* kEventSettingFile = "N-EventSet.TXT";

// Animation test (106) and names (107).
constexpr int kAnimationLoadChar = 1041;
constexpr int kAnimationPrev = 1011;
constexpr int kAnimationNext = 1012;
constexpr int kAnimationStart = 1051;
constexpr int kAnimationActorCount = 1013;
constexpr int kScriptVariableChange = 1012;  // "수정"
constexpr int kScriptVariableOk = 1053;

// A script variable named in the compiler's declarations file.
struct VariableName {
  std::string name;  // CP949, as the file has it
  int number;
};

// A row of the animation names list: an action of the actor and its animation.
struct AnimationRow {
  std::string text;  // "%2d-%s"
  int code;
};

struct ToolDialogState {
  int open = 0;  // the dialog on screen, 0 none
  // Edit boxes by control id, as typed; check boxes and radios by control id.
  std::map<int, std::string> edits;
  std::map<int, bool> checks;
  int row = -1;  // the list's selected row, -1 none
  std::vector<std::string> mapFiles;      // 102: the map folder's "*.Map" files
  std::vector<VariableName> variables;    // 110
  std::vector<AnimationRow> animations;   // 107
  // Kept between openings.
  int selectedActor = 0;   // 107
  int animationRow = -1;   // 107's last selection
  int loadedCharacter = 0; // 106: the number last loaded with "Load Char"
};
extern ToolDialogState g_toolDialogs;

void ResetToolDialogs();

// Runs the dialog's opening step and makes it the open one; false for a
// number that is no dialog.
bool OpenToolDialog(int dialog);
void CloseToolDialog();
// Opens the dialog the last menu command asked for, if any.
void OpenRequestedDialog();
// The open dialog's button `button` (a control id), as if clicked.
void PressDialogButton(int button);
// Selects row `row` of the open dialog's list.
void SelectDialogRow(int row);

// Every answer waiting in the platform's queue, in order. An answer to a
// menu dialog that is not open opens it first, as its menu command would
// (game-making mode only); any other answer to a dialog that is not open is
// said on stderr and dropped.
void AnswerDialogs();
void AnswerDialog(const platform::DialogAnswer& answer);

// The settings dialog before the game's window: shown until Game Start or
// Cancel. Without a UI (headless) the answers the input script gives at its
// start are taken, and a dialog still open is confirmed as it stands.
void RunSettingsDialog();

// The names of the action buttons of dialog 106 (action slots 0..35), UTF-8.
const char* ActionName(int slot);
// The control of action slot `slot`: 1011..1039 for 0..28, 1043..1049 for 29..35.
int ActionButton(int slot);
// The direction buttons 1052..1059 in direction order 0..7.
int DirectionButton(int dir);

// Script variable names from the declarations file's text: the lines after
// the first one starting "variable", "%s %d" each, up to a name starting
// "end". Lines that do not read, or name a number outside the variables, are
// skipped.
std::vector<VariableName> ReadVariableNames(const std::string& text);
// The list row of a variable: "%10s %3d" (name in UTF-8).
std::string VariableRow(const VariableName& v);
// Up to 13 "%d" values; values not read stay 0.
void ReadEventSettingText(const std::string& text, int (&values)[kEventSettingValues]);
