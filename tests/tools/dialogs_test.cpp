// The menu dialogs as plain code: what opening reads, what each button does,
// what is refused, and the answers an input script gives.
#include <gtest/gtest.h>

#include "actors/actors.h"
#include "common/korean.h"
#include "common/settings.h"
#include "common/variables.h"
#include "map/map.h"
#include "tools/editor_menu.h"
#include "tools/tool_dialogs.h"
#include "tools/tool_fixture.h"

namespace {

using DialogsTest = ToolFixture;

// Builds an answer as an input script would give it: the dialog's number, the button by caption or
// control id, and pairs of control and text that fill the dialog's fields.
platform::DialogAnswer Answer(int dialog, const std::string& button,
                              std::vector<std::pair<std::string, std::string>> fields = {}) {
  return {dialog, button, std::move(fields)};
}

TEST(EventSettingText, ReadsDecimalValuesAndLeavesTheRestZero) {
  struct Case {
    const char* text;
    std::vector<int> first;  // the values expected first; the rest are 0
  };
  const Case cases[] = {
      {"5\n400\n2\n", {5, 400, 2}},
      {"7 x 9\n", {7}},  // reading stops at garbage
      {"", {}},
      {"-3\n+4\n", {-3, 4}},
      {"1 2 3 4 5 6 7 8 9 10 11 12 13 14", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // the 13th is never read
      {"abc", {}},
  };
  for (const Case& c : cases) {
    int values[kEventSettingValues];
    // The array starts at 99 so that a value the reader fails to clear is not mistaken for a zero
    // it wrote.
    for (int& v : values) v = 99;
    ReadEventSettingText(c.text, values);
    for (int i = 0; i < kEventSettingValues; ++i)
      EXPECT_EQ(values[i], i < static_cast<int>(c.first.size()) ? c.first[i] : 0) << c.text << " value " << i;
  }
}

TEST_F(DialogsTest, EventSettingShowsTheFileOrZeros) {
  ASSERT_TRUE(OpenToolDialog(kDialogEventSetting));
  // No settings file has been written yet, so this first opening has nothing to read. The second
  // opening must pick up the new file, which shows that the boxes are filled afresh on opening.
  for (int i = 0; i < kEventSettingValues; ++i) EXPECT_EQ(g_toolDialogs.edits[kEventSettingFirstBox + i], "0");
  Write("N-EventSet.TXT", "3\n400\n1\n9\n");
  OpenToolDialog(kDialogEventSetting);
  EXPECT_EQ(g_toolDialogs.edits[1010], "3");
  EXPECT_EQ(g_toolDialogs.edits[1011], "400");
  EXPECT_EQ(g_toolDialogs.edits[1012], "1");
  EXPECT_EQ(g_toolDialogs.edits[1013], "9");
  // The edits are keyed by control id. Control 1022 lies twelve past 1010, well beyond the four
  // numbers in the file, so it keeps "0".
  EXPECT_EQ(g_toolDialogs.edits[1022], "0");
}

// A restart that cannot be done changes nothing: the dialog stays open, the
// map's phase and "N-EventSet.TXT" are as they were.
TEST_F(DialogsTest, EventSettingRefusesWhatCannotRestart) {
  struct Case {
    const char* map;
    const char* event;
    const char* door;
  };
  const Case cases[] = {
      {"1000", "1", "0"},  // past the map numbers
      {"5", "1000", "0"},  // past the phases
      {"abc", "1", "0"},
      {"5", "", "0"},
      {"5", "400", "x"},
      {"5", "400", "0"},  // no such map in this folder
  };
  // Outside game-making mode the answer could not open the dialog, and the refusals below would
  // not be reached.
  g_settings.values.gameMakingMode = 1;
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    // The fields name the boxes by control id: 1010 takes the map, 1011 the phase and 1012 the
    // door. The posted answer waits until AnswerDialogs takes it, opens the dialog, fills the
    // boxes and presses the button.
    platform::PostDialogAnswer(Answer(kDialogEventSetting, "ReStart", {{"1010", c.map}, {"1011", c.event}, {"1012", c.door}}));
    AnswerDialogs();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_toolDialogs.open, kDialogEventSetting) << c.map << " " << c.event;
    EXPECT_NE(said.find("[Information]"), std::string::npos) << c.map << " " << c.event;
    // Map 5 is the one named by the cases whose map number is valid. Its phase must still be 0
    // even where 400 was a valid phase and only the map itself could not be found.
    EXPECT_EQ(MapPhase(5), 0);
    EXPECT_FALSE(Exists("N-EventSet.TXT"));
  }
}

