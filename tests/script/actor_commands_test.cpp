// Commands on actors: the fields each one writes, the numbers outside the
// table that change nothing, and animation codes that are script errors.
#include <cstring>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/geometry.h"
#include "common/variables.h"
#include "map/view.h"
#include "world_fixture.h"

namespace {

class ActorCommandTest : public WorldTest {
 protected:
  // Loads the town with body as its talk script, brings actor 1 into a known state, then runs the
  // script. The state has to be set between the two: the load sets up the actors, and the run is
  // what is tested. The values are chosen to differ from what many commands write (frame 3 against
  // 0, airborne 1 against 0), so a missing write shows. The result refers to the global table, so
  // a reference kept from one call also shows what later calls did.
  Actor& Run1(const std::string& body) {
    LoadWorld(TalkBlock(body), TownBundle());
    Actor& a = g_actors.actors[1];
    a.frame = 3;
    a.firstFramePending = 0;
    a.anim = kWalkAnim;
    a.animStarted = 0;
    a.airborne = 1;
    Run(kTestSlot);
    return a;
  }
};

TEST_F(ActorCommandTest, PlacingAndPosingWriteTheirFields) {
  // The previous position is written along with the new one, and frame keeps the 3 from Run1.
  Actor& a = Run1("PlaceActor(1, 620, 480)");
  EXPECT_EQ(std::vector<int>({a.x, a.y, a.prevX, a.prevY, a.anim, a.frame}), std::vector<int>({620, 480, 620, 480, kStandAnim, 3}))
      << "the standing action without restarting";

  Run1("PlayAnimation(1, 7)");
  EXPECT_EQ(std::vector<int>({a.anim, a.frame, a.firstFramePending}), std::vector<int>({7, 0, 1}));

  // Only turnTo takes the new direction 6; dir and turnFrom are both still 1 when the script ends.
  Run1("TurnTo(1, 6)");
  EXPECT_EQ(std::vector<int>({a.anim, a.turnTo, a.turnFrom, a.dir, a.airborne, a.animStarted}),
            std::vector<int>({kStandAnim, 6, 1, 1, 0, 0}))
      << "the turn runs step by step from the old direction";

  // Unlike TurnTo, this changes dir at once.
  Run1("PlayAnimationFacing(1, 9, 4)");
  EXPECT_EQ(std::vector<int>({a.anim, a.dir, a.frame, a.moveKind}), std::vector<int>({9, 4, 0, 1}));

  // Here frame goes from 3 back to 0, where PlaceActor left it alone.
  Run1("StandActor(1)");
  EXPECT_EQ(std::vector<int>({a.anim, a.frame, a.airborne, a.animStarted}), std::vector<int>({kStandAnim, 0, 0, 1}));

  Run1("FaceDirection(1, 3)");
  EXPECT_EQ(std::vector<int>({a.dir, a.turnTo, a.turnFrom, a.anim, a.animStarted}),
            std::vector<int>({3, 3, 3, kStandAnim, 1}));

  // WalkTo comes first so that there is a walk to break off. HaltActor and StopActor both end idle
  // and standing, but HaltActor leaves animStarted at 1, while StopActor leaves it at 0 with the
  // first frame pending.
  Run1("WalkTo(1, 0, 0)\nHaltActor(1)");
  EXPECT_EQ(std::vector<int>({a.mode, a.anim, a.animStarted}), std::vector<int>({kModeIdle, kStandAnim, 1}));

  Run1("WalkTo(1, 0, 0)\nStopActor(1)");
  EXPECT_EQ(std::vector<int>({a.mode, a.anim, a.animStarted, a.firstFramePending}),
            std::vector<int>({kModeIdle, kStandAnim, 0, 1}));
}

// Actor 1 stands at (300, 300) facing down (1); the statue (actor 3) is
// moved to where the test wants it. FaceActor only starts the turn,
// FaceActorNow also faces at once.
TEST_F(ActorCommandTest, FacingAnotherActorTakesTheDirectionBetweenThem) {
  // Directions run clockwise on the screen from 0, down-right: 1 down, 2 down-left, 3 left, 4
  // up-left, 5 up, 6 up-right, 7 right. The line need not be an exact diagonal: 60 up against 160
  // across is still up-right, but 10 down against 80 across counts as left. Too great a distance
  // also gives 0.
  struct Case {
    const char* command;
    int otherX, otherY;
    int turnTo, dir;
  } cases[] = {
      {"FaceActor(1, 2)", 500, 500, 7, 1},      // the townswoman at (400, 300): right
      {"FaceActor(1, 3)", 300, 150, 5, 1},      // straight up
      {"FaceActor(1, 3)", 100, 100, 4, 1},      // up-left, 200 by 200
      {"FaceActorNow(1, 3)", 150, 390, 2, 2},   // 150 left, 90 down: down-left
      {"FaceActorNow(1, 3)", 460, 240, 6, 6},   // 160 right, 60 up: up-right
      {"FaceActorNow(1, 3)", 220, 310, 3, 3},   // 80 left, 10 down: left
      {"FaceActorNow(1, 3)", 3300, 300, 0, 0},  // 3000 to the right: beyond the octagon
  };
  for (const Case& c : cases) {
    LoadWorld(TalkBlock(c.command), TownBundle());
    Actor& a = g_actors.actors[1];
    // Moved after the load, which puts the statue at its own place (500, 500). The first row
    // passes that same place, since its command looks at actor 2.
    g_actors.actors[3].x = static_cast<int16_t>(c.otherX);
    g_actors.actors[3].y = static_cast<int16_t>(c.otherY);
    Run(kTestSlot);
    EXPECT_EQ(std::vector<int>({a.turnTo, a.turnFrom, a.dir}), std::vector<int>({c.turnTo, 1, c.dir})) << c.command;
  }
  // Run1 loads the town again, so the statue is back at (500, 500) and not where the last row put
  // it.
  Actor& a = Run1("CopyActorPlace(1, 3)");
  EXPECT_EQ(std::vector<int>({a.x, a.y, a.dir}), std::vector<int>({500, 500, 1}));
}

TEST_F(ActorCommandTest, HidingShowingRemovingAndReviving) {
  Actor& a = Run1("HideActor(1)");
  EXPECT_EQ(a.hp, kAbsent);
  EXPECT_EQ(a.battleOut, -1);
  Run1("HideActor(0)");
  EXPECT_EQ(PlayerActor().noDraw, 1) << "the hero is only not drawn";
  EXPECT_GT(PlayerActor().hp, 0);

  // The second operand becomes both the hit points and their maximum.
  Run1("HideActor(1)\nShowActor(1, 77)");
  EXPECT_EQ(std::vector<int>({a.hp, a.hpMax, a.battleOut, a.noDraw, a.anim, a.frame, a.deathBlink, a.animStarted}),
            std::vector<int>({77, 77, 0, 0, kStandAnim, 0, -1, 1}));
  Run1("HideActor(0)\nShowActor(0, 5)");
  EXPECT_EQ(PlayerActor().noDraw, 0);
  EXPECT_NE(PlayerActor().hp, 5) << "showing the hero does not touch his hit points";

  // Revive names no hit points, yet the actor comes back with 123 and starts over in the
  // first-frame mode.
  Run1("RemoveActor(1)\nRevive(1)");
  EXPECT_EQ(a.hp, 123);
  EXPECT_EQ(a.mode, kModeFirstFrame);
}

TEST_F(ActorCommandTest, WanderingAndRoamingFiguresStartFromTheirOwnActions) {
  Actor& a = Run1("Wander(1)");
  EXPECT_EQ(std::vector<int>({a.mode, a.moveKind, a.moveAction, a.idleAction, a.anim}),
            std::vector<int>({kModeWander, 0, kActWalk, kActStanding, kWalkAnim}));
  Run1("Roam(3)");
  const Actor& statue = g_actors.actors[3];
  EXPECT_EQ(std::vector<int>({statue.mode, statue.dir, statue.anim}), std::vector<int>({kModeIdleLoop, 0, kStandAnim}))
      << "figures from 400 on roam facing down-right";
}

TEST_F(ActorCommandTest, ActLooksTheCodeUpAndANegativeCodeEndsTheRunWithAMessage) {
  Actor& a = Run1("Act2(1, 1)");
  EXPECT_EQ(std::vector<int>({a.anim, a.moveKind, a.mode, a.animStarted}), std::vector<int>({kWalkAnim, 1, kModeOnce, 1}));
  // Result would be 1 if the script went on past Act3, so the 0 shows that the run ended there.
  Run1("Local1 = 0 - 4\nAct3(1, Local1)\nResult = 1");
  EXPECT_EQ(GetScriptVariable(kVarResult), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("-4"), std::string::npos) << boxes[0];
}

TEST_F(ActorCommandTest, ActorNumbersOutsideTheTableChangeNothingAndTheRunGoesOn) {
  // The @ marks the operand under test. Commands that take two actors are listed twice, once with
  // the bad number in each place.
  for (const char* command : {"PlaceActor(@, 1, 1)", "WalkTo(@, 1, 1)", "PlayAnimation(@, 1)", "TurnTo(@, 1)",
                              "PlayAnimationFacing(@, 1, 1)", "StepUp(@, 9)", "StepWaitDown(@, 9)", "RemoveActor(@)",
                              "HideActor(@)", "ShowActor(@, 9)", "Act1(@, 0)", "StopActor(@)", "FaceActor(@, 1)",
                              "FaceActor(1, @)", "StandActor(@)", "Wander(@)", "Roam(@)", "HaltActor(@)", "Revive(@)",
                              "FaceDirection(@, 2)", "FaceActorNow(@, 1)", "FaceActorNow(1, @)", "CopyActorPlace(@, 1)",
                              "CopyActorPlace(1, @)", "CameraFollow(@)", "TalkFollow(@, \"a\")"}) {
    for (const char* number : {"35", "Local1", "1000000"}) {
      std::string call = command;
      call.replace(call.find('@'), 1, number);
      LoadWorld(TalkBlock("Local1 = 0 - 1\n" + call + "\nResult = 4"), TownBundle());
      // The snapshot is taken after the load and compared byte by byte, so a write to any actor
      // shows without naming fields. The followed actor lives in g_view, outside the snapshot, and
      // is checked apart. Local1 holds -1, and Result = 4 proves that the script went on after the
      // call.
      ActorState before;
      std::memcpy(&before, &g_actors, sizeof before);
      const int followed = g_view.followedActor;
      Run(kTestSlot);
      EXPECT_EQ(std::memcmp(&before, &g_actors, sizeof before), 0) << call;
      EXPECT_EQ(g_view.followedActor, followed) << call;
      EXPECT_EQ(GetScriptVariable(kVarResult), 4) << call;
    }
  }
  // No message box either: a bad actor number is passed over silently, unlike a negative action
  // code.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ActorCommandTest, TheHerosFormAndWeaponTakeOnlyKnownValues) {
  // All three values are outside the known ones and both fields read 0 afterwards; the next run
  // shows that a known weapon, 2, does get through.
  Run1("Local1 = 0 - 1\nSetHeroForm(3)\nSetHeroForm(Local1)\nSetWeapon(7)");
  EXPECT_EQ(g_actors.heroForm, 0);
  EXPECT_EQ(g_combat.weaponKind, 0);
  Run1("SetWeapon(2)");
  EXPECT_EQ(g_combat.weaponKind, 2);
  Run1("Local1 = 0 - 3\nSetWeapon(Local1)");
  EXPECT_EQ(g_combat.weaponKind, 0);
}

}  // namespace
