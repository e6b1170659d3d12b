// Path search over a grid-like network of 100 linked path lines, from a
// line at one corner to the line at the opposite corner.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "actors/path_search.h"
#include "actors/routes.h"
#include "common/bytes.h"
#include "formats/dont_lines.h"
#include "map/dont_lines.h"

namespace {

constexpr int kColumns = 7, kRows = 8;  // 97 grid lines, and 3 diagonals

// Lines `spacing` pixels long between the grid points, as a ".DN_" file
// gives them; the first line starts at the top-left point, the last grid
// line ends at the bottom-right one.
void LoadGridNetwork(int spacing) {
  std::vector<LineSegment> lines;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col + 1 < kColumns; ++col)
      lines.push_back({col * spacing, row * spacing, (col + 1) * spacing, row * spacing});
  for (int col = 0; col < kColumns; ++col)
    for (int row = 0; row + 1 < kRows; ++row)
      lines.push_back({col * spacing, row * spacing, col * spacing, (row + 1) * spacing});
  for (int k = 1; k <= 3; ++k) lines.push_back({k * spacing, 2 * k * spacing, (k + 1) * spacing, (2 * k + 1) * spacing});
  std::vector<uint8_t> bytes;
  std::string error;
  if (!EncodeLinkedLineFile(lines, bytes, error)) std::fprintf(stderr, "bench_routes: %s\n", error.c_str());
  ByteReader in(bytes, "grid network");
  ReadLinkedLines(in);
}

// The last vertical line ends at the bottom-right point.
constexpr int kCornerLine = 0, kFarCornerLine = (kColumns - 1) * kRows + kColumns * (kRows - 1) - 1;

void Search(benchmark::State& state, int spacing) {
  LoadGridNetwork(spacing);
  ResetRoutes();
  for (auto _ : state) {
    searchPath(0, kCornerLine, kFarCornerLine);
    benchmark::DoNotOptimize(g_routes.paths[0].stepCount);
  }
  state.SetLabel(std::to_string(g_dontLines.linkedCount) + " lines, " + std::to_string(g_routes.paths[0].stepCount) +
                 " steps found");
}

// 3600 a line: the 13 lines from corner to corner cost 46800.
void BM_SearchPathAcrossTheGrid(benchmark::State& state) { Search(state, 60); }
BENCHMARK(BM_SearchPathAcrossTheGrid)->Unit(benchmark::kMicrosecond);

// 16900 a line: no chain from corner to corner stays within the bound, so
// everything cheaper than 160000 is searched.
void BM_SearchPathWithNoneWithinBound(benchmark::State& state) { Search(state, 130); }
BENCHMARK(BM_SearchPathWithNoneWithinBound)->Unit(benchmark::kMicrosecond);

}  // namespace