TEST(VariableNames, ReadsTheListBetweenVariableAndEnd) {
  const std::string text =
      "command Talk 3\n"
      "money 7\n"          // before the list: not a variable
      "variable\n"
      "money 0\n"
      "hp 12 extra\n"
      "broken\n"           // no number: skipped
      "far 900\n"          // past the variables: skipped
      "neg -1\n"
      "door 899\n"
      "endvariable\n"
      "after 5\n";
  const std::vector<VariableName> names = ReadVariableNames(text);
  // Of the lines between "variable" and "endvariable", three survive. The number must lie in 0 to
  // 899, so 899 is kept while 900 and -1 are dropped. Text after the number, as in "hp 12 extra",
  // does not matter.
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].name, "money");
  EXPECT_EQ(names[0].number, 0);
  EXPECT_EQ(names[1].name, "hp");
  EXPECT_EQ(names[1].number, 12);
  EXPECT_EQ(names[2].name, "door");
  EXPECT_EQ(names[2].number, 899);
  EXPECT_TRUE(ReadVariableNames("money 1\nhp 2\n").empty());  // no "variable" line
}

TEST_F(DialogsTest, ScriptVariableDialogChangesTheNamedVariable) {
  // The declarations are stored as CP949, while the answer below gives the name in UTF-8, so the
  // lookup has to match the two forms.
  Write("SCRIPT/Zs.Dat", Utf8ToCp949("variable\nmoney 0\n금액 305\nend\n"));
  g_settings.values.gameMakingMode = 1;
  // A starting value other than 0 makes sure that 77 replaces something.
  SetScriptVariable(305, 4);
  platform::PostDialogAnswer(Answer(kDialogScriptVariables, "change", {{"1010", "금액"}, {"1011", "77"}}));
  AnswerDialogs();
  EXPECT_EQ(GetScriptVariable(305), 77);
  EXPECT_EQ(GetScriptVariable(0), 0);
  ASSERT_EQ(g_toolDialogs.variables.size(), 2u);
  // The name given in the answer also selects its row: 금액 is the second declaration, so row 1.
  EXPECT_EQ(g_toolDialogs.row, 1);
  // Six spaces and the four columns of the name make ten, so the name is set against the right
  // edge of its column, with the value after it.
  EXPECT_EQ(VariableRow(g_toolDialogs.variables[1]), "      금액  77");
  EXPECT_EQ(g_toolDialogs.edits[kControlValue], "77");
  // Choosing a row shows its value as the box shows it.
  SelectDialogRow(0);
  EXPECT_EQ(g_toolDialogs.edits[kControlName], "money");
  // The value is padded to two places: 0 becomes " 0", while 77 above already fills them.
  EXPECT_EQ(g_toolDialogs.edits[kControlValue], " 0");
  // A value that is no number is refused.
  g_toolDialogs.edits[kControlValue] = "12ab";
  // The whole text has to be a number. "12ab" is not cut down to 12, and the variable keeps its 0.
  PressDialogButton(kScriptVariableChange);
  EXPECT_EQ(GetScriptVariable(0), 0);
}

TEST_F(DialogsTest, ScriptVariableDialogWithoutDeclarationsIsEmpty) {
  ASSERT_TRUE(OpenToolDialog(kDialogScriptVariables));
  EXPECT_TRUE(g_toolDialogs.variables.empty());
  g_toolDialogs.edits[kControlValue] = "5";
  // With no declarations there is no name to change. Every script variable is checked, since a
  // write to a wrong number would not show in the empty list.
  PressDialogButton(kScriptVariableChange);
  for (int n = 0; n < kVariableCount; ++n) ASSERT_EQ(GetScriptVariable(n), 0) << n;
  PressDialogButton(kButtonCancel);
  EXPECT_EQ(g_toolDialogs.open, 0);
}

