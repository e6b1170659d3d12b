// The real mixer, heard through SDL's disk audio driver: what the game
// plays comes out of the speakers, and a sound on the left of the screen
// out of the left one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../sprites/fixtures.h"
#include "common/format.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "wave_bytes.h"

namespace {

struct Energy {
  double left = 0, right = 0;
};

// The 16-bit stereo samples the driver wrote.
Energy Heard(const std::string& raw) {
  std::ifstream in(raw, std::ios::binary);
  Energy e;
  int16_t frame[2];
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
    e.left += static_cast<double>(frame[0]) * frame[0];
    e.right += static_cast<double>(frame[1]) * frame[1];
  }
  return e;
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 1; n <= kEffectFiles; ++n)
      if (n != kMissingEffect) root.Write(Format("SOUND/%d.wav", n), wave::Tone(n == 3 ? 300 : 10));
  }
  void TearDown() override {
    ResetSound();
    platform::DropBackend();
    std::filesystem::remove(raw);
  }

  // Plays effect 3 at (x, 240) on a fresh device writing to the raw file.
  Energy PlayAt(int x) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    platform::UseBackend(platform::MakeSdlBackend(true));
    EXPECT_TRUE(StartSound()) << "SDL's disk audio driver did not open";
    LoadEffects();
    PlayEffect(3, x, 240, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ResetSound();
    platform::DropBackend();
    return Heard(raw);
  }

  TempRoot root;
  std::string raw = (std::filesystem::temp_directory_path() / Format("dalmuri-mixer-%d.raw", ::getpid())).string();
};

TEST_F(MixerTest, AnEffectOnTheLeftIsHeardOnTheLeftAndOneOnTheRightOnTheRight) {
  const Energy left = PlayAt(0);
  EXPECT_GT(left.left, 1e9) << "nothing was heard";
  EXPECT_GT(left.left, 10 * left.right);
  const Energy right = PlayAt(640);
  EXPECT_GT(right.right, 10 * right.left);
  EXPECT_NEAR(left.left / right.right, 1, 0.2) << "as loud at the same distance from the centre";
}

}  // namespace
