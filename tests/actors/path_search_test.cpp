// The search over the path network: the cheapest chain of linked lines,
// the cost bound, and damaged links that must not lead outside the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "actors/path_search.h"
#include "actors/routes.h"
#include "battle_fixture.h"
#include "map/dont_lines.h"

namespace {

using PathSearchTest = BattleTest;
using Steps = std::vector<std::pair<int, int>>;  // (line, end it heads for)

// Runs the search into path slot 0 and copies out what it left there. Steps count from 1 up to and
// including stepCount, so entry 0 is skipped. A search that finds nothing shows as an empty list,
// which is what the failure tests look for.
Steps Search(int start, int goal) {
  searchPath(0, start, goal);
  const PathSlot& p = g_routes.paths[0];
  Steps steps;
  for (int i = 1; i <= p.stepCount; ++i) steps.push_back({p.steps[i].line, p.steps[i].end});
  return steps;
}

// Adds up every line of the chain, start and goal included, just as CheapestByBruteForce does; the
// two figures could not be compared otherwise.
int64_t CostOf(const Steps& steps) {
  int64_t cost = 0;
  for (auto [line, end] : steps) cost += g_dontLines.linked[line].lengthSquared;
  return cost;
}

// Every step enters a line linked at the end the step before heads for.
bool Chained(const Steps& steps) {
  for (size_t i = 1; i < steps.size(); ++i) {
    const LinkedDontLine& from = g_dontLines.linked[steps[i - 1].first];
    const int end = steps[i - 1].second;
    bool linked = false;
    // linkedEnd tells which end of the next line touches this one. A step enters there and heads
    // for the other end, so a link to end 0 fits a step heading for end 1.
    for (int k = 0; k < from.linkCount[end]; ++k)
      linked |= from.linkedLine[end][k] == steps[i].first && from.linkedEnd[end][k] == 1 - steps[i].second;
    if (!linked) return false;
  }
  return true;
}

constexpr int64_t kBound = 160000;

// The lowest cost over every chain without repeated lines, or more than
// the bound.
int64_t CheapestByBruteForce(int line, int leaveBy, int goal, std::vector<bool>& on, int64_t cost) {
  cost += g_dontLines.linked[line].lengthSquared;
  // Costs only grow along a chain, so one over the bound can be dropped with its partial cost: the
  // test treats all such figures alike.
  if (line == goal || cost > kBound) return cost;
  // Stays at INT64_MAX for a dead end. Callers take the minimum of it and add nothing, so it
  // cannot overflow.
  int64_t best = INT64_MAX;
  on[line] = true;
  const LinkedDontLine& l = g_dontLines.linked[line];
  for (int k = 0; k < l.linkCount[leaveBy]; ++k) {
    const int next = l.linkedLine[leaveBy][k];
    if (!on[next]) best = std::min(best, CheapestByBruteForce(next, 1 - l.linkedEnd[leaveBy][k], goal, on, cost));
  }
  // Taken off again so that other branches, and the second run over the same vector, may use this
  // line.
  on[line] = false;
  return best;
}

TEST_F(PathSearchTest, TheChainOfLeastSquaredLengthWinsOverTheOneOfFewestLines) {
  Network({{0, 0, 100, 0},      // 0: start
           {100, 0, 400, 0},    // 1: one long line, 90000
           {100, 0, 250, 100},  // 2: two short ones, 32500 each
           {250, 100, 400, 0},  // 3
           {400, 0, 500, 0}});  // 4: goal
  EXPECT_EQ(Search(0, 4), (Steps{{0, 1}, {2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(Search(4, 0), (Steps{{4, 0}, {3, 0}, {2, 0}, {0, 0}})) << "the way back heads for the first ends";
}

TEST_F(PathSearchTest, NoChainDearerThanTheBoundIsFound) {
  struct Case {
    int far;  // where the middle line ends
    size_t steps;
  } cases[] = {
      {480, 3},  // 10000 + 144400 + 400 = 154800
      {490, 0},  // 10000 + 152100 + 400 = 162500
  };
  for (const Case& c : cases) {
    Network({{0, 0, 100, 0}, {100, 0, c.far, 0}, {c.far, 0, c.far + 20, 0}});
    EXPECT_EQ(Search(0, 2).size(), c.steps) << c.far;
  }
}

// Grid-like networks with lines of uneven length and some missing: the
// search finds a chain of the lowest cost whenever one is within bound.
TEST_F(PathSearchTest, TheCostFoundIsTheLowestOverEveryChain) {
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    constexpr int kSide = 5, kSpacing = 90;
    std::vector<LineSegment> lines;
    // The shift depends on i and j alone, so lines sharing a grid point end at exactly the same
    // pixel; point(0, 1) is (11, 94) for all of them.
    auto point = [](int i, int j) {
      return std::pair{i * kSpacing + (i * 37 + j * 11) % 25, j * kSpacing + (i * 13 + j * 29) % 25};
    };
    for (int i = 0; i < kSide; ++i) {
      for (int j = 0; j < kSide; ++j) {
        for (auto [di, dj] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (i + di >= kSide || j + dj >= kSide || random() % 5 == 0) continue;
          auto [x1, y1] = point(i, j);
          auto [x2, y2] = point(i + di, j + dj);
          if (random() % 2) lines.push_back({x1, y1, x2, y2});
          else lines.push_back({x2, y2, x1, y1});
        }
      }
    }
    Network(lines);
    const int start = static_cast<int>(random() % lines.size()), goal = static_cast<int>(random() % lines.size());
    std::vector<bool> on(lines.size());
    const int64_t cheapest =
        std::min(CheapestByBruteForce(start, 0, goal, on, 0), CheapestByBruteForce(start, 1, goal, on, 0));
    const Steps found = Search(start, goal);
    // Covers both a goal that cannot be reached, where the cost is INT64_MAX, and a chain costing
    // exactly the bound, which is not to be found either.
    if (cheapest >= kBound) {
      EXPECT_TRUE(found.empty()) << "round " << round;
      continue;
    }
    ASSERT_FALSE(found.empty()) << "round " << round;
    EXPECT_EQ(CostOf(found), cheapest) << "round " << round;
    EXPECT_EQ(found.front().first, start);
    EXPECT_EQ(found.back().first, goal);
    EXPECT_TRUE(Chained(found)) << "round " << round;
  }
}

TEST_F(PathSearchTest, LinksNamingNoLineOfTheNetworkArePassedOver) {
  Network({{0, 0, 100, 0}, {100, 0, 200, 0}, {200, 0, 300, 0}});
  LinkedDontLine& first = g_dontLines.linked[0];
  first.linkCount[1] = 9;  // more than the five slots
  const int8_t lines[kLinkSlots] = {-5, 120, 99, 1, 1};
  const int8_t ends[kLinkSlots] = {0, 0, 0, 7, 0};
  std::copy(lines, lines + kLinkSlots, first.linkedLine[1]);
  std::copy(ends, ends + kLinkSlots, first.linkedEnd[1]);
  EXPECT_EQ(Search(0, 2), (Steps{{0, 1}, {1, 1}, {2, 1}})) << "only the last link is sound";
  g_dontLines.linkedCount = 150;
  EXPECT_EQ(Search(0, 2).size(), 3u) << "a count beyond the table is held to it";
  EXPECT_TRUE(Search(0, 100).empty());
  EXPECT_TRUE(Search(-1, 2).empty());
  g_dontLines.linkedCount = -3;
  EXPECT_TRUE(Search(0, 2).empty());
}

// Each line costs 100, so the whole chain comes to 10000 and the bound plays no part.
TEST_F(PathSearchTest, AChainOfAHundredLinesFillsEveryStep) {
  std::vector<LineSegment> chain;
  for (int i = 0; i < kLinkedLines; ++i) chain.push_back({10 * i, 0, 10 * i + 10, 0});
  Network(chain);
  const Steps found = Search(0, kLinkedLines - 1);
  ASSERT_EQ(found.size(), static_cast<size_t>(kPathSteps));
  for (int i = 0; i < kPathSteps; ++i) EXPECT_EQ(found[i], std::make_pair(i, 1));
}

}  // namespace
