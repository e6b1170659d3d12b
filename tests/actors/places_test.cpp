// The places around the hero: which a group of members is given, and the
// ring keeping that settles two claims on one place.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/places.h"
#include "actors/update.h"
#include "battle_fixture.h"
#include "common/directions.h"
#include "common/random.h"

namespace {

class PlacesTest : public BattleTest {
 protected:
  // Figures in the occupancy cells beside the hero's in these directions.
  void Block(const std::vector<int>& dirs) {
    const Actor& hero = PlayerActor();
    int slot = 20;
    for (int d : dirs) {
      const DirectionUnit u = UnitOf(d);
      Foe(slot++, (hero.x / 50 + u.dx) * 50 + 10, (hero.y / 50 + u.dy) * 50 + 10);
    }
    buildOccupancyGrid();
  }
  std::vector<int> Rings(int count) {
    std::vector<int> rings;
    for (int i = 1; i <= count; ++i) rings.push_back(g_actors.actors[i].ring);
    return rings;
  }
  // Members 1..count at the given points get places as a group.
  std::vector<int> Give(const std::vector<Point>& at) {
    std::vector<Actor*> members;
    for (size_t i = 0; i < at.size(); ++i) members.push_back(&Foe(static_cast<int>(i) + 1, at[i].x, at[i].y));
    givePlaces(members.data(), static_cast<int>(members.size()));
    return Rings(static_cast<int>(at.size()));
  }
};

const std::vector<int> kAround = {0, 1, 2, 3, 4, 5, 6, 7};

// The member stands left of the hero: its direction to him is 7.
TEST_F(PlacesTest, OneMemberTakesTheFirstUsablePlaceFromItsDirectionToTheHero) {
  struct Case {
    const char* what;
    int heroX;
    bool wall;
    std::vector<int> blocked;
    int ring;
  } cases[] = {
      {"nothing in the way", 1000, false, {}, 7},
      {"a line at the place", 1000, true, {}, 0},
      {"a figure in the cell beside the hero", 1000, false, {7}, 0},
      {"places off the map", 1980, false, {}, 1},
      {"every place taken", 1000, false, kAround, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    Hero(c.heroX, 1000);
    if (c.wall) Wall(c.heroX + 60, 990, c.heroX + 60, 1040);
    Block(c.blocked);
    EXPECT_EQ(Give({{c.heroX - 200, 1000}}), std::vector<int>{c.ring}) << c.what;
  }
}

// The second member stands above the hero: its direction to him is 1.
TEST_F(PlacesTest, GroupsTakePlacesInPatternsOrElseFreeCellsFromARandomStart) {
  struct Case {
    const char* what;
    int count;
    std::vector<int> blocked;
    std::vector<int> rings;  // empty: any distinct places of `fallback`
    std::set<int> fallback;
  } cases[] = {
      {"two take opposite places", 2, {}, {5, 1}, {}},
      {"two turn on past a taken place", 2, {1}, {6, 2}, {}},
      {"two with no opposite pair left", 2, {3, 4, 5, 6, 7}, {}, {0, 1, 2}},
      {"two with nothing left", 2, kAround, {-1, -1}, {}},
      {"three take d, d + 5, d + 2", 3, {}, {1, 6, 3}, {}},
      {"three with three free cells", 3, {0, 2, 4, 6, 7}, {}, {1, 3, 5}},
      // Nine tries stepping by 3 come back to the first cell: when it is the
      // only free one, two members may share it (the ring keeping settles it).
      {"three with one free cell", 3, {0, 1, 2, 3, 4, 6, 7}, {}, {5, -1}},
      {"four take every other place untested", 4, kAround, {}, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 8; ++round) {
      SetUp();
      for (int k = 0; k < round; ++k) Random(2);
      Hero(1000, 1000);
      Block(c.blocked);
      const std::vector<Point> at = {{700, 1000}, {1000, 700}, {1300, 1000}, {1000, 1300}};
      const std::vector<int> rings = Give(std::vector<Point>(at.begin(), at.begin() + c.count));
      if (!c.rings.empty()) {
        EXPECT_EQ(rings, c.rings) << c.what;
        continue;
      }
      std::set<int> distinct;
      for (int r : rings) {
        EXPECT_TRUE(c.fallback.count(r)) << c.what << ": " << r;
        const bool fewerCellsThanMembers = c.fallback.count(-1) > 0;
        EXPECT_TRUE(r < 0 || distinct.insert(r).second || fewerCellsThanMembers) << c.what << ": " << r << " twice";
      }
      for (int i = 0; i < c.count && c.count == 4; ++i) EXPECT_EQ(rings[i], (rings[0] + 2 * i) % 8) << c.what;
    }
  }
}

// Members claim their places every frame. The hero stands at (1000, 1000),
// member 1 left of him, member 2 right of him (its direction to him is 3).
TEST_F(PlacesTest, OfTwoClaimsOnOnePlaceTheNearerKeepsIt) {
  constexpr int kWalk = kModeRouteStraight, kStand = kModeIdle;
  struct Member {
    int ring, distSq, mode;
  };
  struct Case {
    const char* what;
    Member first, second;
    Member firstAfter, secondAfter;  // ring, distSq and mode afterwards
    int owner;                       // of place 3
  } cases[] = {
      {"the farther first claimant loses", {3, 900, kWalk}, {3, 400, kWalk}, {-1, 900, kStand}, {3, 400, kWalk}, 2},
      {"the farther second claimant loses", {3, 400, kWalk}, {3, 900, kWalk}, {3, 400, kWalk}, {-1, 900, kStand}, 1},
      {"at equal distance the first loses", {3, 400, kWalk}, {3, 400, kWalk}, {-1, 400, kStand}, {3, 400, kWalk}, 2},
      {"a member within 64 pixels claims its way in", {3, 2500, kWalk}, {-1, 1600, kStand}, {-1, 2500, kStand},
       {-1, 1600, kStand}, 2},
      {"a member farther off does not", {3, 2500, kWalk}, {-1, 4100, kStand}, {3, 2500, kWalk}, {-1, 4100, kStand}, 1},
  };
  auto state = [](const Actor& a) { return std::vector<int>{a.ring, a.distSq, a.mode}; };
  auto want = [](const Member& m) { return std::vector<int>{m.ring, m.distSq, m.mode}; };
  for (const Case& c : cases) {
    SetUp();
    Hero(1000, 1000);
    for (int slot : {1, 2}) {
      const Member& m = slot == 1 ? c.first : c.second;
      Actor& a = Foe(slot, slot == 1 ? 960 : 1040, 1000);
      a.ring = static_cast<int8_t>(m.ring);
      a.distSq = m.distSq;
      a.mode = static_cast<int8_t>(m.mode);
    }
    keepRing();
    EXPECT_EQ(state(g_actors.actors[1]), want(c.firstAfter)) << c.what;
    EXPECT_EQ(state(g_actors.actors[2]), want(c.secondAfter)) << c.what;
    EXPECT_EQ(g_battle.ringOwner[3], c.owner) << c.what;
  }
}

}  // namespace
