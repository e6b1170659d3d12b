/*
 * Drives the sound calls against a temporary sound folder and checks them through a text log that
 * takes the place of a device. StartWithLog opens the log, starts sound and loads the effects, in
 * that order; the tests then compare the logged operations with the exact list expected and catch
 * messages to the player on stderr. One test runs with neither log nor device, and the last two
 * check volume and placement arithmetic without any files.
 */
#include "sound/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../sprites/fixtures.h"
#include "common/format.h"
#include "sound_log.h"
#include "wave_bytes.h"

namespace {

using Ops = std::vector<std::string>;

// A sound folder with every effect file, a damaged 7.wav and two tunes.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 1; n <= kEffectFiles; ++n)
      if (n != kMissingEffect) root.Write(Format("SOUND/%d.wav", n), wave::Tone(10));
    std::vector<uint8_t> cut = wave::Tone(10);
    // Half the bytes are gone while the data chunk's header still states the full size, which is
    // the damage the loader must report.
    cut.resize(cut.size() / 2);
    root.Write("SOUND/7.wav", cut);
    root.Write("SOUND/Night.wav", wave::Tone(50));
    root.Write("SOUND/day.wav", wave::Tone(50));
  }
  void TearDown() override {
    ResetSound();
    std::filesystem::remove(log);
  }
  // Sound through the log, with the effects loaded; the boxes shown.
  std::string StartWithLog() {
    // The log must be open before StartSound, which returns false when there is neither a log nor
    // a device.
    EXPECT_TRUE(OpenSoundLog(log));
    EXPECT_TRUE(StartSound());
    testing::internal::CaptureStderr();
    LoadEffects();
    return testing::internal::GetCapturedStderr();
  }
  Ops Logged() { return SoundLogOperations(log); }

  TempRoot root;
  std::string log = TestSoundLogPath();
};

TEST_F(SoundTest, EveryEffectKeepsItsSlotAndADamagedFileIsSaidAndSkipped) {
  const std::string boxes = StartWithLog();
  EXPECT_NE(boxes.find("[Direct sound message] Could not load WAVE resource."), std::string::npos) << boxes;
  EXPECT_NE(boxes.find("7.wav: the \"data\" chunk runs past the end of the file"), std::string::npos) << boxes;
  EXPECT_EQ(boxes.find("55.wav"), std::string::npos) << "effect 55 has no file to miss";
  EXPECT_EQ(g_sound.effectCount, kEffectFiles);
  // Effect n sits in slot n - 1, so the damaged 7.wav leaves slot 6 empty and moves no other
  // effect.
  for (int slot = 0; slot < kEffectSlots; ++slot)
    EXPECT_EQ(g_sound.slots[slot].loaded, slot < kEffectFiles && slot != 6 && slot != kKeptEffectSlot) << slot;
}

TEST_F(SoundTest, OnlyLoadedEffectsInTheTablePlay) {
  StartWithLog();
  // Zero, a negative number, the effect without a file, the damaged one and numbers past the table
  // must all add nothing to the log.
  for (int n : {0, -1, kMissingEffect, 7, kEffectFiles + 1, 100, 1000}) PlayEffect(n, 320, 240, 0);
  PlayEffect(3, 0, 240, 1);
  PlayEffect(kEffectFiles, 640, 100, 0);
  EXPECT_EQ(Logged(), (Ops{"effect 3 0 240 1", "effect 79 640 100 0"}));
}

TEST_F(SoundTest, TunesPlayByTheirNumberAndTheAmbientLoopIsRemembered) {
  StartWithLog();
  StartTune(3);
  StartTune(kTunes);
  StartTune(-1);
  EXPECT_EQ(g_sound.tune, 3) << "a number outside the list changes nothing";
  // The ambient loop is kept as a table index: 19 plays effect 20, at the centre of the screen.
  StartAmbientLoop(19);
  EXPECT_EQ(g_sound.ambientLoop, 19);
  StartAmbientLoop(kNoAmbientLoop);
  EXPECT_EQ(g_sound.ambientLoop, kNoAmbientLoop);
  StopAllSounds();
  EXPECT_EQ(Logged(), (Ops{"music Night.wav", "effect 20 320 240 1", "stop-music", "stop-effects"}));
}

