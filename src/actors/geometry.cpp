/*
 * Tells moving actors where things lie: the direction of a target, the step of one frame, and the
 * lines or actors in the way. The direction and crossing tests rest on the sign that sideOf
 * returns, and both direction classifiers shift the target so that the starting point falls on one
 * fixed apex. The line stepper keeps its error in the actor's lineErr from frame to frame. The two
 * blocking tests set `blocked` but do not clear it, so a caller that wants a fresh answer uses the
 * return value or clears the flag first.
 */
#include "actors/geometry.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "actors/actors.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/map_objects.h"

namespace {

// The octagon around the apex that both direction classifiers use.
constexpr Point kApex = {2500, 1500};
constexpr int kApexX = 2500, kApexY = 1500;

// Strict: a point exactly on the line through a and b does not count.
bool Positive(Point a, Point b, Point p) { return sideOf(a.x, a.y, b.x, b.y, p.x, p.y) > 0; }

// A slice of the octagon, bounded by the apex and two corners. Triangles are walked first, second,
// apex and wedges first, apex, second, which is why the two tables hold the corners in opposite
// order: inside has to be the positive side of each edge.
struct Sector {
  int dir;
  Point first;
  Point second;
};

// Triangles in the order they are tested.
constexpr Sector kTriangles[8] = {
    {4, {0, 750}, {1250, 0}},       {5, {1250, 0}, {3750, 0}},       {6, {3750, 0}, {5000, 750}},
    {7, {5000, 750}, {5000, 2250}}, {0, {5000, 2250}, {3750, 3000}}, {1, {3750, 3000}, {1250, 3000}},
    {2, {1250, 3000}, {0, 2250}},   {3, {0, 2250}, {0, 750}},
};

// Wedges between the rays from the apex, in the order they are tested.
constexpr Sector kWedges[8] = {
    {0, {3750, 3000}, {5000, 2250}}, {1, {1250, 3000}, {3750, 3000}}, {2, {0, 2250}, {1250, 3000}},
    {3, {0, 750}, {0, 2250}},        {4, {1250, 0}, {0, 750}},        {5, {3750, 0}, {1250, 0}},
    {6, {5000, 750}, {3750, 0}},     {7, {5000, 2250}, {4000, 750}},
};

int Group0Count() { return std::max<int>(0, g_dontLines.groupCount[0]); }

}  // namespace

// Corrects by a single turn, so d must lie in -8 to 15: 9 becomes 1, but 17 becomes 9.
int wrapDirection(int d) {
  if (d > 7) return d - 8;
  if (d < 0) return d + 8;
  return d;
}

int oppositeDirection(int d) {
  if (d >= 0 && d < 4) return d + 4;
  if (d >= 4 && d <= 7) return d - 4;
  return d;
}

int sideOf(int x1, int y1, int x2, int y2, int px, int py) {
  // Wide products: far points must not overflow.
  const int64_t cross = int64_t{x2 - x1} * (py - y1) - int64_t{y2 - y1} * (px - x1);
  return (cross > 0) - (cross < 0);
}

void prepareLineTerms(DontLine& line) { line.terms = MakeLineTerms(line.x1, line.y1, line.x2, line.y2); }

void prepareLineTerms(LinkedDontLine& line) { line.terms = MakeLineTerms(line.x1, line.y1, line.x2, line.y2); }

// Each pass moves one pixel on the longer axis, and one on the shorter axis whenever the error has
// reached 0. With major 4, minor 2, not steep, steps of +1, lineErr -4 and speedSq 9, the passes
// reach (1,0), (2,1) and (3,1), where 10 is at least 9. The first pass is made even at speed 0.
Step stepAlongLine(Actor& a, const LineTerms& line) {
  // A line without length gives no direction to walk.
  if (line.major == 0) return {0, 0};
  int px = 0, py = 0;
  int32_t err = a.lineErr;
  const int speedSq = a.speedSq;
  do {
    while (err >= 0) {
      if (line.steep) px += line.xStep; else py += line.yStep;
      // With a major of 0 this would take nothing off and the inner loop could not end, hence the
      // test at the top.
      err -= 2 * line.major;
    }
    if (line.steep) py += line.yStep; else px += line.xStep;
    err += 2 * line.minor;
  } while (px * px + py * py < speedSq);
  // Carrying the error over lets the next frame go on with the same staircase; starting afresh
  // each frame would bend the path away from the line.
  a.lineErr = err;
  return {px, py};
}

