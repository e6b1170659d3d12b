// The game-making menu's commands: the states and check marks they switch,
// the dialogs they ask for, the boxes they show, the script reload and the
// saved script variables.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/frame_loop.h"
#include "common/settings.h"
#include "common/variables.h"
#include "input/input.h"
#include "script/runtime.h"
#include "tests/tools/editor_fixture.h"
#include "tools/editor.h"
#include "tools/editor_command.h"
#include "tools/editor_menu.h"

namespace {

namespace fs = std::filesystem;

// Starts each test on the loaded test world with game-making mode on, a fresh menu and the play
// state. The base SetUp runs first, because it loads the world and turns the mode on; the menu and
// state are then set on top of it.
class EditorCommands : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ResetEditorMenu();
    g_loop.gameState = kStatePlay;
  }
};

TEST_F(EditorCommands, StateCommandsSwitchTheStateAndTheirCheckMarks) {
  const struct {
    int command;
    int32_t state;
    std::vector<int> checked, unchecked;
  } kCases[] = {
      {40012, kStateEditCharacters, {40012}, {40013}},
      {40011, kStateEditEventBoxes, {40011}, {40012, 40013}},
      {40013, kStatePlay, {40013}, {40012}},
      {40022, kStateEditMapObjects, {40022}, {40023}},
      {40023, kStatePlay, {40023}, {40022}},
  };
  for (const auto& c : kCases) {
    // Each command runs from both starting points, since it must clear the check mark left by the
    // character editor as well as the one for play. The reset keeps marks from the previous round
    // out of this one.
    for (int from : {40013, 40012}) {  // from play and from the character editor
      ResetEditorMenu();
      g_loop.gameState = kStatePlay;
      EditorCommand(from);
      EditorCommand(c.command);
      EXPECT_EQ(g_loop.gameState, c.state) << c.command;
      for (int item : c.checked) EXPECT_TRUE(MenuChecked(item)) << c.command << " checks " << item;
      for (int item : c.unchecked) EXPECT_FALSE(MenuChecked(item)) << c.command << " unchecks " << item;
    }
  }
}

TEST_F(EditorCommands, TheEditorsAreReachedOnlyFromAMapAndOnlyInGameMakingMode) {
  g_loop.gameState = kStateTitle;
  EditorCommand(40012);
  EXPECT_EQ(g_loop.gameState, kStateTitle);
  // The refused command must leave the check marks alone too: the mark for play stays where it
  // was.
  EXPECT_TRUE(MenuChecked(40013));

  g_loop.gameState = kStatePlay;
  g_settings.values.gameMakingMode = 0;
  // One command of each sort: three editor states, a toggle and a dialog request. The checks below
  // cover the state, the flag (still at its starting 10) and the request in turn.
  for (int command : {40012, 40011, 40022, 40010, 40002})
    EditorCommand(command);
  EXPECT_EQ(g_loop.gameState, kStatePlay);
  EXPECT_EQ(g_settings.values.dontBoxEnable, 10);
  EXPECT_EQ(g_editorMenu.dialogRequest, 0);
}

TEST_F(EditorCommands, LeavingTheCharacterEditorForPlayDropsItsTable) {
  WriteBinaryPot(SamplePot(2, 1));
  EditorCommand(40012);
  CharacterFrame();
  // Two placements were read, and the count is 3 because slot 0 is counted without coming from the
  // file.
  ASSERT_EQ(g_editor.placementCount, 3);
  EditorCommand(40011);  // to the box editor: kept
  EXPECT_EQ(g_editor.placementCount, 3);
  EditorCommand(40012);
  EditorCommand(40013);
  // kNotLoaded differs from an empty table, whose count is 1. The boxes belong to the other editor
  // and keep their count.
  EXPECT_EQ(g_editor.placementCount, kNotLoaded);
  EXPECT_EQ(g_editor.boxCount, 1) << "the boxes stay";
}

TEST_F(EditorCommands, DialogCommandsOnlyAskForTheirDialog) {
  const struct {
    int command, dialog;
  } kCases[] = {{40002, 105}, {40018, 110}, {40009, 106}, {40014, 107}, {40008, 102}};
  for (const auto& c : kCases) {
    // Cleared each time so that the number found afterwards was set by this command.
    g_editorMenu.dialogRequest = 0;
    EditorCommand(c.command);
    EXPECT_EQ(g_editorMenu.dialogRequest, c.dialog) << c.command;
    EXPECT_EQ(g_loop.gameState, kStatePlay);
  }
}

TEST_F(EditorCommands, TogglesFlipTheirFlagAndCheckMark) {
  EXPECT_TRUE(MenuChecked(40010));
  EditorCommand(40010);
  // The flag counts as on when it is not 0. It starts at 10, goes to 0 on the first toggle and to
  // 1 on the second, so turning it back on does not restore the 10.
  EXPECT_EQ(g_settings.values.dontBoxEnable, 0);
  EXPECT_FALSE(MenuChecked(40010));
  EditorCommand(40010);
  EXPECT_EQ(g_settings.values.dontBoxEnable, 1);
  EXPECT_TRUE(MenuChecked(40010));

  EditorCommand(40015);
  EXPECT_EQ(g_input.editorToggle, 1);
  EXPECT_TRUE(MenuChecked(40015));
  EditorCommand(40015);
  EXPECT_EQ(g_input.editorToggle, 0);
  EXPECT_FALSE(MenuChecked(40015));
}

