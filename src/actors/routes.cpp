#include "actors/routes.h"

#include <algorithm>
#include <cstdlib>

#include "actors/actors.h"
#include "actors/attack_choice.h"
#include "actors/battle.h"
#include "actors/combat.h"
#include "actors/path_search.h"
#include "actors/places.h"
#include "actors/update.h"
#include "common/directions.h"
#include "common/fatal.h"
#include "common/korean.h"
#include "common/random.h"
#include "map/dont_lines.h"
#include "map/map.h"

RouteState g_routes;

namespace {

constexpr int32_t kNetworkReachSq = 100000;  // path-line ends a walker or the hero may head for
constexpr int32_t kArrivalSq = 26;           // within 5 pixels of a segment's end
constexpr int32_t kBesideSq = 2499;          // a comrade within 50 pixels
constexpr int kTopStreakToStrike = 2;        // at the end of a walk, strikes up to this streak
constexpr int kFirePoints = 100;
constexpr int kFireStepAcross = 5, kFireStepUpDown = 3;
constexpr int kFireReachAcross = 200, kFireReachUpDown = 120;

bool WalksStraight(const Actor& a) { return a.mode == kModeRouteStraight || a.mode == kModeRoutePausedStraight; }
bool WalksPath(const Actor& a) { return a.mode == kModeRoutePlanned || a.mode == kModeRoutePausedPlanned; }

// The segment from (fx, fy) to (tx, ty), kept with x1 <= x2; returns the
// direction flag of the end at (tx, ty).
uint8_t MakeSegment(LinkedDontLine& s, int fx, int fy, int tx, int ty) {
  const bool reversed = tx < fx;
  s = reversed ? MakeLinkedLine(tx, ty, fx, fy) : MakeLinkedLine(fx, fy, tx, ty);
  return reversed ? kToFirstEnd : kToSecondEnd;
}

Point EndOf(const LinkedDontLine& s, int end) { return end == kToSecondEnd ? Point{s.x2, s.y2} : Point{s.x1, s.y1}; }

int32_t StartError(const LinkedDontLine& s) { return 2 * s.terms.minor - s.terms.major; }

// The segment a walker is on and the end it heads for; no line when its
// route names nothing walkable.
struct Segment {
  const LinkedDontLine* line;
  uint8_t end;
};

Segment StraightSegment(const Actor& a) {
  if (a.route < 0 || a.route >= kStraightSlots) return {nullptr, 0};
  const StraightSlot& s = g_routes.straight[a.route];
  return {&s.segment, s.step.end};
}

Segment PathSegment(const Actor& a) {
  if (a.route < 0 || a.route >= kPathSlots) return {nullptr, 0};
  const PathSlot& p = g_routes.paths[a.route];
  const int count = std::clamp<int>(p.stepCount, 0, kPathSteps);
  if (a.routeStep < 0 || a.routeStep > count + 1) return {nullptr, 0};
  const RouteStep& step = p.steps[a.routeStep];
  if (step.line < 0) return {nullptr, 0};
  if (a.routeStep == 0) return {&p.firstLeg, step.end};
  if (a.routeStep == count + 1) return {&p.lastLeg, step.end};
  if (step.line >= networkLineCount()) return {nullptr, 0};
  return {&g_dontLines.linked[step.line], step.end};
}

Segment CurrentSegment(const Actor& a) {
  if (WalksStraight(a)) return StraightSegment(a);
  if (WalksPath(a)) return PathSegment(a);
  return {nullptr, 0};
}

void MoveAlong(Actor& a, Step d, uint8_t end) {
  const int sign = end == kToSecondEnd ? 1 : -1;
  a.x = static_cast<int16_t>(a.x + sign * d.dx);
  a.y = static_cast<int16_t>(a.y + sign * d.dy);
}

void StopWalking(Actor& a) {
  a.moveKind = 0;
  a.mode = kModeIdle;
  clearCombatFlags(a);
}

void GiveUp(Actor& a) {
  a.mode = kModeIdle;
  a.ring = -1;
}

void Pause(Actor& a) {
  if (a.mode == kModeRoutePlanned) a.mode = kModeRoutePausedPlanned;
  else if (a.mode == kModeRouteStraight) a.mode = kModeRoutePausedStraight;
  clearCombatFlags(a);
}

void Resume(Actor& a) {
  if (a.mode == kModeRoutePausedPlanned) a.mode = kModeRoutePlanned;
  else if (a.mode == kModeRoutePausedStraight) a.mode = kModeRouteStraight;
}

// The walker stands facing the hero and, unless tired of blows, strikes.
void EndRoute(Actor& a) {
  a.mode = kModeIdle;
  a.route = -1;
  a.routeStep = 0;
  a.moveKind = 0;
  faceHero(a);
  if (a.blowStreak <= kTopStreakToStrike) ChooseAttack(a, AttackCount::kRaisedFirst);
}

void StartOnWalk(Actor& a, const LinkedDontLine& first, int mode) {
  a.mode = static_cast<int8_t>(mode);
  a.anim = ActionOf(a, a.moveAction).anim;
  a.frame = 0;
  a.moveKind = 1;
  a.animStarted = 1;
  a.routeStep = 0;
  a.lineErr = StartError(first);
  clearCombatFlags(a);
}

int TakeStraightSlot(const Actor& a) {
  if (a.mode == kModeRouteStraight && a.route >= 0 && a.route < kStraightSlots) return a.route;
  for (int s = 0; s < kStraightSlots; ++s) {
    if (g_routes.straight[s].inUse) continue;
    g_routes.straight[s].inUse = 1;
    return s;
  }
  return -1;
}

// A gunman not resting, with no shot in flight and the hero in its line of
// fire and range, shoots rather than walks.
bool ShootsInstead(Actor& a) {
  if (a.weaponClass <= 0 || Resting(a) || a.shotPending || !lineOfFire(a) ||
      a.distSq >= ShotRange(a))
    return false;
  faceHero(a);
  StartAttack(a, a.weaponClass == 2 ? Random(2) : 0);
  return true;
}

// The lowest path slot no map actor names as its route.
int FreePathSlot() {
  for (int k = 0; k < kPathSlots; ++k) {
    bool used = false;
    for (int i = 1; i < g_map.mapActorCount && !used; ++i) used = g_actors.actors[i].route == k;
    if (!used) return k;
  }
  return -1;
}

struct NetworkEnd {
  int line;
  int end;
};

// The path-line end nearest to (x, y), within reach and with a clear way.
NetworkEnd NearestClearEnd(int x, int y) {
  NetworkEnd nearest = {-1, 0};
  int32_t nearestSq = kNetworkReachSq;
  for (int i = 0; i < networkLineCount(); ++i) {
    for (int end = 0; end < 2; ++end) {
      const Point e = EndOf(g_dontLines.linked[i], end);
      const int32_t d = distanceSq(x, y, e.x, e.y);
      if (d >= nearestSq || !pathIsClear(x, y, e.x, e.y)) continue;
      nearest = {i, end};
      nearestSq = d;
    }
  }
  return nearest;
}

// The legs joining the walker and its place to the searched lines: the
// first goes to the end given by the first step's flag (flipped when it is
// the entry end); a last step heading away from the hero's end is dropped.
void AddLegs(Actor& m, PathSlot& p, const NetworkEnd& entry, const NetworkEnd& exit) {
  const RouteStep first = p.steps[1];
  const Point to = EndOf(g_dontLines.linked[first.line], first.end == entry.end ? 1 - first.end : first.end);
  p.steps[0] = {first.line, 0, 0, MakeSegment(p.firstLeg, m.x, m.y, to.x, to.y)};
  m.dir = static_cast<int8_t>(directionToPoint(m.x, m.y, to.x, to.y));
  if (p.steps[p.stepCount].end != exit.end) --p.stepCount;
  const RouteStep last = p.steps[p.stepCount];
  const Point from = EndOf(g_dontLines.linked[last.line], last.end), place = placePoint(m.ring);
  p.steps[p.stepCount + 1] = {last.line, 0, 0, MakeSegment(p.lastLeg, from.x, from.y, place.x, place.y)};
}

// Where a finished segment puts the walker.
struct Finish {
  bool finished;
  int x, y;
};

Finish FinishOf(const Actor& a, const LinkedDontLine& s, uint8_t end) {
  if (end == kToSecondEnd) {
    if (a.x > s.x2) return {true, s.x2, s.y2};
    // Only along a steep segment does y tell the end: a shallow one reaches
    // the last row of its end well before the end itself.
    const bool reachedY = s.terms.yStep < 0 ? a.y <= s.y2 : a.y >= s.y2;
    if (s.terms.steep && reachedY) return {true, a.x, s.y2};
    return {false, 0, 0};
  }
  if (a.x < s.x1) return {true, s.x1, s.y1};
  const int low = std::min(s.y1, s.y2), high = std::max(s.y1, s.y2);
  if (a.y < low) return {true, a.x, low};
  if (a.y > high) return {true, a.x, high};
  return {false, 0, 0};
}

// A point of the occupancy cell beside the walker's in direction d whose
// collision cell is clear; false when the cell is off the grid, taken, or
// crossed by lines all over.
bool FreePointBeside(const Actor& a, int d, Point& p) {
  const DirectionUnit u = UnitOf(d);
  const int cx = a.x / kOccupancyCellPixels + u.dx, cy = a.y / kOccupancyCellPixels + u.dy;
  if (cx < 0 || cy < 0 || cx >= kOccupancySide || cy >= kOccupancySide) return false;
  if (OccupantOfCell(cx, cy) != kNoOccupant) return false;
  const int half = kOccupancyCellPixels / kGridCellPixels;
  for (int k = 0; k < half * half; ++k) {
    const int gx = cx * half + k % half, gy = cy * half + k / half;
    if (GridCellMarked(gx, gy)) continue;
    p = {gx * kGridCellPixels + kGridCellPixels / 2, gy * kGridCellPixels + kGridCellPixels / 2};
    return true;
  }
  return false;
}

bool StepAround(Actor& a) {
  for (int side : {-1, 1}) {
    Point p;
    if (FreePointBeside(a, a.dir + side, p) && walkStraightTo(a, p.x, p.y)) return true;
  }
  return false;
}

}  // namespace

