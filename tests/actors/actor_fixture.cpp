/*
 * Builds the world the actor tests run in. SetUp clears the shared global tables, then builds the
 * lookup tables and one animation set; tests place actors and lines in it and call Update to
 * advance the game. Because the state is global, whatever a test changes stays until a reset.
 */
#include "actor_fixture.h"

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/drops.h"
#include "actors/effects.h"
#include "actors/inventory.h"
#include "actors/routes.h"
#include "actors/shots.h"
#include "actors/update.h"
#include "common/fatal.h"
#include "common/random.h"
#include "common/settings.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/view.h"
#include "sprites/animation_sets.h"

void ActorTest::SetUp() {
  ResetActors();
  ResetBattle();
  ResetInventory();
  ResetDrops();
  ClearShots();
  ResetEffects();
  ResetRoutes();
  ResetAnimation();
  ResetDontLines();
  ReleaseMap();
  ResetView();
  SetBackgroundGeometry(2000, 2000);
  ResetSettings();
  ResetRandom();
  PrepareDirectionLines();
  BuildSineTable();
  BuildLevelThresholds();
  g_animation.setCount = 1;
  // Gives the animations 6 steps, the length PlaceAtAnimationEnd counts on.
  for (int a = 0; a < kAnimationsPerDirection; ++a) SetSteps(a, 6);
}

void ActorTest::TearDown() {
  ResetAnimation();
  ThrowOnFatal(false);
}

Actor& ActorTest::Place(int slot, int x, int y, int dir) {
  Actor& a = g_actors.actors[slot];
  // Clears what an earlier actor left in the slot; the fields set below are those whose starting
  // value is not the default.
  a = Actor{};
  a.slot = static_cast<int8_t>(slot);
  for (int k = 0; k < kActionSlots; ++k) a.actions[k] = {static_cast<int16_t>(k), 0, 0};
  for (int k : {kActWalk, kActShortDash, kActFightingMove}) a.actions[k].moveKind = 1;
  for (int k : {kActJump, kActFlyingKick}) a.actions[k].airborne = 1;
  for (ActionEntry& s : a.specials) s = {-1, 0, 0};
  a.x = a.prevX = static_cast<int16_t>(x);
  a.y = a.prevY = static_cast<int16_t>(y);
  a.dir = static_cast<int8_t>(dir);
  a.turnTo = a.turnFrom = -1;
  a.hp = a.hpMax = 100;
  a.mode = kModeIdle;
  a.special = -1;
  a.moveAction = kActWalk;
  a.deathBlink = -1;
  a.speedSq = 34;
  a.firstFramePending = 1;
  a.frameTimer = 2;
  a.dropIndex = -1;
  a.route = -1;
  // Raises the actor count to take in the slot: slot 4 in an empty table makes it 5, so slots 0 to
  // 3 count as well. Once passer slots exist the count stays as it is.
  if (g_map.passerSlotCount == 0 && slot >= g_map.mapActorCount) g_map.mapActorCount = slot + 1;
  return a;
}

Actor& ActorTest::PlaceAtAnimationEnd(int slot, int mode, int anim, int dir) {
  Actor& a = Place(slot, 500, 500, dir);
  a.charId = 201;
  a.mode = static_cast<int8_t>(mode);
  a.anim = static_cast<int16_t>(anim);
  // Frame 5 is the last of 6 (0 to 5), and a timer of 1 leaves it one update.
  a.frame = 5;
  a.frameCount = 6;
  a.frameTimer = 1;
  a.firstFramePending = 0;
  a.animStarted = 1;
  return a;
}

void ActorTest::SetSteps(int anim, int steps) {
  for (DirectionSet& d : g_animation.sets[0].directions) {
    d.animations[anim].stepCount = static_cast<int16_t>(steps);
    // Each step shows the frame numbered like the animation, with strike value 0. Steps beyond the
    // new count keep their old contents.
    for (int s = 0; s < steps; ++s) d.animations[anim].steps[s] = {static_cast<int16_t>(anim), 0};
  }
}

void ActorTest::AddLine(int x1, int y1, int x2, int y2) {
  g_dontLines.groups[0][g_dontLines.groupCount[0]++] = MakeDontLine(x1, y1, x2, y2);
}

void ActorTest::Update(int n) {
  for (int i = 0; i < n; ++i) updateActors();
}
