// The interpreter on hostile bytecode in the demo world. Start-up loads the
// demo data as a new game does (the town, without its opening scene); each
// input is a compiled script section (code size, entry count, entries,
// code) that becomes the current image, and its first few entry slots run.
//
// Commands that wait run script-wait frames. The backend counts the frames
// an input shows: at kQuitFrames it posts a quit, which ends the waits that
// pump messages, and at kStopFrames (frame-count waits do not pump) it ends
// the input. The world goes back to its start between inputs: the tables
// the commands change are copied back, and the town is loaded again only
// when a command loaded another map.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/drops.h"
#include "actors/effects.h"
#include "actors/inventory.h"
#include "actors/routes.h"
#include "actors/shots.h"
#include "common/frame_loop.h"
#include "common/paths.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/map.h"
#include "map/view.h"
#include "platform/platform.h"
#include "script/load_map.h"
#include "script/runtime.h"
#include "shell/game_state.h"
#include "shell/play_frame.h"
#include "tests/fuzz/fuzz_support.h"
#include "text/dialogue.h"
#include "text/requests.h"
#include "video/display.h"
#include "video/palette.h"

namespace {

constexpr int kQuitFrames = 8;
constexpr int kStopFrames = 32;
constexpr int kSlotsRun = 4;

// Thrown from a presented frame once an input has used its frames.
struct FramesSpent {};

class FuzzBackend : public platform::Backend {
 public:
  int frames = 0;
  bool capped = false;  // off while the world is set up

  bool CreateWindow(const char*, bool, bool) override { return true; }
  void DestroyWindow() override {}
  void PollEvents() override {}
  uint32_t Ticks() override { return ++clock_; }
  void Show(const uint8_t*, int, const uint8_t*) override {
    if (!capped) return;
    ++frames;
    if (frames == kQuitFrames) platform::PostQuit(0);
    if (frames >= kStopFrames) throw FramesSpent{};
  }
  void SetFullScreen(bool) override {}
  void ShowCursor(bool) override {}
  int DesktopColourBits() override { return 32; }
  bool MessageBox(const char*, const char*, platform::Buttons, platform::Icon) override { return true; }

 private:
  uint32_t clock_ = 0;
};

FuzzBackend* g_backend = nullptr;

// The demo folder: DALMURI_FUZZ_DEMO (scripts/fuzz sets it), else the demo
// the normal build makes beside this fuzz build.
std::string DemoFolder() {
  if (const char* env = std::getenv("DALMURI_FUZZ_DEMO")) return env;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (self.parent_path() / "../../build/demo").lexically_normal().string();
}

// What the commands change, as it stood after start-up.
struct World {
  ActorState actors;
  ScriptVariables variables;
  MapState map;
  MapView view;
  DialogueState dialogue;
  TextRequestState requests;
  PaletteState palette;
  BattleState battle;
  CombatState combat;
  RouteState routes;
  InventoryState inventory;
  DropState drops;
  ShotState shots;
  EffectState effects;
  LoopState loop;
  InputState input;
  ShellState shell;
  uint8_t outputSuspended;
};
World* g_start = nullptr;

void Save(World& w) {
  w.actors = g_actors;
  w.variables = g_variables;
  w.map = g_map;
  w.view = g_view;
  w.dialogue = g_dialogue;
  w.requests = g_textRequests;
  w.palette = g_palette;
  w.battle = g_battle;
  w.combat = g_combat;
  w.routes = g_routes;
  w.inventory = g_inventory;
  w.drops = g_drops;
  w.shots = g_shots;
  w.effects = g_effects;
  w.loop = g_loop;
  w.input = g_input;
  w.shell = g_shell;
  w.outputSuspended = g_display.outputSuspended;
}

void Restore(const World& w) {
  g_actors = w.actors;
  g_variables = w.variables;
  g_map = w.map;
  g_view = w.view;
  g_dialogue = w.dialogue;
  g_textRequests = w.requests;
  g_palette = w.palette;
  g_battle = w.battle;
  g_combat = w.combat;
  g_routes = w.routes;
  g_inventory = w.inventory;
  g_drops = w.drops;
  g_shots = w.shots;
  g_effects = w.effects;
  g_loop = w.loop;
  g_input = w.input;
  g_shell = w.shell;
  g_display.outputSuspended = w.outputSuspended;
}

void Drain() {
  platform::Message m;
  while (platform::PeekMessage(m)) {
  }
  platform::ReleaseAllKeys();
}

void StartWorld() {
  const std::string demo = DemoFolder();
  if (!std::filesystem::is_directory(demo)) {
    std::fprintf(stderr, "fuzz_interpreter: no demo data at %s (set DALMURI_FUZZ_DEMO)\n", demo.c_str());
    std::exit(1);
  }
  SetDataRoot(demo);
  ThrowOnFatal(true);
  auto backend = std::make_unique<FuzzBackend>();
  g_backend = backend.get();
  platform::UseBackend(std::move(backend));
  InstallShellHooks();
  SetUpWindowBitmap(kScreenWidth, kScreenHeight, true);
  GameInit();
  NewGameStep();
  g_map.loadingMarker = 1;
  g_loop.gameState = PlayFrame();
  Drain();
  // A loop that never shows a frame is caught after a hundred thousand
  // instructions rather than ten million, so that it ends within the
  // fuzzer's second under the sanitizers.
  g_script.stepsWithoutFrame = 100000;
  g_start = new World;
  Save(*g_start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = (StartWorld(), true);
  (void)started;
  g_backend->frames = 0;
  g_backend->capped = true;
  Guarded([&] {
    try {
      ByteReader in(data, size, "fuzz.z");
      LoadScriptSection(in);
      for (int slot = 0; slot < kSlotsRun && slot < g_script.entryCount; ++slot) {
        RunScript(slot);
        if (g_loop.gameState != kStatePlay) break;
      }
    } catch (const FramesSpent&) {
    }
  });
  g_backend->capped = false;
  Drain();
  // Another map was loaded (or the tile block moved): the town is loaded
  // once more and its new tables become those of the start. The town loaded
  // again keeps its block and gives the same tables, so it needs nothing.
  if (g_map.tileBlock != g_start->map.tileBlock || g_map.mapNumber != g_start->map.mapNumber) {
    Guarded([&] {
      g_loop = g_start->loop;
      g_map.loadingMarker = 1;
      LoadMap(g_start->map.mapNumber, g_start->map.entry);
    });
    Drain();
    g_start->map = g_map;
  }
  Restore(*g_start);
  return 0;
}