void ResetRoutes() { g_routes = RouteState{}; }

void approachPlace(Actor& m) {
  // Cleared first, so that a shot fired instead of the walk keeps its move.
  clearCombatFlags(m);
  if (m.ring < 0 || m.ring >= kPlaces) {
    m.mode = kModeIdle;
    return;
  }
  const Point p = placePoint(m.ring);
  if (pathIsClear(m.x, m.y, p.x, p.y)) {
    if (walkStraightTo(m, p.x, p.y)) g_battle.ringOwner[m.ring] = static_cast<int8_t>(SlotOf(m));
    else m.mode = kModeIdle;
  } else if (!planPathToPlace(m)) {
    m.ring = -1;
    m.mode = kModeIdle;
  }
}

bool walkStraightTo(Actor& a, int tx, int ty) {
  if (tx == a.x && ty == a.y) return false;
  const int slot = TakeStraightSlot(a);
  if (slot < 0 || ShootsInstead(a)) return false;
  StraightSlot& s = g_routes.straight[slot];
  s.step = {static_cast<int8_t>(slot), 0, 0, MakeSegment(s.segment, a.x, a.y, tx, ty)};
  a.route = static_cast<int8_t>(slot);
  StartOnWalk(a, s.segment, kModeRouteStraight);
  a.dir = static_cast<int8_t>(directionToPoint(a.x, a.y, tx, ty));
  return true;
}

