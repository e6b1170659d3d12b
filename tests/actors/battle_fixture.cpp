/*
 * Sets a battle up directly in the shared actor, battle and view state, then runs the engine's own
 * steps on it. Hero and Foe enter actors as members, Wall and Network add the lines that block or
 * guide them, and Frame or WalkOn moves the battle on.
 */
#include "battle_fixture.h"

#include <string>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/foes.h"
#include "actors/places.h"
#include "actors/routes.h"
#include "actors/update.h"
#include "common/bytes.h"
#include "common/random.h"
#include "map/dont_lines.h"
#include "map/view.h"

void BattleTest::SetUp() {
  ActorTest::SetUp();
  g_battle.active = 1;
}

Actor& BattleTest::Hero(int x, int y) {
  Actor& hero = Place(kHeroSlot, x, y);
  hero.battleOut = 0;
  hero.ring = -1;
  g_battle.member[kHeroSlot] = 1;
  // Half of a 640 x 480 view: a hero at (1000, 1000) puts the camera's corner at (680, 760).
  g_view.cameraX = x - 320;
  g_view.cameraY = y - 240;
  return hero;
}

Actor& BattleTest::Foe(int slot, int x, int y) {
  Actor& a = Place(slot, x, y);
  a.charId = 50;
  a.battleOut = 0;
  a.specialCount = 3;
  for (int k = 0; k < 3; ++k) a.specials[k] = {static_cast<int16_t>(30 + k), 0, 0};
  a.moveAction = kActFightingMove;
  a.idleAction = kActFightingStance;
  a.anim = kActFightingStance;
  a.ring = -1;
  a.sinceLastBlow = -1;
  g_battle.member[slot] = 1;
  return a;
}

void BattleTest::Wall(int x1, int y1, int x2, int y2) {
  AddLine(x1, y1, x2, y2);
  BuildDontLineGrid();
}

void BattleTest::Network(const std::vector<LineSegment>& lines) {
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(EncodeLinkedLineFile(lines, bytes, error)) << error;
  ByteReader in(bytes, "network");
  ReadLinkedLines(in);
}

void BattleTest::Frame() {
  refreshScreenFlags();
  rebuildWalkSlots();
  countAttackers();
  battleFrame();
  buildOccupancyGrid();
  keepRing();
  reactAndTick();
  updateActors();
}

// The state is saved before each draw and put back on a match, so the matching draw is still to
// come. `value` must be one that Random(n) can give, or the loop never ends.
void BattleTest::NextRoll(int n, int value) {
  for (;;) {
    const uint32_t before = g_randomState;
    if (Random(n) == value) {
      g_randomState = before;
      return;
    }
  }
}

std::vector<Point> BattleTest::WalkOn(Actor& a, int frames) {
  std::vector<Point> path;
  // The range test needs the route modes to be consecutive values. Positions are taken after each
  // update, so the starting point is not in the path, and an actor that isn't walking gives an
  // empty one.
  for (int i = 0; i < frames && a.mode >= kModeRoutePlanned && a.mode <= kModeRoutePausedPlanned; ++i) {
    buildOccupancyGrid();
    updateActors();
    path.push_back({a.x, a.y});
  }
  return path;
}