TEST_F(EditorCommands, TheMapObjectToolsOnlyAnnounceThemselves) {
  EditorCommand(40020);
  ASSERT_EQ(boxes.size(), 1u);
  const std::string one = "Map Obj를 Pot와 Script에 넣습니다.\n Map:1 [Obj:1개]\n\n";
  // The text of the box grows as the objects are counted: one copy to start with and one for the
  // map's single object make two.
  EXPECT_EQ(boxes[0], "Map Object추가: " + one + one) << "one copy more for the map's one object";
  EditorCommand(40024);
  EXPECT_EQ(boxes.back(), "맵 오브젝트 삽입: 현재 Pot와 Script에 \n    MapObject를 넣는다.");
  boxes.clear();
  // Cleared so that the four boxes counted next belong to this command alone. The count stays at 4
  // after 40021, which shows no box.
  EditorCommand(40025);
  ASSERT_EQ(boxes.size(), 4u) << "every question answered Yes";
  EXPECT_EQ(boxes[1], "Pot 갱신: 정말로 갱신 할껀가요?");
  EditorCommand(40021);
  EXPECT_EQ(boxes.size(), 4u);
}

TEST_F(EditorCommands, ExitPostsTheQuit) {
  EditorCommand(40003);
  platform::Message m;
  bool quit = false;
  while (platform::PeekMessage(m)) quit = quit || m.kind == platform::MessageKind::Quit;
  EXPECT_TRUE(quit);
}

TEST_F(EditorCommands, ReloadingTwiceRestoresTheEntryVariablesEachTime) {
  std::ifstream decl(ZS_DAT_PATH, std::ios::binary);
  // The script is read from source here, with compiled scripts turned off, so the folder needs the
  // declarations file as well as the script.
  root.Write("SCRIPT/Zs.Dat", {std::istreambuf_iterator<char>(decl), std::istreambuf_iterator<char>()});
  const std::string source = TalkBlock("");
  root.Write("SCRIPT/Bn001000.z", std::vector<uint8_t>(source.begin(), source.end()));
  g_settings.values.useCompiledScripts = 0;
  SetScriptVariable(500, 7);
  SetScriptVariable(kVarPhaseBase + 2, 3);
  EditorCommand(40007);
  EXPECT_EQ(GetScriptVariable(500), 7) << "the menu asks; the main loop reloads between frames";
  // The command only sets this flag. The test then plays the main loop's part and calls
  // ReloadScript itself.
  ASSERT_TRUE(g_editorMenu.reloadRequested);
  for (int i = 0; i < 2; ++i) {
    ReloadScript();
    EXPECT_EQ(GetScriptVariable(500), 0);
    EXPECT_EQ(GetScriptVariable(kVarPhaseBase + 2), 0);
    EXPECT_TRUE(g_script.stopFlag);
    // Cleared so that the second reload has to raise it again by itself.
    g_script.stopFlag = false;
  }
}

TEST_F(EditorCommands, ScriptVariablesAreSavedAndLoadedUnderTheScriptName) {
  const std::string saved = root.Dir() + "/savescript/Bn001000.sav";
  std::strcpy(g_script.currentScriptName, "");
  EditorCommand(40016);
  std::strcpy(g_script.currentScriptName, "Bn001000");
  EditorCommand(40016);
  // The saved file takes the script's name with its extension replaced, so "Bn001000.z" gives
  // "Bn001000.sav". A name that has no extension gives no file and no box.
  EXPECT_TRUE(boxes.empty()) << "no name, or a name without an extension: nothing";
  EXPECT_FALSE(fs::exists(saved));

  std::strcpy(g_script.currentScriptName, "Bn001000.z");
  SetScriptVariable(7, -5);
  SetScriptVariable(899, 123456);
  EditorCommand(40016);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Script 변수 저장: 'Bn001000.sav'를 저장합니다");
  // 900 variables of 4 bytes each make 3600 bytes. Variable 899 is the last of them, so it also
  // tests the end of the file.
  ASSERT_EQ(fs::file_size(saved), 3600u);
  // Set to 0 so that the old values can only come back from the file.
  SetScriptVariable(7, 0);
  SetScriptVariable(899, 0);
  EditorCommand(40017);
  EXPECT_EQ(boxes.back(), "Script 변수 로드: 'Bn001000.sav'를 불러옵니다. ");
  EXPECT_EQ(GetScriptVariable(7), -5);
  EXPECT_EQ(GetScriptVariable(899), 123456);

  // 100 bytes instead of 3600. The size is checked before anything is taken over, so variable 7 is
  // not partly overwritten.
  root.Write("savescript/Bn001000.sav", std::vector<uint8_t>(100, 1));
  EditorCommand(40017);
  EXPECT_EQ(GetScriptVariable(7), -5) << "a file of the wrong size loads nothing";
}

}  // namespace
