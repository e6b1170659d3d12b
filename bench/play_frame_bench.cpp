// The gameplay frame on the demo town with every figure on screen: a new
// game started as a player starts it, the town entered without its opening
// scene, then frames run back to back with the pacing wait left out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <unistd.h>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/geometry.h"
#include "actors/map_steps.h"
#include "actors/shots.h"
#include "actors/update.h"
#include "common/settings.h"
#include "common/variables.h"
#include "common/fatal.h"
#include "common/paths.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/view.h"
#include "platform/platform.h"
#include "script/command_handlers.h"
#include "script/load_map.h"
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

// On the outskirts every map slot becomes a fighter with the hero's moves,
// standing in two rings round the hero within the view, and a script's
// BattleStart makes them all members. The hero is invincible and stands
// still, so the fight goes on: members take places, walk there straight or
// plan paths round the trees, the river and the farm in the tactics steps,
// and attack.
void FillTheFight() {
  if (g_map.mapNumber != 2) {
    g_map.loadingMarker = 1;
    SetScriptVariable(102, 2);  // the outskirts after the hammer is found
    LoadMap(2, 0);
    g_loop.gameState = PlayFrame();
  }
  g_map.mapActorCount = kActorSlots;
  g_map.passerSlotCount = 0;
  for (int slot = 1; slot < kActorSlots; ++slot) g_actors.actors[slot].hp = kAbsent;
  buildOccupancyGrid();
  PlayerActor().x = 820;  // on the road south of the bridge: the foes beyond the river
  PlayerActor().y = 740;  // come over it
  FollowActor(kHeroSlot);
  const Actor hero = PlayerActor();
  for (int slot = 1; slot < kActorSlots; ++slot) {
    Actor& a = g_actors.actors[slot];
    a = hero;
    const double angle = slot * 2 * std::numbers::pi / (kActorSlots - 1);
    const int radius = slot % 2 ? 150 : 230;
    a.slot = static_cast<int8_t>(slot);
    a.charId = 65;
    a.x = static_cast<int16_t>(std::clamp<int>(hero.x + radius * std::cos(angle), g_view.cameraX + 20, g_view.cameraX + 620));
    a.y = static_cast<int16_t>(std::clamp<int>(hero.y + radius * std::sin(angle), g_view.cameraY + 20, g_view.cameraY + 460));
    a.hp = a.hpMax = 100;
    a.specialCount = 4;
    a.battleOut = 0;
    a.mode = kModeIdle;
    a.route = -1;
    a.ring = -1;
  }
  g_settings.values.invincibleHero = 1;
  BattleStart();
}

// The fight is set up again every 300 frames (outside the timing), so that
// the members keep coming rather than all standing round the hero.
void BM_PlayFrameBattle(benchmark::State& state) {
  TheDemoGame();
  int frames = 0, walked = 0, planned = 0;
  for (auto _ : state) {
    if (frames++ % 300 == 0) {
      state.PauseTiming();
      FillTheFight();
      state.ResumeTiming();
    }
    g_loop.lastFrameMark = platform::Ticks() - 100;
    g_loop.gameState = PlayFrame();
    for (int slot = 1; slot < kActorSlots; ++slot) {
      const int8_t mode = g_actors.actors[slot].mode;
      walked += mode >= kModeRoutePlanned;
      planned += mode == kModeRoutePlanned || mode == kModeRoutePausedPlanned;
    }
  }
  state.SetItemsProcessed(state.iterations());
  char walking[64];
  std::snprintf(walking, sizeof walking, "%.1f on their way to a place (%.1f along a planned path)",
                static_cast<double>(walked) / frames, static_cast<double>(planned) / frames);
  state.SetLabel(std::to_string(g_battle.memberCount - 1) + " foes, " + walking);
}
BENCHMARK(BM_PlayFrameBattle)->Unit(benchmark::kMicrosecond);

// A hundred shots of the hero's long gun in flight at once over open
// ground of the outskirts, in all eight directions: none meets a line or a
// fighter in this step, so every shot tests every collision line and every
// member. Each iteration flies the same hundred one step.
void BM_UpdateShots(benchmark::State& state) {
  TheDemoGame();
  FillTheFight();
  g_combat.weaponKind = 2;
  ClearShots();
  int fired = 0;
  for (int y = 20; y < g_view.height && fired < kShotRecords; y += 37)
    for (int x = 20; x < g_view.width && fired < kShotRecords; x += 53) {
      const int dir = (x + y) % 8;
      const Step step = shotStep(dir);
      if (nearCollisionLine({x + (step.dx >> 1), y + (step.dy >> 1)}, {x + step.dx, y + step.dy}) >= 0) continue;
      bool clear = true;
      for (int slot = 0; slot < g_map.mapActorCount; ++slot)
        clear = clear && distanceSq(x, y, g_actors.actors[slot].x, g_actors.actors[slot].y) > 100 * 100;
      if (!clear) continue;
      g_shots.shots[fired++] = {1, kHeroSlot, {}, dir, x, y, x, y};
    }
  const ShotState flying = g_shots;
  int stillFlying = 0;
  for (auto _ : state) {
    g_shots = flying;
    updateShots();
    benchmark::DoNotOptimize(g_shots.shots[0].x);
  }
  for (const Shot& s : g_shots.shots) stillFlying += s.inUse;
  state.SetLabel(std::to_string(fired) + " shots over " + std::to_string(g_dontLines.groupCount[0]) +
                 " collision lines, " + std::to_string(stillFlying) + " still flying");
}
BENCHMARK(BM_UpdateShots)->Unit(benchmark::kMicrosecond);

}  // namespace
