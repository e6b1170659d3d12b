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

std::array<uint8_t, kKeysPerAction> KeysOf(const KeyMap& map, const char* action) { return map.keys[ActionOf(action)]; }

TEST(KeyMap, LinesThatWillNotDoAreReportedAndTheRestHolds) {
  struct Case {
    const char* line;
    const char* problem;  // "" for none
  } cases[] = {
      {"left = H", ""},
      {"  LEFT= h , numpad4  # both", ""},
      {"left = H, J", ""},
      {"left = H, J, K", "more than 2 keys"},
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
  EXPECT_EQ(KeysOf(map, "left"), (std::array<uint8_t, 2>{'H', 0}));
  EXPECT_EQ(KeysOf(map, "right"), (std::array<uint8_t, 2>{vk::kRight, 0}));  // its default
  EXPECT_EQ(KeysOf(map, "attack"), (std::array<uint8_t, 2>{'A', 0}));
}

// Giving an action another action's default key takes it from that action.
TEST(KeyMap, ASwappedKeyLeavesItsDefaultAction) {
  std::vector<std::string> problems;
  const KeyMap map = ParseKeyMap("talk = ENTER\n", "k", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(KeysOf(map, "talk"), (std::array<uint8_t, 2>{vk::kReturn, 0}));
  EXPECT_EQ(KeysOf(map, "confirm"), (std::array<uint8_t, 2>{0, 0}));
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

}  // namespace
