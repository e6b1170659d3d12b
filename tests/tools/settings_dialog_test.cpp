// The start-up settings dialog: what it shows, what "Game Start" takes and
// writes, and Cancel.
#include <gtest/gtest.h>

#include "common/settings.h"
#include "common/variables.h"
#include "tools/tool_dialogs.h"
#include "tools/tool_fixture.h"

namespace {

using SettingsDialogTest = ToolFixture;

TEST_F(SettingsDialogTest, ShowsTheSettingsInTheirControls) {
  g_settings.frontEnd = true;
  Write("INIT.txt", "1\n0\n1\n1\n1\n0\n1\n10\n450\n1\n7\n3\n0\n1\n0\n");
  g_settings.file = dir_ + "/INIT.txt";
  OpenToolDialog(kDialogSettings);
  std::map<int, bool>& c = g_toolDialogs.checks;
  EXPECT_TRUE(c[kSettingsWindowMode]);
  EXPECT_FALSE(c[kSettingsDirectX]);
  EXPECT_TRUE(c[1002]);   // skip visuals
  EXPECT_FALSE(c[1005]);  // data from the volume
  EXPECT_TRUE(c[1007]);   // dont-box 10 shows checked
  EXPECT_TRUE(c[1009]);
  EXPECT_EQ(g_toolDialogs.edits[kSettingsMapNumber], "7");
  EXPECT_EQ(g_toolDialogs.edits[kSettingsEventNumber], "450");
  for (int r = 0; r < 4; ++r) EXPECT_EQ(c[kSettingsFirstSection + r], r == 2) << r;
  EXPECT_FALSE(c[kSettingsNotePad]);
  EXPECT_TRUE(c[kSettingsUltraEditor]);
}

// "INIT.txt" is written only when the dialog is confirmed in game-making
// mode; every check box is written back as 0 or 1.
TEST_F(SettingsDialogTest, GameStartWritesInitOnlyInGameMakingMode) {
  for (bool gameMaking : {false, true}) {
    std::filesystem::remove(dir_ + "/INIT.txt");
    OpenToolDialog(kDialogSettings);
    platform::PostDialogAnswer({kDialogSettings, "GameStart",
                                {{"1009", gameMaking ? "1" : "0"}, {"1013", "1"}, {"1014", "0"},
                                 {"1010", "4"}, {"1012", "230"}, {"1055", "1"}, {"1001", "1"}}});
    AnswerDialogs();
    EXPECT_EQ(g_toolDialogs.open, 0);
    EXPECT_EQ(g_settings.cancelled, 0);
    EXPECT_EQ(g_settings.activeDisplayMode, 1);
    EXPECT_EQ(GetScriptVariable(104), 230);
    const Settings& s = g_settings.values;
    EXPECT_EQ(s.eventSection, 2);
    EXPECT_EQ(s.invincibleHero, 1);
    EXPECT_EQ(s.dontBoxEnable, 1);
    if (gameMaking)
      EXPECT_EQ(Read("INIT.txt"), "1\n1\n0\n1\n1\n1\n1\n1\n230\n1\n4\n2\n0\n0\n0\n");
    else
      EXPECT_FALSE(Exists("INIT.txt"));
  }
}

TEST_F(SettingsDialogTest, CancelAndRefusedNumbers) {
  struct Case {
    const char* map;
    const char* event;
  };
  for (Case c : {Case{"1000", "1"}, Case{"-1", "1"}, Case{"3", "abc"}, Case{"3", "123456789"}}) {
    OpenToolDialog(kDialogSettings);
    g_toolDialogs.checks[1009] = true;
    g_toolDialogs.edits[kSettingsMapNumber] = c.map;
    g_toolDialogs.edits[kSettingsEventNumber] = c.event;
    testing::internal::CaptureStderr();
    PressDialogButton(kSettingsGameStart);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[Information]"), std::string::npos) << c.map;
    EXPECT_EQ(g_toolDialogs.open, kDialogSettings) << c.map << " " << c.event;
    EXPECT_FALSE(Exists("INIT.txt"));
  }
  PressDialogButton(kButtonCancel);
  EXPECT_EQ(g_toolDialogs.open, 0);
  EXPECT_EQ(g_settings.cancelled, 1);
  EXPECT_FALSE(Exists("INIT.txt"));
}

// Headless, the answers queued before the dialog are taken; with none the
// dialog is confirmed as it stands.
TEST_F(SettingsDialogTest, RunWithoutAWindow) {
  platform::PostDialogAnswer({kDialogSettings, "Cancel", {}});
  RunSettingsDialog();
  EXPECT_EQ(g_settings.cancelled, 1);
  g_settings.cancelled = 0;
  RunSettingsDialog();
  EXPECT_EQ(g_settings.cancelled, 0);
  EXPECT_EQ(g_toolDialogs.open, 0);
  EXPECT_EQ(g_settings.values.dontBoxEnable, 1);  // taken from the check box
}

}  // namespace
