// The movement step of the actor update: who is stopped by what, who goes
// through, and what a stopped actor does instead.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/update.h"
#include "common/random.h"
#include "common/settings.h"
#include "map/dont_lines.h"
#include "map/map.h"

namespace {

using MovementTest = ActorTest;

enum Obstacle { kNothing, kLine, kClosedDoor, kOpenDoor, kStanding, kFallen };

// One update of an actor at (500, 500) heading right (facing right, or
// facing left and pushed back). A line or door runs across x = 512 and a
// standing figure waits at (520, 500): one normal step (6 pixels) or a slow
// one (4) brings the actor within reach of either, the start does not.
// Slots 0 to 2 are map actors, 3 and 4 passer slots.
TEST_F(MovementTest, WhoIsStoppedAndWhatAStoppedActorDoes) {
  struct Case {
    const char* who;
    int slot, mode, action, moveKind, dir;
    bool battle;
    int dontBox;
    Obstacle obstacle;
    int x, wantDir, wantMoveKind, blocked, height;
  } cases[] = {
      {"a walker in the open", 1, kModeIdle, kActWalk, 1, 7, false, 10, kNothing, 506, 7, 1, 0, 0},
      {"a walker at a line", 1, kModeIdle, kActWalk, 1, 7, false, 10, kLine, 500, 7, 1, 1, 0},
      {"a walker at a closed door", 1, kModeIdle, kActWalk, 1, 7, false, 10, kClosedDoor, 500, 7, 1, 1, 0},
      {"a walker at an open door", 1, kModeIdle, kActWalk, 1, 7, false, 10, kOpenDoor, 506, 7, 1, 0, 0},
      {"a walker at another actor", 1, kModeIdle, kActWalk, 1, 7, false, 10, kStanding, 500, 7, 1, 1, 0},
      {"a walker at a fallen actor", 1, kModeIdle, kActWalk, 1, 7, false, 10, kFallen, 506, 7, 1, 0, 0},
      {"a walker at another actor in battle", 1, kModeIdle, kActWalk, 1, 7, true, 10, kStanding, 504, 7, 1, 0, 0},
      {"a walker at a line in battle", 1, kModeIdle, kActWalk, 1, 7, true, 10, kLine, 500, 7, 1, 1, 0},
      {"a scripted walk at a line", 1, kModeScriptWalk, kActWalk, 1, 7, false, 10, kLine, 506, 7, 1, 1, 0},
      {"a scripted walk at a closed door", 1, kModeScriptWalk, kActWalk, 1, 7, false, 10, kClosedDoor, 506, 7, 1, 1, 0},
      {"a scripted walk at another actor", 1, kModeScriptWalk, kActWalk, 1, 7, false, 10, kStanding, 506, 7, 1, 0, 0},
      {"the hero at a line", 0, kModeIdle, kActWalk, 1, 7, false, 10, kLine, 500, 7, 1, 1, 0},
      {"the hero at another actor", 0, kModeIdle, kActWalk, 1, 7, false, 10, kStanding, 500, 7, 1, 1, 0},
      {"the hero at a line, DontBox off", 0, kModeIdle, kActWalk, 1, 7, false, 0, kLine, 506, 7, 1, 0, 0},
      {"the hero at a closed door, DontBox off", 0, kModeIdle, kActWalk, 1, 7, false, 0, kClosedDoor, 506, 7, 1, 0, 0},
      {"the hero at another actor, DontBox off", 0, kModeIdle, kActWalk, 1, 7, false, 0, kStanding, 506, 7, 1, 0, 0},
      {"another actor at a line, DontBox off", 1, kModeIdle, kActWalk, 1, 7, false, 0, kLine, 500, 7, 1, 1, 0},
      {"a passer-by at a line", 4, kModeIdle, kActWalk, 1, 7, false, 10, kLine, 506, 7, 1, 0, 0},
      {"a passer-by at another actor", 4, kModeIdle, kActWalk, 1, 7, false, 10, kStanding, 506, 7, 1, 0, 0},
      // Wanderers step 4 pixels and turn when stopped: odd slots clockwise,
      // even slots counter-clockwise.
      {"a wanderer in the open", 1, kModeWanderWalk, kActWalk, 1, 7, false, 10, kNothing, 504, 7, 1, 0, 0},
      {"a walking wanderer in slot 1 at a line", 1, kModeWanderWalk, kActWalk, 1, 7, false, 10, kLine, 500, 0, 1, 1, 0},
      {"a standing wanderer in slot 1 at an actor", 1, kModeWander, kActWalk, 1, 7, false, 10, kStanding, 500, 0, 1, 1, 0},
      {"a walking wanderer in slot 2 at a door", 2, kModeWanderWalk, kActWalk, 1, 7, false, 10, kClosedDoor, 500, 6, 1, 1, 0},
      {"a standing wanderer in slot 2 at a line", 2, kModeWander, kActWalk, 1, 7, false, 10, kLine, 500, 6, 1, 1, 0},
      {"a walker in slot 2 at a line does not turn", 2, kModeIdle, kActWalk, 1, 7, false, 10, kLine, 500, 7, 1, 1, 0},
      // Pushed back (moveKind 2 and more): the push wears off by 3 a frame,
      // but not on a frame the actor was stopped.
      {"a walker pushed back in the open", 1, kModeIdle, kActWalk, 4, 3, false, 10, kNothing, 506, 3, 1, 0, 0},
      {"a walker pushed back into a line", 1, kModeIdle, kActWalk, 4, 3, false, 10, kLine, 500, 3, 4, 1, 0},
      // A heavy blow or a jump that is stopped keeps its arc; the blow
      // goes on as a forward one. Both are 1 tick into frame 0 of 6.
      {"a heavy blow in the open", 1, kModeIdle, kActHeavyBlow, 5, 3, false, 10, kNothing, 504, 3, 2, 0, 80},
      {"a heavy blow into a line", 1, kModeIdle, kActHeavyBlow, 5, 3, false, 10, kLine, 500, 3, 1, 1, 80},
      {"a jump into a line", 1, kModeIdle, kActJump, 1, 7, false, 10, kLine, 500, 7, 1, 1, 47},
  };
  for (const Case& c : cases) {
    g_map.mapActorCount = 3;
    g_map.passerSlotCount = 2;
    g_map.objectCount = 0;
    g_dontLines.groupCount[0] = 0;
    g_battle.active = c.battle;
    g_settings.values.dontBoxEnable = c.dontBox;
    const int other = c.slot == 1 ? 2 : 1;
    for (int s = 0; s < 5; ++s) Place(s, 100 + 60 * s, 300);
    switch (c.obstacle) {
      case kNothing: break;
      case kLine: AddLine(512, 400, 512, 600); break;
      case kClosedDoor:
      case kOpenDoor:
        g_map.objectCount = 1;
        g_dontLines.objectLines[0] = MakeDontLine(512, 400, 512, 600);
        g_dontLines.objectLines[0].open = c.obstacle == kOpenDoor;
        g_map.objectPlacements[0].shape = 1;
        g_map.objects[0].state = 0;
        break;
      case kStanding:
      case kFallen: Place(other, 520, 500).hp = c.obstacle == kFallen ? 0 : 100; break;
    }
    Actor& a = Place(c.slot, 500, 500, c.dir);
    a.mode = static_cast<int8_t>(c.mode);
    a.anim = static_cast<int16_t>(c.action);
    a.moveKind = static_cast<int8_t>(c.moveKind);
    a.airborne = a.actions[c.action].airborne;
    a.firstFramePending = 0;
    a.frameCount = 6;
    a.frameTimer = 2;
    a.lineErr = -1;  // no sideways pixel
    a.height = 33;
    updateActors();
    EXPECT_EQ(a.x, c.x) << c.who;
    EXPECT_EQ(a.y, 500) << c.who;
    EXPECT_EQ(a.dir, c.wantDir) << c.who;
    EXPECT_EQ(a.moveKind, c.wantMoveKind) << c.who;
    EXPECT_EQ(a.blocked, c.blocked) << c.who;
    EXPECT_EQ(a.height, c.height) << c.who;
    EXPECT_EQ(a.prevX, 500) << c.who;
  }
}

// At the end of each animation a passer-by after the first slot that is
// well inside the screen turns one step with a chance of one half: odd
// slots clockwise, even slots counter-clockwise. The frame step draws
// random(3) for a passer before the end of the animation draws its half:
// from a state of 0 the draws are 0 and 0 (a turn), from 3554416254 they
// are 0 and 1 (no turn).
TEST_F(MovementTest, PassersByTurnAtTheEndOfAnAnimationByTheirSlot) {
  struct Case {
    const char* who;
    int slot, x;
    uint32_t randomState;
    int dir;
  } cases[] = {
      {"an odd slot", 3, 300, 0, 5},
      {"an even slot", 2, 300, 0, 3},
      {"the first passer slot", 1, 300, 0, 4},
      {"at the left margin of the screen", 3, 100, 0, 4},
      {"just inside it", 3, 101, 0, 5},
      {"at the right margin", 3, 540, 0, 4},
      {"when the draw says no", 3, 300, 3554416254u, 4},
  };
  for (const Case& c : cases) {
    g_map.mapActorCount = 1;
    g_map.passerSlotCount = 3;
    Place(0, 50, 50);
    for (int s = 1; s < 4; ++s) {
      Actor& empty = Place(s, 300, 200);
      empty.hp = kAbsent;
      empty.deathBlink = 0;
    }
    Actor& p = Place(c.slot, c.x, 200, 4);
    p.mode = kModeRestart;
    p.anim = kActStanding;
    p.firstFramePending = 0;
    p.frame = 5;  // the last of 6
    p.frameTimer = 1;
    g_randomState = c.randomState;
    updateActors();
    EXPECT_EQ(p.frame, 0) << c.who << ": the animation ended";
    EXPECT_EQ(p.dir, c.dir) << c.who;
  }
}

}  // namespace