bool planPathToPlace(Actor& m) {
  if (m.ring < 0 || m.ring >= kPlaces) return false;
  const int slot = FreePathSlot();
  if (slot < 0) return false;
  const Actor& hero = PlayerActor();
  const NetworkEnd entry = NearestClearEnd(m.x, m.y), exit = NearestClearEnd(hero.x, hero.y);
  if (entry.line < 0 || exit.line < 0 || entry.line == exit.line) return false;
  searchPath(slot, entry.line, exit.line);
  PathSlot& p = g_routes.paths[slot];
  if (p.stepCount == 0) return false;
  AddLegs(m, p, entry, exit);
  m.route = static_cast<int8_t>(slot);
  StartOnWalk(m, p.firstLeg, kModeRoutePlanned);
  return true;
}

Step routeStepDelta(Actor& a) {
  const Segment s = CurrentSegment(a);
  if (!s.line) {
    StopWalking(a);
    return {0, 0};
  }
  return stepAlongLine(a, s.line->terms);
}

void stepRoute(Actor& a, int dx, int dy) {
  Segment s = CurrentSegment(a);
  if (!s.line) return;
  if (s.end != kToFirstEnd && s.end != kToSecondEnd) {
    InfoBox("%s", K("에러입니다..쿠..!"));
    return;
  }
  const int16_t x = a.x, y = a.y;
  MoveAlong(a, {dx, dy}, s.end);
  if (!checkRouteCell(a)) {
    a.x = x;
    a.y = y;
    return;
  }
  s = CurrentSegment(a);  // stepping around a comrade starts a new walk
  if (!s.line || s.end > kToSecondEnd) return;
  const Finish f = FinishOf(a, *s.line, s.end);
  if (!f.finished) return;
  const Point end = EndOf(*s.line, s.end);
  if (distanceSq(a.x, a.y, end.x, end.y) >= kArrivalSq) {
    GiveUp(a);
    return;
  }
  a.x = static_cast<int16_t>(f.x);
  a.y = static_cast<int16_t>(f.y);
  nextSegment(a);
}

