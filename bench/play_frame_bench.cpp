// The gameplay frame on the demo town with every figure on screen: a new
// game started as a player starts it, the town entered without its opening
// scene, then frames run back to back with the pacing wait left out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "actors/actors.h"
#include "common/fatal.h"
#include "common/paths.h"
#include "map/map.h"
#include "map/view.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/play_frame.h"
#include "video/display.h"

namespace {

// The demo data built by mkdemo, the game's start-up and a new game.
class DemoGame {
 public:
  DemoGame() {
    char pattern[] = "/tmp/dalmuri-bench-XXXXXX";
    dir_ = mkdtemp(pattern);
    const std::string command =
        std::string(MKDEMO) + " --content " + CONTENT_DIR + " --out " + dir_ + "/demo >/dev/null";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "bench_play_frame: mkdemo failed\n");
    SetDataRoot(dir_ + "/demo");
    ThrowOnFatal(true);
    platform::UseBackend(platform::MakeHeadlessBackend({}));
    SetUpWindowBitmap(kScreenWidth, kScreenHeight, true);
    GameInit();
    NewGameStep();
    // Into the town as a loaded game arrives: faded in without the
    // homecoming scene, whose dialogue would wait for keys.
    g_map.loadingMarker = 1;
    g_loop.gameState = PlayFrame();
  }
  ~DemoGame() {
    GameShutdown();
    platform::DropBackend();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string dir_;
};

void TheDemoGame() { static DemoGame game; }

// Every map actor and a full set of passers-by stand in rows across the view.
void CrowdTheView() {
  const Actor& hero = PlayerActor();
  for (int slot = 1; slot < kActorSlots && slot < g_map.mapActorCount + kPasserSlots; ++slot) {
    Actor& a = g_actors.actors[slot];
    a.x = static_cast<int16_t>(hero.x - 280 + (slot % 8) * 75);
    a.y = static_cast<int16_t>(hero.y - 150 + (slot / 8) * 80);
    if (slot >= g_map.mapActorCount) a.hp = 120;
    a.mode = kModeIdleLoop;
  }
}

void BM_PlayFrameCrowdedTown(benchmark::State& state) {
  TheDemoGame();
  CrowdTheView();
  int onScreen = 0;
  for (auto _ : state) {
    g_loop.lastFrameMark = platform::Ticks() - 100;  // a frame already late: no wait
    g_loop.gameState = PlayFrame();
  }
  for (int slot = 0; slot < ActorCount(); ++slot) onScreen += g_actors.actors[slot].hp > kAbsent;
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::to_string(onScreen) + " figures in view");
}
BENCHMARK(BM_PlayFrameCrowdedTown)->Unit(benchmark::kMicrosecond);

}  // namespace
