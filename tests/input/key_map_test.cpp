// The player's key map: reading it, what it does to the keys the game sees,
// and the file written on first run.
#include "input/key_map.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/vk.h"

namespace {

int ActionOf(const char* name) {
  for (int i = 0; i < kKeyActionCount; ++i)
    if (std::string(name) == kKeyActions[i].name) return i;
  return -1;
}

using Keys = std::array<uint8_t, kKeysPerAction>;
Keys KeysOf(const KeyMap& map, const char* action) { return map.keys[ActionOf(action)]; }

TEST(KeyMap, LinesThatWillNotDoAreReportedAndTheRestHolds) {
  struct Case {
    const char* line;
    const char* problem;  // "" for none
  } cases[] = {
      {"left = H", ""},
      {"  LEFT= h , numpad4  # both", ""},
      {"left = H, J", ""},
      {"left = H, J, K, PAD_LEFT", ""},
      {"left = H, J, K, L, M", "more than 4 keys"},
      {"left = HYPER", "unknown key 'HYPER'"},
      {"left = H,", "a key name is missing"},
      {"left =", ""},  // off
      {"lef = H", "unknown action 'lef'"},
      {"jump = SPACE", "unknown action 'jump'"},
      {"left H", "expected 'action = KEY [, KEY]'"},
      {"\x01\xff garbage", "expected 'action = KEY [, KEY]'"},
      {"# only a comment", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    ParseKeyMap(std::string("\n") + c.line + "\n", "keys.txt", problems);
    if (!*c.problem) {
      EXPECT_TRUE(problems.empty()) << c.line << ": " << (problems.empty() ? "" : problems[0]);
      continue;
    }
    ASSERT_EQ(problems.size(), 1u) << c.line;
    EXPECT_EQ(problems[0], std::string("keys.txt:2: ") + c.problem + "; the line is ignored") << c.line;
  }
}

TEST(KeyMap, TheFirstLineOfAnActionOrAKeyWins) {
  std::vector<std::string> problems;
  const KeyMap map = ParseKeyMap("left = H\nleft = J\nright = H\nattack = A\n", "k", problems);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "k:2: action 'left' is given a second time; the line is ignored");
  EXPECT_EQ(problems[1], "k:3: key H already belongs to 'left'; the line is ignored");
  EXPECT_EQ(KeysOf(map, "left"), (Keys{'H', 0, 0, 0}));
  EXPECT_EQ(KeysOf(map, "right"), (Keys{vk::kRight, vk::kPadRight, vk::kStickRight, 0}));  // its defaults
  EXPECT_EQ(KeysOf(map, "attack"), (Keys{'A', 0, 0, 0}));
}

// Giving an action another action's default key takes it from that action.
TEST(KeyMap, ASwappedKeyLeavesItsDefaultAction) {
  std::vector<std::string> problems;
  const KeyMap map = ParseKeyMap("talk = ENTER\nmenu = PAD_B\n", "k", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(KeysOf(map, "talk"), (Keys{vk::kReturn, 0, 0, 0}));
  EXPECT_EQ(KeysOf(map, "menu"), (Keys{vk::kPadB, 0, 0, 0}));
  EXPECT_EQ(KeysOf(map, "confirm"), (Keys{0, 0, 0, 0}));  // Enter and the B button both gone
  // Losing its first key, an action keeps its others, in a map that writes out and reads back alike.
  const KeyMap rolls = ParseKeyMap("left = X\n", "k", problems);
  EXPECT_EQ(KeysOf(rolls, "roll"), (Keys{vk::kPadLeftShoulder, 0, 0, 0}));
  EXPECT_EQ(ParseKeyMap(KeyMapText(rolls), "k", problems).keys, rolls.keys);
  EXPECT_TRUE(problems.empty());
}

TEST(KeyMap, TheWrittenDefaultsReadBackAsTheDefaults) {
  std::vector<std::string> problems;
  const KeyMap map = ParseKeyMap(KeyMapText(DefaultKeyMap()), "k", problems);
  EXPECT_TRUE(problems.empty()) << problems[0];
  EXPECT_EQ(map.keys, DefaultKeyMap().keys);
  for (int i = 0; i < kKeyActionCount; ++i) EXPECT_EQ(map.keys[i][0], kKeyActions[i].gameKey) << kKeyActions[i].name;
}

class KeyRoutes : public ::testing::Test {
 protected:
  void SetUp() override { platform::UseBackend(platform::MakeHeadlessBackend({})); }
  void TearDown() override {
    platform::ResetKeyRoutes();
    platform::ReleaseAllKeys();
    platform::DropBackend();
  }
  static bool Down(int vk) { return platform::AsyncKeyState(vk) & 0x8000; }
};

TEST_F(KeyRoutes, RemappedKeysReachTheGameAsTheActionsKey) {
  std::vector<std::string> problems;
  ApplyKeyMap(ParseKeyMap("left = H, NUMPAD4\n", "k", problems));
  platform::PlayerKeyEvent(vk::kLeft, true);
  EXPECT_FALSE(Down(vk::kLeft));  // the arrow no longer walks
  platform::PlayerKeyEvent('H', true);
  EXPECT_TRUE(Down(vk::kLeft));
  EXPECT_FALSE(Down('H'));
  // Both keys of the action: left stays down until the last is let go.
  platform::PlayerKeyEvent(vk::kNumpad0 + 4, true);
  platform::PlayerKeyEvent('H', false);
  EXPECT_TRUE(Down(vk::kLeft));
  platform::PlayerKeyEvent(vk::kNumpad0 + 4, false);
  EXPECT_FALSE(Down(vk::kLeft));
  // Keys of no action are the game's as they stand.
  platform::PlayerKeyEvent('1', true);
  EXPECT_TRUE(Down('1'));
}

// A controller's stick and d-pad feed the arrows, its buttons the actions.
TEST_F(KeyRoutes, AGameControllerFeedsTheSameKeysAsTheKeyboard) {
  ApplyKeyMap(DefaultKeyMap());
  platform::PlayerKeyEvent(vk::kStickLeft, true);
  platform::PlayerKeyEvent(vk::kPadLeft, true);
  EXPECT_TRUE(Down(vk::kLeft));
  platform::PlayerKeyEvent(vk::kStickLeft, false);
  EXPECT_TRUE(Down(vk::kLeft));  // the d-pad still holds it
  platform::PlayerKeyEvent(vk::kPadLeft, false);
  EXPECT_FALSE(Down(vk::kLeft));
  const struct {
    int pad, game;
  } buttons[] = {{vk::kPadX, vk::kControl}, {vk::kPadY, vk::kMenu},        {vk::kPadA, vk::kSpace},
                 {vk::kPadB, vk::kReturn},  {vk::kPadStart, vk::kEscape},  {vk::kPadBack, 'I'},
                 {vk::kPadLeftShoulder, 'X'}, {vk::kPadRightShoulder, 'Z'}, {vk::kPadRightTrigger, vk::kShift}};
  for (const auto& b : buttons) {
    platform::PlayerKeyEvent(b.pad, true);
    EXPECT_TRUE(Down(b.game)) << platform::VirtualKeyName(b.pad);
    platform::PlayerKeyEvent(b.pad, false);
    EXPECT_FALSE(Down(b.game)) << platform::VirtualKeyName(b.pad);
  }
}

}  // namespace