TEST_F(SoundTest, AMissingTuneIsSaidAndTheGameGoesOnSilent) {
  StartWithLog();
  testing::internal::CaptureStderr();
  StartTune(8);
  const std::string boxes = testing::internal::GetCapturedStderr();
  EXPECT_NE(boxes.find("Banya.wav: missing or unreadable"), std::string::npos) << boxes;
  EXPECT_TRUE(Logged().empty());
}

// A loaded game: its volumes, its tune and its ambient loop, and none of
// the effects of the game before. The loop of table index 0 is not
// restarted: only 1 .. 78 are.
TEST_F(SoundTest, ALoadedGameSoundsAsItWasSaved) {
  StartWithLog();
  g_sound.effectVolume = 9;
  g_sound.musicVolume = 4;
  g_sound.tune = 3;
  g_sound.ambientLoop = 20;
  ResumeSounds();
  // Index 0 still sends the volumes, the stop and the tune, but no effect line.
  g_sound.ambientLoop = 0;
  ResumeSounds();
  EXPECT_EQ(Logged(), (Ops{"volume 9 4", "stop-effects", "music Night.wav", "effect 21 320 240 1", "volume 9 4",
                           "stop-effects", "music Night.wav"}));
}

// No device and no log: nothing is read, nothing is said, nothing plays.
TEST_F(SoundTest, WithoutADeviceEveryCallReturnsAtOnce) {
  // Three bytes are no WAV file, so loading this one would bring a message; the empty stderr shows
  // that it was not tried.
  root.Write("SOUND/3.wav", {1, 2, 3});
  EXPECT_FALSE(StartSound());
  testing::internal::CaptureStderr();
  LoadEffects();
  StartTune(8);
  PlayEffect(3, 320, 240, 0);
  ApplyVolumes();
  StopAllSounds();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(g_sound.loaded);
  EXPECT_EQ(g_sound.effectCount, 0);
}

TEST(SoundVolume, TheDecibelTableAndItsGain) {
  // Volumes outside 0 .. 15 are held to the nearest end: 16 gives the value of 15 and -3 that of
  // 0. Steps 13 and 14 share one value.
  const struct {
    int volume, hundredths;
  } cases[] = {{15, -10}, {14, -676}, {13, -676}, {1, -4672}, {0, -5338}, {16, -10}, {-3, -5338}};
  for (const auto& c : cases) EXPECT_EQ(VolumeHundredthsDb(c.volume), c.hundredths) << c.volume;
  EXPECT_NEAR(VolumeGain(15), std::pow(10.0, -10 / 2000.0), 1e-6);
  // The table gives -5338 hundredths of a decibel, and 10 to the power -5338 / 2000 is 0.00214.
  EXPECT_NEAR(VolumeGain(0), 0.00214, 0.00001);
  EXPECT_NEAR(VolumeGain(13), VolumeGain(14), 1e-9);
}

TEST(SoundPlacement, LeftIsHeardLeftAndEqualDistancesEquallyLoud) {
  const Placement centre = PlaceOnScreen(320, 240), left = PlaceOnScreen(0, 240), right = PlaceOnScreen(640, 240);
  EXPECT_FLOAT_EQ(centre.left, 1);
  EXPECT_FLOAT_EQ(centre.right, 1);
  EXPECT_GT(left.left, 5 * left.right) << "clearly on the left";
  EXPECT_GT(right.right, 5 * right.left);
  EXPECT_FLOAT_EQ(left.left, right.right);
  EXPECT_FLOAT_EQ(left.right, right.left);
  const Placement top = PlaceOnScreen(320, 0), bottom = PlaceOnScreen(320, 480);
  EXPECT_FLOAT_EQ(top.left, bottom.left);
  EXPECT_FLOAT_EQ(top.left, top.right);
  EXPECT_LT(top.left, 1) << "farther from the centre is quieter";
  // Equal distance, other directions: the same power in all.
  const Placement a = PlaceOnScreen(320 - 150, 240), b = PlaceOnScreen(320, 240 + 150);
  // Power is the sum of the squares of both sides; 150 to the left must give as much as 150 below.
  EXPECT_NEAR(a.left * a.left + a.right * a.right, b.left * b.left + b.right * b.right, 1e-4);
}

}  // namespace
