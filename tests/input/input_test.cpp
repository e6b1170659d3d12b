/*
 * Drives the keyboard code through synthetic key events on a headless backend and checks what each
 * kind of poll leaves in the global g_input. Events only change the platform's key state, and a
 * test sees their effect after the next poll. The polls fill press and hold tables or command
 * words, and a recording can stand in for the live keys.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "common/paths.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/vk.h"

namespace fs = std::filesystem;

// g_input outlives a test, so it is reset on both sides of each one, and every test gets its own
// backend.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseBackend(platform::MakeHeadlessBackend({}));
    ResetInput();
  }
  void TearDown() override {
    ResetInput();
    platform::DropBackend();
  }
};

TEST_F(InputTest, AHeldKeyIsPressedOnceUntilReleased) {
  platform::KeyEvent('A', true);
  PollKeyEdges();
  EXPECT_EQ(g_input.pressed['A'], 1);
  g_input.pressed['A'] = 0;  // the reader acts on it
  // The key is still down, so a poll that looked only at its state would set the press again.
  for (int frame = 0; frame < 5; ++frame) PollKeyEdges();
  EXPECT_EQ(g_input.pressed['A'], 0);
  EXPECT_EQ(g_input.held['A'], 1);
  platform::KeyEvent('A', false);
  PollKeyEdges();
  EXPECT_EQ(g_input.held['A'], 0);
  platform::KeyEvent('A', true);
  PollKeyEdges();
  EXPECT_EQ(g_input.pressed['A'], 1);
}

TEST_F(InputTest, ATapBetweenTwoPollsStillCounts) {
  platform::KeyEvent(vk::kSpace, true);
  platform::KeyEvent(vk::kSpace, false);
  // The key is already up here, so the press has to be remembered from the event.
  PollKeyEdges();
  EXPECT_EQ(g_input.pressed[vk::kSpace], 1);
}

TEST_F(InputTest, KeysPressedWhileInactiveAreFlushed) {
  platform::KeyEvent(vk::kReturn, true);
  platform::KeyEvent(vk::kReturn, false);
  // Without the flush this tap would count, as in the test above.
  FlushKeys();
  PollKeyEdges();
  EXPECT_EQ(g_input.pressed[vk::kReturn], 0);
}

TEST_F(InputTest, DirectionWordsAreSquaresWithDistinctSums) {
  const int16_t expected[kKeyWords] = {1, 4, 9, 16, 36, 49, 64, 81, 100, 121, 144, 169, 196, 225, 256, 289, 324};
  for (int i = 0; i < kKeyWords; ++i) EXPECT_EQ(KeyWordValue(i), expected[i]);
  platform::KeyEvent(vk::kLeft, true);
  platform::KeyEvent(vk::kUp, true);
  PollPlayKeys();
  EXPECT_EQ(g_input.words[0], 1);
  EXPECT_EQ(g_input.words[2], 9);
  EXPECT_EQ(g_input.words[1] + g_input.words[3], 0);
  // Left and up give 1 + 9 = 10. The other pairs give 5, 17, 13, 20 and 25, so a sum of 10 names
  // one diagonal.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      if (!(a == 0 && b == 2)) {
        EXPECT_NE(KeyWordValue(a) + KeyWordValue(b), 10);
      }
  platform::KeyEvent(vk::kShift, true);
  g_input.words[6] = 64;  // set by the player control on E
  PollPlayKeys();
  EXPECT_EQ(g_input.words[11], 1);  // Shift sets 1, not its square
  EXPECT_EQ(g_input.words[6], 0);   // E is up: cleared
}

TEST_F(InputTest, EditorPollReadsBothBindingsOfTheDirections) {
  platform::KeyEvent(vk::kRight, true);
  platform::KeyEvent(vk::kShift, true);  // the secondary key of command 10
  platform::KeyEvent('1', true);
  PollEditorKeys();
  EXPECT_EQ(g_input.words[1], 4);
  EXPECT_EQ(g_input.words[0], 0);
  // The play poll puts Shift in word 11 as 1; the editor poll puts it in word 10 as that word's
  // square.
  EXPECT_EQ(g_input.words[10], 144);
  EXPECT_EQ(g_input.editorToggle, 1);
}

TEST_F(InputTest, RecordingWritesAFixedRecordPerPollAndPlaybackReplaysIt) {
  fs::path file = fs::temp_directory_path() / ("dalmuri_keys_" + std::to_string(::getpid()) + ".sav");
  g_input.recordingMode = kKeyModeRecording;
  OpenKeyRecording(file.c_str());
  platform::KeyEvent('Q', true);
  platform::KeyEvent(vk::kNumpad0 + 7, true);  // the primary key of command 4
  PollKeyEdges();   // a menu poll: 256 bytes
  PollEditorKeys();  // an editor poll: 256 + 34 bytes
  CloseKeyRecording();
  // The extra 34 bytes are the 17 command words at two bytes each.
  EXPECT_EQ(fs::file_size(file), 256u + 290u);

  ResetInput();
  // Q is let go, so the press seen below comes from the file.
  platform::KeyEvent('Q', false);
  g_input.recordingMode = kKeyModePlayback;
  OpenKeyRecording(file.c_str());
  // Playback polls in the order recorded, because the two records differ in length.
  PollKeyEdges();
  EXPECT_EQ(g_input.pressed['Q'], 1);
  ClearKeyPresses();
  PollEditorKeys();
  EXPECT_EQ(g_input.words[4], 36);
  PollKeyEdges();                   // past the end: the tables stay as they were
  EXPECT_EQ(g_input.words[4], 36);
  CloseKeyRecording();
  fs::remove(file);
}