// Outside game-making mode nothing opens a dialog; the settings dialog is
// never opened by an answer; a menu command's request opens its dialog.
TEST_F(DialogsTest, AnswersToDialogsThatAreNotOpen) {
  struct Case {
    int gameMaking;
    int dialog;
    bool opens;
  };
  const Case cases[] = {{0, kDialogScriptVariables, false}, {1, kDialogScriptVariables, true},
                        {1, kDialogSettings, false}, {1, 104, false}};
  for (const Case& c : cases) {
    // A dialog left open by the case before would change what this answer finds.
    ResetToolDialogs();
    g_settings.values.gameMakingMode = c.gameMaking;
    testing::internal::CaptureStderr();
    AnswerDialog(Answer(c.dialog, "OK"));
    const std::string said = testing::internal::GetCapturedStderr();
    // Refusal and message go together: an answer that opens its dialog prints nothing, and one
    // that is refused must say so on stderr.
    EXPECT_EQ(said.empty(), c.opens) << c.dialog << " " << said;
    EXPECT_EQ(g_toolDialogs.open, c.opens ? c.dialog : 0) << c.dialog;
  }
  g_settings.values.gameMakingMode = 0;
  // Game-making mode is off again here, yet the dialog opens, because the pending request from the
  // menu is enough. Opening uses the request up, so it goes back to 0.
  g_editorMenu.dialogRequest = kDialogEventSetting;
  AnswerDialog(Answer(kDialogEventSetting, "1013"));  // a box's id: no button, stays open
  EXPECT_EQ(g_toolDialogs.open, kDialogEventSetting);
  EXPECT_EQ(g_editorMenu.dialogRequest, 0);
  testing::internal::CaptureStderr();
  // A name that is neither a caption nor a control of the dialog is reported instead of being
  // ignored silently.
  AnswerDialog(Answer(kDialogEventSetting, "Jump"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no such button"), std::string::npos);
}

TEST_F(DialogsTest, AnimationTestTurnsAndLoadsTheHero) {
  Actor& hero = PlayerActor();
  OpenToolDialog(kDialogAnimationTest);
  EXPECT_EQ(g_toolDialogs.edits[kControlName], "0");
  // Button captions "1".."8" sit on these controls.
  const int buttons[8] = {1052, 1055, 1053, 1054, 1056, 1057, 1058, 1059};
  for (int dir = 0; dir < 8; ++dir) {
    PressDialogButton(buttons[dir]);
    EXPECT_EQ(hero.dir, dir) << buttons[dir];
    EXPECT_EQ(DirectionButton(dir), buttons[dir]);
  }
  g_toolDialogs.edits[kControlName] = "405";
  PressDialogButton(kAnimationLoadChar);
  // Loading changes the character in two places, the hero's first form and the map's placement 0,
  // and the two must agree.
  EXPECT_EQ(g_actors.heroForms[0].charId, 405);
  EXPECT_EQ(g_map.placements[0].charId, 405);
  // 550 is refused, so the hero's form stays at 405. The box on the next opening shows 405 as
  // well, not the refused text.
  g_toolDialogs.edits[kControlName] = "550";
  PressDialogButton(kAnimationLoadChar);
  EXPECT_EQ(g_actors.heroForms[0].charId, 405);
  OpenToolDialog(kDialogAnimationTest);
  EXPECT_EQ(g_toolDialogs.edits[kControlName], "405");  // kept between openings
}

TEST_F(DialogsTest, AnimationTestWithoutTheActionsAnimationSaysSo) {
  Actor& hero = PlayerActor();
  // An anim of -1 marks an action with no animation linked to it.
  for (ActionEntry& e : hero.actions) e.anim = -1;
  OpenToolDialog(kDialogAnimationTest);
  struct Case {
    int slot;
    int button;
  };
  // The buttons fall into two runs, and these slots test the ends where they meet. Up to slot 28
  // the control is the slot plus 1011 (28 gives 1039); from slot 29 it is the slot plus 1014 (29
  // gives 1043, 35 gives 1049).
  for (Case c : {Case{0, 1011}, Case{28, 1039}, Case{29, 1043}, Case{35, 1049}}) {
    EXPECT_EQ(ActionButton(c.slot), c.button);
    testing::internal::CaptureStderr();
    PressDialogButton(c.button);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("연결된 애니메이션이 없읍니다"), std::string::npos);
    EXPECT_EQ(g_toolDialogs.open, kDialogAnimationTest);
  }
}

TEST_F(DialogsTest, AnimationNamesListTheActorsActionsAndWrap) {
  g_map.mapActorCount = 3;
  for (int slot = 0; slot < 3; ++slot) {
    for (ActionEntry& e : g_actors.actors[slot].actions) e.anim = -1;
    // Different character numbers make it visible in the name box which actor is selected.
    g_actors.actors[slot].charId = static_cast<int16_t>(400 + slot);
  }
  g_actors.actors[1].actions[2].anim = 7;   // walk
  g_actors.actors[1].actions[29].anim = 30; // event 11
  OpenToolDialog(kDialogAnimationNames);
  EXPECT_TRUE(g_toolDialogs.animations.empty());
  // The count box shows the selected actor and then the number of actors on the map, padded to two
  // places each.
  EXPECT_EQ(g_toolDialogs.edits[kAnimationActorCount], " 0/ 3");
  PressDialogButton(kAnimationNext);
  // Actions with an anim of -1 are left out, so actor 1 lists two rows. A row starts with the
  // animation's number, not the slot: slot 29 with animation 30 reads "30-이벤트 11".
  ASSERT_EQ(g_toolDialogs.animations.size(), 2u);
  EXPECT_EQ(g_toolDialogs.animations[0].text, " 7-걷 기");
  EXPECT_EQ(g_toolDialogs.animations[1].text, "30-이벤트 11");
  EXPECT_EQ(g_toolDialogs.edits[kControlName], "401");
  PressDialogButton(kAnimationPrev);
  PressDialogButton(kAnimationPrev);
  // From actor 1, the first step back reaches 0 and the second wraps to 2, the last of three. One
  // step forward from there wraps to 0.
  EXPECT_EQ(g_toolDialogs.selectedActor, 2);  // wrapped
  PressDialogButton(kAnimationNext);
  EXPECT_EQ(g_toolDialogs.selectedActor, 0);
  // The selected actor and row are kept between openings.
  PressDialogButton(kAnimationNext);
  SelectDialogRow(1);
  OpenToolDialog(kDialogAnimationNames);
  EXPECT_EQ(g_toolDialogs.selectedActor, 1);
  EXPECT_EQ(g_toolDialogs.row, 1);
}

TEST_F(DialogsTest, LoadMapWithoutItsFolderSaysSo) {
  testing::internal::CaptureStderr();
  // The call returns true although no dialog is open afterwards. Code that needs to know whether
  // it is open has to look at g_toolDialogs.open.
  EXPECT_TRUE(OpenToolDialog(kDialogLoadMap));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[File Box Error]"), std::string::npos);
  EXPECT_EQ(g_toolDialogs.open, 0);
}

TEST_F(DialogsTest, LoadMapListsTheMapFolderAndRefusesNoChoice) {
  Write("MAP/m002.map", "x");
  Write("MAP/M001.MAP", "x");
  Write("MAP/notes.txt", "x");
  g_settings.values.gameMakingMode = 1;
  testing::internal::CaptureStderr();
  // The dialog is opened by this answer and "Open" is pressed with no file chosen. The refusal
  // leaves it open, with the list available to the next answer.
  AnswerDialog(Answer(kDialogLoadMap, "Open"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[Wrong File Name]"), std::string::npos);
  // The extension is matched without regard to case and notes.txt is left out. The names come out
  // sorted, although m002.map was written first.
  ASSERT_EQ(g_toolDialogs.mapFiles, (std::vector<std::string>{"M001.MAP", "m002.map"}));
  EXPECT_EQ(g_toolDialogs.open, kDialogLoadMap);
  testing::internal::CaptureStderr();
  // m009.map is not in the list, so the field is refused. The dialog stays open here too.
  AnswerDialog(Answer(kDialogLoadMap, "Open", {{"file", "m009.map"}}));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("does not fit"), std::string::npos);
  EXPECT_EQ(g_toolDialogs.open, kDialogLoadMap);
}

}  // namespace
