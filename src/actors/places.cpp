/*
 * Spreads battle members over eight directions around the hero and settles who holds each.
 * givePlaces writes a ring number into each member of a group, testing candidates for groups of up
 * to three against the map bounds, the occupancy grid and the collision grid, so those must be
 * current. During battle keepRing goes through the living members, lets them compete by distSq and
 * copies the winners to g_battle.ringOwner. A ring of -1 means no place, and approachPlace in
 * routes.cpp idles such a member.
 */
#include "actors/places.h"

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/update.h"
#include "common/directions.h"
#include "common/random.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/view.h"

namespace {

constexpr int kPlaceAcross = 50;
constexpr int kPlaceUpDown = 40;
constexpr int kFallbackTries = 9;
constexpr int kFallbackStride = 3;
// 64 squared is 4096, so a member exactly 64 pixels away still passes the strict comparison.
constexpr int32_t kClaimReachSq = 4100;  // within 64 pixels

// The remainder of a negative number is negative in C++, hence the added kPlaces: -1 becomes 7.
int Wrap(int d) { return ((d % kPlaces) + kPlaces) % kPlaces; }

bool OnMap(Point p) { return p.x >= 0 && p.y >= 0 && p.x < g_view.width && p.y < g_view.height; }

// The occupancy cell next to the hero's in direction d.
Point CellBesideHero(int d) {
  const Actor& hero = PlayerActor();
  const DirectionUnit u = UnitOf(d);
  return {hero.x / kOccupancyCellPixels + u.dx, hero.y / kOccupancyCellPixels + u.dy};
}

// The four 25-pixel collision cells from (cx, cy) right and down.
bool CollisionCellsClear(int cx, int cy) {
  return !GridCellMarked(cx, cy) && !GridCellMarked(cx + 1, cy) && !GridCellMarked(cx, cy + 1) &&
         !GridCellMarked(cx + 1, cy + 1);
}

// The test of the random fallback: nobody at all in the cell beside the
// hero, and that whole cell clear of collision lines.
bool CellFree(int d) {
  const Point cell = CellBesideHero(d);
  // An occupancy cell is two collision cells wide, so cell (3, 4) starts at collision cell (6, 8).
  const int half = kOccupancyCellPixels / kGridCellPixels;
  return OnMap(placePoint(d)) && OccupantOfCell(cell.x, cell.y) == kNoOccupant &&
         CollisionCellsClear(cell.x * half, cell.y * half);
}

void Give(Actor& m, int d) { m.ring = static_cast<int8_t>(d); }

void GiveOne(Actor& m) {
  const int from = directionBetweenActors(m, PlayerActor());
  for (int k = 0; k < kPlaces; ++k) {
    if (!placeUsable(Wrap(from + k))) continue;
    Give(m, Wrap(from + k));
    return;
  }
  m.ring = -1;
}

// The places the pattern gives to two or three members, as offsets from
// the direction of the second member to the hero, tried for eight turns.
bool GivePattern(Actor* const* members, int count, const int* offsets) {
  const int from = directionBetweenActors(*members[1], PlayerActor());
  for (int k = 0; k < kPlaces; ++k) {
    bool usable = true;
    // All places are tested before one is given, so a turn that fails changes no member. With
    // direction 6 and the pair offsets 4 and 0, the first try is places 2 and 6, opposite each
    // other.
    for (int i = 0; i < count && usable; ++i) usable = placeUsable(Wrap(from + k + offsets[i]));
    if (!usable) continue;
    for (int i = 0; i < count; ++i) Give(*members[i], Wrap(from + k + offsets[i]));
    return true;
  }
  return false;
}

void GiveFreeCells(Actor* const* members, int count) {
  int given = 0;
  // Steps of 3 reach all eight places before repeating: from 2 they go 2, 5, 0, 3, 6, 1, 4, 7, and
  // the ninth try is 2 again.
  for (int e = Random(kPlaces), tries = 0; tries < kFallbackTries && given < count; ++tries) {
    if (CellFree(e)) Give(*members[given++], e);
    e = Wrap(e + kFallbackStride);
  }
  for (int i = given; i < count; ++i) members[i]->ring = -1;
}

void GiveEveryOther(Actor* const* members) {
  const int r = Random(kPlaces);
  // A start of 5 gives 5, 7, 1 and 3.
  for (int i = 0; i < 4; ++i) Give(*members[i], Wrap(r + 2 * i));
}

void Lose(Actor& m) {
  m.ring = -1;
  m.mode = kModeIdle;
}

void Claim(int8_t* owners, int d, Actor& m) {
  // Values up to the hero's slot mean that nobody has claimed this direction yet.
  if (owners[d] <= kHeroSlot) {
    owners[d] = static_cast<int8_t>(SlotOf(m));
    return;
  }
  Actor& rival = g_actors.actors[owners[d]];
  // At equal distance the newcomer wins, which is the member with the higher slot.
  if (rival.distSq >= m.distSq) {
    Lose(rival);
    owners[d] = static_cast<int8_t>(SlotOf(m));
  } else {
    Lose(m);
  }
}

}  // namespace

Point placePoint(int d) {
  const Actor& hero = PlayerActor();
  const DirectionUnit u = UnitOf(d);
  return {hero.x + u.dx * kPlaceAcross, hero.y + u.dy * kPlaceUpDown};
}

bool placeUsable(int d) {
  const Point p = placePoint(d);
  const Point cell = CellBesideHero(d);
  const int occupant = OccupantOfCell(cell.x, cell.y);
  // The hero himself does not block a place here, unlike in CellFree. Leaving early also keeps
  // points off the map out of the collision lookup.
  if (!OnMap(p) || (occupant != kNoOccupant && occupant > kHeroSlot)) return false;
  return CollisionCellsClear(p.x / kGridCellPixels, p.y / kGridCellPixels);
}

void givePlaces(Actor* const* members, int count) {
  static constexpr int kPair[] = {4, 0};
  static constexpr int kTriple[] = {0, 5, 2};
  switch (count) {
    case 1: GiveOne(*members[0]); break;
    case 2:
      if (!GivePattern(members, 2, kPair)) GiveFreeCells(members, 2);
      break;
    case 3:
      if (!GivePattern(members, 3, kTriple)) GiveFreeCells(members, 3);
      break;
    case 4: GiveEveryOther(members); break;
    default: break;
  }
}

void keepRing() {
  if (!g_battle.active) return;
  int8_t owners[kPlaces] = {-1, -1, -1, -1, -1, -1, -1, -1};
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    Actor& m = g_actors.actors[i];
    // Fallen members and those out of battle make no claim, which frees their places.
    if (!IsMember(i) || m.hp < 0 || m.battleOut < 0) continue;
    if (m.ring >= 0 && m.ring < kPlaces) Claim(owners, m.ring, m);
    else if (m.distSq < kClaimReachSq) Claim(owners, directionBetweenActors(m, PlayerActor()), m);
  }
  // Replaces the whole table, so directions nobody claimed go back to -1.
  for (int d = 0; d < kPlaces; ++d) g_battle.ringOwner[d] = owners[d];
}
