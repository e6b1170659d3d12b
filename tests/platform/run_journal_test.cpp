// --record and --replay at the platform's door: a replay gives the game the
// same messages, key states, clock readings and box answers in the same
// order as the recorded run, and says where it stops when the file runs out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/run_journal.h"

namespace {

namespace fs = std::filesystem;

platform::InputScript Parsed(const std::string& text) {
  std::istringstream in(text);
  platform::InputScript script;
  std::string error;
  EXPECT_TRUE(platform::InputScript::Parse(in, "t.txt", script, error)) << error;
  return script;
}

// A small game: each frame drains the messages, reads the clock (more
// often when Left is held, as a busy wait would), the keys and once a
// box, and shows a frame. Everything it learnt is listed.
std::vector<std::string> PlayFrames(int frames) {
  std::vector<uint8_t> pixels(640 * 480, 0), rgb(768, 0);
  std::vector<std::string> seen;
  for (int f = 0; f < frames; ++f) {
    platform::Message m;
    while (platform::PeekMessage(m)) seen.push_back("message " + std::to_string(static_cast<int>(m.kind)) + " " + std::to_string(m.param));
    const int readings = platform::AsyncKeyState(37) ? 5 : 1;
    for (int k = 0; k < readings; ++k) seen.push_back("clock " + std::to_string(platform::Ticks()));
    seen.push_back("space " + std::to_string(platform::AsyncKeyState(32)));
    if (f == 7) seen.push_back("box " + std::to_string(platform::MessageBox("t", "q", platform::Buttons::YesNo, platform::Icon::Information)));
    platform::Present(pixels.data(), 640, rgb.data());
  }
  return seen;
}

struct RunJournalTest : ::testing::Test {
  fs::path file = fs::temp_directory_path() / ("dalmuri-run-" + std::to_string(getpid()) + ".run");
  void TearDown() override {
    platform::DropBackend();
    fs::remove(file);
  }
};

TEST_F(RunJournalTest, AReplayGivesTheRecordedRunAgain) {
  std::string error;
  platform::UseBackend(platform::MakeHeadlessBackend(
      Parsed("2 down LEFT\n4 press SPACE\n6 up LEFT\n9 press SPACE\n12 down SPACE\n")));
  ASSERT_TRUE(platform::StartRecording(file.string(), error)) << error;
  const std::vector<std::string> recorded = PlayFrames(20);
  platform::DropBackend();

  // The replaying backend's own clock has moved on, and its script presses
  // other keys: neither may show.
  platform::UseBackend(platform::MakeHeadlessBackend(Parsed("1 press LEFT\n3 down SPACE\n")));
  for (int k = 0; k < 50; ++k) platform::Ticks();
  ASSERT_TRUE(platform::StartReplay(file.string(), error)) << error;
  EXPECT_EQ(PlayFrames(20), recorded);
  EXPECT_TRUE(platform::ReplayRunning());
}

TEST_F(RunJournalTest, ARecordingCutShortEndsTheReplayAndInputIsLiveAgain) {
  std::string error;
  platform::UseBackend(platform::MakeHeadlessBackend(Parsed("2 press SPACE\n")));
  ASSERT_TRUE(platform::StartRecording(file.string(), error)) << error;
  PlayFrames(10);
  platform::DropBackend();
  fs::resize_file(file, fs::file_size(file) - 3);

  platform::UseBackend(platform::MakeHeadlessBackend(Parsed("15 down SPACE\n")));
  ASSERT_TRUE(platform::StartReplay(file.string(), error)) << error;
  testing::internal::CaptureStderr();
  PlayFrames(20);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(platform::ReplayRunning());
  EXPECT_NE(said.find("replay of " + file.string() + " stops at frame "), std::string::npos) << said;
  EXPECT_NE(said.find("; input is live from here"), std::string::npos) << said;
  EXPECT_TRUE(platform::AsyncKeyState(32) & 0x8000) << "the live script's key after the replay";
}

TEST_F(RunJournalTest, AFileThatIsNoRecordingIsRefused) {
  struct Case {
    std::string bytes;
    const char* said;
  };
  const Case cases[] = {
      {"", "is not a recording of this game"},
      {"DALMURI-RU", "is not a recording of this game"},
      {std::string("DALMURI-RUN\x02", 12), "was recorded by another version of the game (format 2"},
  };
  for (const Case& c : cases) {
    platform::RunJournal j;
    std::string error;
    EXPECT_FALSE(platform::ReplayJournalBytes(j, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()), "x.run", error));
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(platform::StartReplay((file.string() + ".missing"), error));
  EXPECT_FALSE(platform::StartRecording("/no-such-folder/x.run", error));
}

// A run that asks for something else than the recording holds next (here a
// box answer where a clock reading was recorded) has left the recorded run.
TEST_F(RunJournalTest, ARunThatPartsFromTheRecordingIsNoticed) {
  const std::string bytes = std::string("DALMURI-RUN\x01", 12) + "T\x01\x02" + "P\x01";
  platform::RunJournal j;
  std::string error, why;
  ASSERT_TRUE(platform::ReplayJournalBytes(j, std::vector<uint8_t>(bytes.begin(), bytes.end()), "x.run", error));
  uint32_t now = 0;
  bool answer = false;
  std::vector<platform::JournalEvent> events;
  EXPECT_TRUE(platform::ReplayTicks(j, now, why));
  EXPECT_EQ(now, 1u);
  EXPECT_FALSE(platform::ReplayAnswer(j, answer, why));
  EXPECT_NE(why.find("asks for a message box answer where the recording has a clock reading"), std::string::npos) << why;
  EXPECT_FALSE(platform::ReplayPoll(j, events, why)) << "a replay that stopped stays stopped";
}

}  // namespace
