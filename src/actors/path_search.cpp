#include "actors/path_search.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "actors/routes.h"
#include "map/dont_lines.h"

namespace {

constexpr int64_t kFirstBest = 160000;
constexpr int64_t kUnreached = std::numeric_limits<int64_t>::max();

// A depth-first walk over the links that keeps the lines of the current
// path on a stack. Besides the cost bound of the best path found, a line
// left by the same end as before at no lower cost is not walked on again:
// with costs that never fall, nothing cheaper can follow from it, and
// grid-like networks would otherwise take exponential time.
struct Search {
  int lines;
  int goal;
  PathSlot* slot;
  int64_t best;
  RouteStep path[kPathSteps];
  int64_t cost[kPathSteps];
  bool onPath[kLinkedLines];
  int64_t cheapest[kLinkedLines][2];  // by the end a line is left by
};

// Squared lengths as stored; a negative one (damaged data) counts as none.
int64_t LineCost(int line) { return std::max<int32_t>(0, g_dontLines.linked[line].lengthSquared); }

int LinksAt(const LinkedDontLine& l, int end) { return std::min<int>(l.linkCount[end], kLinkSlots); }

// Takes `line`, leaving it by `leaveBy`, as step `depth`; false when the
// step is not worth taking.
bool Enter(Search& s, int depth, int line, int leaveBy, int64_t cost) {
  if (s.onPath[line] || cost > s.best || cost >= s.cheapest[line][leaveBy]) return false;
  s.cheapest[line][leaveBy] = cost;
  s.path[depth] = {static_cast<int8_t>(line), 0, 0, static_cast<uint8_t>(leaveBy)};
  s.cost[depth] = cost;
  s.onPath[line] = true;
  return true;
}

void Record(Search& s, int depth) {
  s.best = s.cost[depth - 1];
  std::copy(s.path, s.path + depth, s.slot->steps + 1);
  s.slot->stepCount = static_cast<int16_t>(depth);
}

void SearchFrom(Search& s, int start, int leaveBy) {
  int depth = 0;
  if (Enter(s, depth, start, leaveBy, LineCost(start))) ++depth;
  while (depth > 0) {
    RouteStep& top = s.path[depth - 1];
    const LinkedDontLine& line = g_dontLines.linked[top.line];
    const bool atGoal = top.line == s.goal;
    if (atGoal && s.cost[depth - 1] < s.best) Record(s, depth);
    if (atGoal || top.nextLink >= LinksAt(line, top.end)) {
      s.onPath[top.line] = false;
      --depth;
      continue;
    }
    const int k = top.nextLink++;
    const int next = line.linkedLine[top.end][k], at = line.linkedEnd[top.end][k];
    if (next < 0 || next >= s.lines || (at != 0 && at != 1) || depth == kPathSteps) continue;
    if (Enter(s, depth, next, 1 - at, s.cost[depth - 1] + LineCost(next))) ++depth;
  }
}

}  // namespace

int networkLineCount() { return std::clamp<int>(g_dontLines.linkedCount, 0, kLinkedLines); }

void searchPath(int pathSlot, int startLine, int goalLine) {
  if (pathSlot < 0 || pathSlot >= kPathSlots) return;
  PathSlot& slot = g_routes.paths[pathSlot];
  slot.stepCount = 0;
  Search s{};
  s.lines = networkLineCount();
  if (startLine < 0 || startLine >= s.lines || goalLine < 0 || goalLine >= s.lines) return;
  s.goal = goalLine;
  s.slot = &slot;
  s.best = kFirstBest;
  for (auto& ends : s.cheapest) ends[0] = ends[1] = kUnreached;
  SearchFrom(s, startLine, 0);
  SearchFrom(s, startLine, 1);
}