Step stepInDirection(Actor& a, int dir) {
  static constexpr int kLineOf[8] = {0, 1, 2, 3, 0, 1, 2, 3};  // 0, 5, 6, 7 and their opposites
  // The mask keeps the table index in range for values that one wrap does not bring back: 17
  // becomes 9, then 1.
  dir = wrapDirection(dir) & 7;
  Step s = stepAlongLine(a, g_actors.directionLines[kLineOf[dir]].terms);
  // Direction 2, for example, takes entry 2, the line of direction 6, and turns both parts of the
  // step round.
  if (dir >= 1 && dir <= 4) return {-s.dx, -s.dy};
  return s;
}

// Actor a is moved to the apex, so b at 100 pixels less in x becomes (2400, 1500), inside triangle
// 3. The triangles are closed by the octagon's outer edge: a target beyond it, on a border or on
// the same spot gives 0.
int directionBetweenActors(const Actor& a, const Actor& b) {
  const Point p = {b.x - a.x + kApexX, b.y - a.y + kApexY};
  for (const Sector& t : kTriangles)
    if (Positive(t.first, t.second, p) && Positive(t.second, kApex, p) && Positive(kApex, t.first, p)) return t.dir;
  return 0;
}

void faceHero(Actor& a) { a.dir = static_cast<int8_t>(directionBetweenActors(a, PlayerActor())); }

// The wedges have no outer edge, so distance does not matter: a target 3000 pixels less in x gives
// 3 here, while directionBetweenActors gives 0.
int directionToPoint(int x, int y, int tx, int ty) {
  const Point p = {tx - x + kApexX, ty - y + kApexY};
  for (const Sector& w : kWedges)
    if (Positive(w.first, kApex, p) && Positive(kApex, w.second, p)) return w.dir;
  return 0;
}

int frontBoxDirection(const Actor& a, int px, int py) {
  // Box corners relative to the actor, per direction: left, top, right, bottom.
  static constexpr int kBoxes[8][4] = {
      {0, 0, 80, 80},     {-40, 0, 40, 80},  {-80, 0, 0, 80}, {-80, -40, 0, 40},
      {-80, -80, 0, 0}, {-40, -80, 40, 0}, {0, -80, 80, 0}, {0, -40, 80, 40},
  };
  // Also guards the table index below.
  if (a.dir < 0 || a.dir > 7) return -1;
  const int* b = kBoxes[a.dir];
  const bool inside = px >= a.x + b[0] && px <= a.x + b[2] && py >= a.y + b[1] && py <= a.y + b[3];
  return inside ? a.dir : -1;
}

namespace {

// A point more than 10 pixels outside the line's box is never near it,
// which settles most lines of a map without the arithmetic of nearLine. A
// line under 2 pixels on both axes is measured as a whole line and gets no
// shortcut.
inline bool FarFromLineBox(int px, int py, const DontLine& line) {
  // One more than nearLine's 10 pixels, because its truncated square accepts distances slightly
  // above 10; a margin that is too small would drop lines that nearLine accepts.
  constexpr int kMargin = 11;
  if (std::abs(line.x2 - line.x1) < 2 && std::abs(line.y2 - line.y1) < 2) return false;
  return px < std::min(line.x1, line.x2) - kMargin || px > std::max(line.x1, line.x2) + kMargin ||
         py < std::min(line.y1, line.y2) - kMargin || py > std::max(line.y1, line.y2) + kMargin;
}

}  // namespace

