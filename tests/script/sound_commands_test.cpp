// Music and sound effects from the scripts, and the sound steps of the
// battles and of a map change, read back from the sound log.
#include <filesystem>

#include "../sound/sound_log.h"
#include "../sound/wave_bytes.h"
#include "common/format.h"
#include "sound/sound.h"
#include "world_fixture.h"

namespace {

using Ops = std::vector<std::string>;

class SoundCommandTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (int n = 1; n <= kEffectFiles; ++n)
      if (n != kMissingEffect) root.Write(Format("SOUND/%d.wav", n), wave::Tone(10));
    for (const char* tune : {"day.wav", "Night.wav", "Battle1.wav"}) root.Write(std::string("SOUND/") + tune, wave::Tone(20));
    ASSERT_TRUE(OpenSoundLog(log));
    StartSound();
    LoadEffects();
  }
  void TearDown() override {
    WorldTest::TearDown();
    std::filesystem::remove(log);
  }
  Ops Logged() { return SoundLogOperations(log); }

  std::string log = TestSoundLogPath();
};

// Scripts play effects 1 .. 70 at the centre; a loop names its effect by
// table index and is remembered.
TEST_F(SoundCommandTest, TheScriptsCommandsPlayWhatTheyName) {
  LoadWorld(TalkBlock("PlayTune(3)\nPlaySound(12)\nPlaySound(70)\nPlaySound(71)\nPlaySound(0)\nPlayTune(9)\n"
                      "PlayLoop(20)\nStopSound()"),
            TownBundle());
  Run(kTestSlot);
  EXPECT_EQ(Logged(), (Ops{"music Night.wav", "effect 12 320 240 0", "effect 70 320 240 0", "effect 21 320 240 1",
                           "stop-music", "stop-effects"}));
  EXPECT_EQ(g_sound.tune, 3);
  EXPECT_EQ(g_sound.ambientLoop, 20);
}

// A battle plays its own music and its sting but keeps the tune it
// interrupted for the save; its end plays the day's music.
TEST_F(SoundCommandTest, ABattleChangesTheMusicAndKeepsTheTuneItInterrupted) {
  LoadWorld(TalkBlock("PlayTune(3)\nBattleStart()"), TownBundle());
  Run(kTestSlot);
  EXPECT_EQ(Logged(), (Ops{"music Night.wav", "stop-music", "effect 28 320 240 0", "music battle1.wav"}));
  EXPECT_EQ(g_sound.tuneAfterBattle, 3);
  g_sound.tune = 5;  // a tune the battle's script chose
  LoadWorld(TalkBlock("BattleEnd()"), TownBundle());
  Run(kTestSlot);
  const Ops ops = Logged();
  EXPECT_EQ(Ops(ops.end() - 2, ops.end()), (Ops{"stop-music", "music day.wav"}));
  EXPECT_EQ(g_sound.tune, 3) << "the tune before the battle, for the save";
}

TEST_F(SoundCommandTest, AMapChangeSilencesThePlaceItLeaves) {
  WriteMap(2, 0, "@a end @b end @start end", TownBundle());
  LoadWorld(TalkBlock("PlayLoop(20)\nChangeMap(2, 0)"), TownBundle());
  Run(kTestSlot);
  EXPECT_EQ(Logged(), (Ops{"effect 21 320 240 1", "stop-music", "stop-effects"}));
  EXPECT_EQ(g_sound.ambientLoop, kNoAmbientLoop);
}

}  // namespace