void nextSegment(Actor& a) {
  if (a.mode == kModeRouteStraight) {
    giveBackStraightSlot(a);
    a.ring = -1;
    EndRoute(a);
    return;
  }
  if (a.mode != kModeRoutePlanned) return;
  ++a.routeStep;
  const Segment s = PathSegment(a);
  if (!s.line) {
    EndRoute(a);
    return;
  }
  const Point end = EndOf(*s.line, s.end);
  a.lineErr = StartError(*s.line);
  a.dir = static_cast<int8_t>(directionToPoint(a.x, a.y, end.x, end.y));
}

bool checkRouteCell(Actor& a) {
  const int occupant = OccupantAt(a.x, a.y);
  if (occupant == kNoOccupant || occupant >= SlotOf(a)) {
    if (a.ring >= 0 && a.ring < kPlaces) Resume(a);
    return true;
  }
  const Actor& other = g_actors.actors[occupant];
  a.crowded = 1;
  if (distanceSq(a, other) > kBesideSq || Resting(a)) {
    if (StepAround(a)) return true;
    Pause(a);
    return false;
  }
  if (occupant == kHeroSlot && ChooseAttack(a, AttackCount::kRaisedFirst) == AttackChoice::kStarted) a.crowded = 0;
  else Pause(a);
  return false;
}

void lookAheadOnRoute(Actor& a) {
  const Segment s = CurrentSegment(a);
  if (!s.line || s.end > kToSecondEnd) return;
  const int32_t err = a.lineErr;
  const int16_t x = a.x, y = a.y;
  const Step d = stepAlongLine(a, s.line->terms);
  a.lineErr = err;
  MoveAlong(a, d, s.end);
  checkRouteCell(a);
  a.x = x;
  a.y = y;
}

bool lineOfFire(const Actor& a) {
  const Actor& hero = PlayerActor();
  const DirectionUnit u = UnitOf(a.dir);
  for (int i = 0; i < kFirePoints; ++i) {
    const int px = a.x + i * u.dx * kFireStepAcross, py = a.y + i * u.dy * kFireStepUpDown;
    if (std::abs(px - hero.x) <= kFireReachAcross && std::abs(py - hero.y) <= kFireReachUpDown) return true;
  }
  return false;
}

void rebuildWalkSlots() {
  for (StraightSlot& s : g_routes.straight) s.inUse = 0;
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    const Actor& m = g_actors.actors[i];
    if (IsMember(i) && m.battleOut >= 0 && m.hp >= 0 && WalksStraight(m) && m.route >= 0 && m.route < kStraightSlots)
      g_routes.straight[m.route].inUse = 1;
  }
}

void giveBackStraightSlot(const Actor& a) {
  if (a.route >= 0 && a.route < kStraightSlots) g_routes.straight[a.route].inUse = 0;
}
