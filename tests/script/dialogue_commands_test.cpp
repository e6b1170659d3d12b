// Dialogue and choices: who speaks, what the listener and the hero do
// meanwhile, what a choice leaves in Result, and texts the box cannot hold.
#include "actors/actors.h"
#include "common/korean.h"
#include "common/variables.h"
#include "map/view.h"
#include "text/dialogue.h"
#include "world_fixture.h"

namespace {

// Runs talk and choice commands in a small test world and watches them frame by frame. LoadWorld
// compiles and installs a talk block, the test then arranges actors and sets onFrame, and Run
// executes the block's slot while the hook looks at the open box and answers it. World, dialogue
// and script variables are globals, so poses have to be set after loading and before running. An
// assignment to Result placed before or after a command shows how far the script had come.
class DialogueCommandTest : public WorldTest {};

TEST_F(DialogueCommandTest, TalkingToAnAbsentOrUnknownActorSkipsItsTextAndGoesOn) {
  for (const char* speaker : {"1", "35", "Local1"}) {
    // Local1 is set by subtraction because the script language has no negative numbers. The three
    // speakers are an actor just removed, a number with no actor, and -1 taken from a variable.
    LoadWorld(TalkBlock(std::string("Local1 = 0 - 1\nRemoveActor(1)\nTalk(") + speaker + ", \"안녕하세요\")\nTalkStill(" +
                        speaker + ", \"네\")\nResult = 5"),
              TownBundle());
    // Taken after loading, so that only frames spent inside Run can make a difference.
    const int shown = frames;
    Run(kTestSlot);
    EXPECT_EQ(frames, shown) << speaker << ": no box, no waiting";
    // Skipping a talk still has to step over its text. If it did not, text bytes would be read as
    // instructions and Result would not become 5.
    EXPECT_EQ(GetScriptVariable(kVarResult), 5) << speaker << ": the next instruction was read correctly";
  }
}

TEST_F(DialogueCommandTest, ATalkShowsTheTextForItsSpeakerAndWaitsUntilTheBoxCloses) {
  LoadWorld(TalkBlock("Talk(2, \"주인공, 어서 와요\")\nResult = 7"), TownBundle());
  int openFrames = 0;
  onFrame = [&](int) {
    if (g_dialogue.subState != kDialogueOpen) return;
    if (++openFrames == 1) {
      EXPECT_EQ(g_dialogue.page, g_dialogue.text) << "the box shows the text from its start";
    }
    EXPECT_EQ(g_dialogue.speaker, 2);
    EXPECT_EQ(GetScriptVariable(kVarResult), 0) << "the script waits";
    AnswerDialogue();
  };
  Run(kTestSlot);
  // The lower bound shows that the text is revealed gradually, the upper one that the box closes
  // soon after it is answered.
  EXPECT_GT(openFrames, 5);
  EXPECT_LT(openFrames, 20) << "nine syllables and a space are revealed two bytes a frame";
  EXPECT_EQ(g_dialogue.subState, 0);
  EXPECT_STREQ(g_dialogue.text, K("도담새, 어서 와요")) << "the hero is named";
  EXPECT_EQ(GetScriptVariable(kVarResult), 7);
}

TEST_F(DialogueCommandTest, ChoicesStoreTheAnswerWhenTheBoxClosesAndNotBefore) {
  struct Case {
    const char* command;
    int pick;
  };
  for (const Case c : {Case{"Choose2(1, \"갈까?\", \"예\", \"아니오\")", 1}, Case{"Choose3(1, \"어디로?\", \"북\", \"남\", \"동\")", 0},
                       Case{"Choose3(1, \"어디로?\", \"북\", \"남\", \"동\")", 2}, Case{"Choose2b(1, \"정말?\", \"예\", \"아니오\")", 0}}) {
    // Result starts at 9, which no choice can produce, so a value written while the box is still
    // open is noticed.
    LoadWorld(TalkBlock(std::string("Result = 9\n") + c.command), TownBundle());
    onFrame = [&](int) {
      if (g_dialogue.subState == kDialogueOpen) {
        EXPECT_EQ(GetScriptVariable(kVarResult), 9) << c.command;
      }
      AnswerDialogue(c.pick);
    };
    Run(kTestSlot);
    // Picks count from 0 and Result from 1: pick 2 of Choose3 leaves 3.
    EXPECT_EQ(GetScriptVariable(kVarResult), c.pick + 1) << c.command;
    EXPECT_EQ(g_dialogue.choiceMode, 0);
  }
}

TEST_F(DialogueCommandTest, TheListenerAndTheHeroStandWhileTheBoxIsOpenAndTheListenerResumesAfter) {
  LoadWorld(TalkBlock("Talk(1, \"잠깐만.\")"), TownBundle());
  Actor& listener = g_actors.actors[1];  // slot 3 is actor 1's talk block
  Actor& hero = PlayerActor();
  listener.anim = kWalkAnim;
  listener.frame = 2;
  listener.moveKind = 1;
  hero.anim = kWalkAnim;
  onFrame = [&](int) {
    // The poses are checked only while the box is open, because afterwards the listener gets its
    // old animation back.
    if (g_dialogue.subState == kDialogueOpen) {
      EXPECT_EQ(listener.anim, kStandAnim);
      EXPECT_EQ(hero.anim, kStandAnim);
    }
    AnswerDialogue();
  };
  Run(kTestSlot);
  EXPECT_EQ(listener.anim, kWalkAnim) << "the listener's animation comes back";
  EXPECT_EQ(listener.frame, 2);
  EXPECT_EQ(listener.moveKind, 0) << "the speaker stopped moving before its pose was kept";
  EXPECT_EQ(hero.anim, kStandAnim);
}

TEST_F(DialogueCommandTest, TalkStillLeavesTheListenerAsItIs) {
  LoadWorld(TalkBlock("TalkStill(2, \"흠.\")"), TownBundle());
  Actor& listener = g_actors.actors[1];
  listener.anim = kWalkAnim;
  int firstFrameAnim = -1;
  onFrame = [&](int) {
    // Only the first frame is kept, and it is read before the box is answered; -1 means that no
    // frame has been seen yet. The speaker here is actor 2, while the block belongs to actor 1,
    // the listener.
    if (firstFrameAnim < 0) firstFrameAnim = listener.anim;
    AnswerDialogue();
  };
  Run(kTestSlot);
  EXPECT_EQ(firstFrameAnim, kWalkAnim) << "still walking when the box opened";
  EXPECT_EQ(PlayerActor().anim, kStandAnim) << "the hero still stops";
}

TEST_F(DialogueCommandTest, TalkFollowPutsTheCameraOnTheSpeaker) {
  LoadWorld(TalkBlock("TalkFollow(3, \"...\")"), TownBundle());
  onFrame = [&](int) { AnswerDialogue(); };
  Run(kTestSlot);
  // Checked after the run, so the camera has to stay on the speaker once the box has closed.
  EXPECT_EQ(g_view.followedActor, 3);
  EXPECT_EQ(g_dialogue.speaker, 3);
}

TEST_F(DialogueCommandTest, ADialogueOverAThousandBytesIsFatalAndAThousandIsNot) {
  const std::string thousand(1000, 'a');
  LoadWorld(TalkBlock("Talk(1, \"" + thousand + "\")\nResult = 3\nTalk(1, \"" + thousand + "a\")"), TownBundle());
  onFrame = [&](int) { AnswerDialogue(); };
  // The message has to begin with this text; whatever follows it is left open. Result = 3 stands
  // between the two talks, so it proves that the 1000-byte text passed and the 1001-byte one
  // stopped the script.
  EXPECT_EQ(FatalMessage([&] { Run(kTestSlot); }).rfind("dial size : scrp_exe ", 0), 0u);
  EXPECT_EQ(GetScriptVariable(kVarResult), 3) << "the first text was shown";
}

}  // namespace
