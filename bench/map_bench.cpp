// Maps: loading the demo town (bundle, picture, tiles burnt in, lines,
// objects, characters) and one frame of the world drawn and composed on it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "actors/actors.h"
#include "actors/draw_world.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/variables.h"
#include "map/map.h"
#include "map/view.h"
#include "script/load_map.h"
#include "sprites/animation_sets.h"
#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

constexpr int kTown = 1;
constexpr int kTownPhase = 1;

// The demo data tree, built once by mkdemo, and the game's start-up steps
// that map loading relies on.
class DemoTown {
 public:
  DemoTown() {
    char pattern[] = "/tmp/dalmuri-bench-XXXXXX";
    dir_ = mkdtemp(pattern);
    const std::string command =
        std::string(MKDEMO) + " --content " + CONTENT_DIR + " --out " + dir_ + "/demo >/dev/null";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "bench_map: mkdemo failed\n");
    SetDataRoot(dir_ + "/demo");
    ThrowOnFatal(true);
    SetUpWindowBitmap(640, 480, true);
    InitSpans();
    AllocChecked(g_backgroundImage, kBackgroundImageSize);
    LoadPaletteFile("G.pal");
    PrepareDirectionLines();
    BuildSineTable();
    AllocFrameArena();
    ReadAnimationIndex();
    OpenCharacterImages();
    SetScriptVariable(kVarPhaseBase + kTown, kTownPhase);
    g_map.loadingMarker = 1;  // the map-start block is not part of the measure
  }
  ~DemoTown() {
    ReleaseMap();
    CloseCharacterImages();
    FreeFrameArena();
    FreeChecked(g_backgroundImage);
    ShutdownSpans();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string dir_;
};

DemoTown& Town() {
  static DemoTown town;
  return town;
}

void BM_LoadMapTown(benchmark::State& state) {
  Town();
  for (auto _ : state) LoadMap(kTown, 0);
  state.SetLabel(std::to_string(g_view.width) + " x " + std::to_string(g_view.height) + ", " +
                 std::to_string(g_map.objectCount) + " objects, " + std::to_string(g_map.mapActorCount) + " actors");
}
BENCHMARK(BM_LoadMapTown)->Unit(benchmark::kMillisecond);

// Resident memory, from /proc/self/statm, in KiB.
double ResidentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

// A hundred loads of the town: the memory a player has after a long
// evening of map changes must be what the first one left.
void BM_LoadMapTown100Times(benchmark::State& state) {
  Town();
  LoadMap(kTown, 0);
  const double before = ResidentKiB();
  for (auto _ : state)
    for (int i = 0; i < 100; ++i) LoadMap(kTown, 0);
  state.counters["rssBeforeKiB"] = before;
  state.counters["rssAfterKiB"] = ResidentKiB();
}
BENCHMARK(BM_LoadMapTown100Times)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DrawWorldAndComposeOnTheSquare(benchmark::State& state) {
  Town();
  LoadMap(kTown, 0);
  g_view.followedActor = -1;
  g_view.cameraX = 400;
  g_view.cameraY = 400;
  for (auto _ : state) {
    DrawWorld();
    ComposeFrame();
    benchmark::DoNotOptimize(g_display.frame.pixels);
  }
}
BENCHMARK(BM_DrawWorldAndComposeOnTheSquare)->Unit(benchmark::kMicrosecond);

}  // namespace
