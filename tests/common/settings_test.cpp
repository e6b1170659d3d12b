/*
 * Checks the default settings and that their text form, one number a line in a fixed order,
 * survives being read and written again.
 */
#include <gtest/gtest.h>

#include "common/settings.h"

TEST(Settings, DefaultsInFileOrder) {
  Settings s;
  const int expected[kSettingCount] = {0, 0, 0, 1, 1, 1, 1, 10, 1, 0, 1, 0, 0, 0, 0};
  for (int i = 0; i < kSettingCount; ++i) EXPECT_EQ(SettingAt(s, i), expected[i]) << i;
}

TEST(Settings, ReadKeepsDefaultsForValuesNotReadAndWritesOneNumberALine) {
  Settings s;
  // Any white space separates numbers; the 9 after the x is never reached, so effectsOn keeps its
  // default.
  ReadSettingsText("1\n2   3\n\n4 x 9", s);  // stops at the first thing that is not a number
  EXPECT_EQ(s.windowMode, 1);
  EXPECT_EQ(s.invincibleHero, 2);
  EXPECT_EQ(s.skipVisuals, 3);
  EXPECT_EQ(s.soundOn, 4);
  EXPECT_EQ(s.effectsOn, 1);
  EXPECT_EQ(s.dontBoxEnable, 10);

  std::string text = WriteSettingsText(s);
  EXPECT_EQ(text.substr(0, 8), "1\n2\n3\n4\n");
  Settings back;
  ReadSettingsText(text, back);
  EXPECT_EQ(WriteSettingsText(back), text);
}