// Drops a perpendicular from the point to the line and measures to its foot. For a line from (0,0)
// to (100,0), the point (50,10) is near with a square of 100, (50,11) is not, and (105,0) is not
// because its foot lies past the end.
bool nearLine(int px, int py, const DontLine& line) {
  if (FarFromLineBox(px, py, line)) return false;
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const double lengthSq = dx * dx + dy * dy;
  const double t = lengthSq > 0 ? ((px - line.x1) * dx + (py - line.y1) * dy) / lengthSq : 0.0;
  const double fx = line.x1 + t * dx, fy = line.y1 + t * dy;
  if (std::abs(line.x2 - line.x1) >= 2 && (fx < std::min(line.x1, line.x2) || fx > std::max(line.x1, line.x2)))
    return false;
  if (std::abs(line.y2 - line.y1) >= 2 && (fy < std::min(line.y1, line.y2) || fy > std::max(line.y1, line.y2)))
    return false;
  const double distSq = (px - fx) * (px - fx) + (py - fy) * (py - fy);
  return static_cast<int64_t>(distSq) <= 100;
}

bool isPositionBlocked(Actor& a) {
  bool found = false;
  a.hitShapeCount = 0;
  const int count = Group0Count();
  for (int i = 0; i < count; ++i) {
    const DontLine& line = g_dontLines.groups[0][i];
    if (FarFromLineBox(a.x, a.y, line) || !nearLine(a.x, a.y, line)) continue;
    found = true;
    // Lines beyond the tenth still block; only ten are listed.
    if (a.hitShapeCount < kHitShapes) a.hitShapes[a.hitShapeCount++] = static_cast<int16_t>(i);
  }
  // Object lines block without being listed, so hitShapeCount can be 0 although the result is
  // true.
  for (int k = 0; k < g_map.objectCount; ++k)
    if (ObjectLineBlocks(k) && nearLine(a.x, a.y, g_dontLines.objectLines[k])) found = true;
  if (found) a.blocked = 1;
  return found;
}

bool isNearOtherActor(Actor& a) {
  if (a.mode == kModeScriptWalk) return false;
  bool found = false;
  for (int i = 0; i < g_map.mapActorCount; ++i) {
    const Actor& other = g_actors.actors[i];
    if (&other == &a || other.hp <= 0) continue;
    const int dx = other.x - a.x, dy = other.y - a.y;
    if (dx * dx + dy * dy < 400) found = true;
  }
  if (found) a.blocked = 1;
  return found;
}

int nearCollisionLine(Point a, Point b) {
  const int count = Group0Count();
  for (int i = 0; i < count; ++i) {
    const DontLine& line = g_dontLines.groups[0][i];
    if (nearLine(a.x, a.y, line)) return 0;
    if (nearLine(b.x, b.y, line)) return 1;
  }
  return -1;
}

bool pathIsClear(int ax, int ay, int bx, int by) {
  for (int i = 0; i < Group0Count(); ++i) {
    const DontLine& e = g_dontLines.groups[0][i];
    // Both pairs of end points must lie strictly on opposite sides. A path that only touches a
    // line's end gives a product of 0 and stays clear. Object lines are not looked at.
    if (sideOf(e.x1, e.y1, e.x2, e.y2, ax, ay) * sideOf(e.x1, e.y1, e.x2, e.y2, bx, by) < 0 &&
        sideOf(ax, ay, bx, by, e.x1, e.y1) * sideOf(ax, ay, bx, by, e.x2, e.y2) < 0)
      return false;
  }
  return true;
}

int32_t distanceSq(int x1, int y1, int x2, int y2) {
  const int64_t dx = x2 - x1, dy = y2 - y1;
  // A difference of 50000 in x alone squares to 2500000000, which does not fit and would turn
  // negative without the limit.
  return static_cast<int32_t>(std::min<int64_t>(dx * dx + dy * dy, INT32_MAX));
}

int32_t distanceSq(const Actor& a, const Actor& b) { return distanceSq(a.x, a.y, b.x, b.y); }

int lineYAt(const Actor& a, const DontLine& line) { return LineYAt(line, a.x); }

bool isInFrontOfLine(const Actor& a, const DontLine& line) { return a.y >= lineYAt(a, line); }

// Measured straight up or down at the actor's x, not as the shortest distance to the line.
bool isCloseToLine(const Actor& a, const DontLine& line) { return std::abs(lineYAt(a, line) - a.y) < 90; }
