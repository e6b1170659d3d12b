// minigame_player: plays the swatting or the catching game from where the
// demo story offers it, the way a quick player who sees everything would,
// and writes every key it pressed as an input script of absolute frames.
// The end-to-end test plays that script in the game itself: the headless
// runs repeat exactly, so the script wins there too. (A fixed script cannot
// win these games: the figures and chickens go where the dice send them.)
//
//   minigame_player DATA swatting|catching ROUTE SCRIPT [IDLE]
//
// ROUTE holds the way to the game in the input-script form the player
// follows itself: "wait state N" and "+N down|up|press KEY" lines. IDLE
// frames at the start of the game pass untouched: the figures' dice fall
// otherwise from the first blow on, and a test that meets an unlucky game
// tries again with another. The exit status is 0 for a won game.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/variables.h"
#include "input/input.h"
#include "minigames/catching.h"
#include "minigames/minigames.h"
#include "minigames/swatting.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "shell/game_state.h"
#include "tests/forwarding_backend.h"

namespace {

constexpr int kSwattingGame = 3, kCatchingGame = 5;

// One line of the route.
struct Step {
  bool wait = false;
  int value = 0;  // the state waited for, or the frame offset
  std::string action;
  int vk = 0;
};

std::vector<Step> ReadRoute(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "minigame_player: cannot read %s\n", file.c_str());
    std::exit(2);
  }
  std::vector<Step> steps;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first, second, key;
    if (!(words >> first) || first[0] == '#') continue;
    Step s;
    if (first == "wait" && words >> second >> s.value && second == "state") {
      s.wait = true;
    } else if (first[0] == '+' && words >> s.action >> key) {
      s.value = std::atoi(first.c_str() + 1);
      s.vk = platform::VirtualKeyFromName(key);
    } else {
      std::fprintf(stderr, "minigame_player: %s: cannot follow '%s'\n", file.c_str(), line.c_str());
      std::exit(2);
    }
    steps.push_back(s);
  }
  return steps;
}

// The keys the player holds, as the game will see them, and the script of
// every change.
class Keys {
 public:
  void Set(int frame, int vk, bool down) {
    if (held_[vk] == down) return;
    held_[vk] = down;
    platform::KeyEvent(vk, down);
    script_ << frame << (down ? " down " : " up ") << Name(vk) << '\n';
  }
  // Holds exactly the keys of `wanted` among `keys`.
  void Hold(int frame, std::initializer_list<int> keys, std::initializer_list<int> wanted) {
    for (int vk : keys) Set(frame, vk, std::find(wanted.begin(), wanted.end(), vk) != wanted.end());
  }
  // Lets go of everything, so that nothing stays held after the game.
  void ReleaseAll(int frame) {
    for (int vk = 0; vk < 256; ++vk) Set(frame, vk, false);
  }
  std::string Script() const { return script_.str(); }

 private:
  static const char* Name(int vk) {
    switch (vk) {
      case vk::kLeft: return "LEFT";
      case vk::kRight: return "RIGHT";
      case vk::kUp: return "UP";
      case vk::kDown: return "DOWN";
      case vk::kSpace: return "SPACE";
      case vk::kReturn: return "RETURN";
      case vk::kEscape: return "ESCAPE";
      default: std::fprintf(stderr, "minigame_player: no name for key %d\n", vk); std::exit(2);
    }
  }
  bool held_[256] = {};
  std::ostringstream script_;
};

// ---- The swatting game ------------------------------------------------------

// The figures go their ways whatever the player does until one is struck,
// so one forecast of them serves every plan. The clock is never read here
// (that would move the game's own clock): it is reckoned from the last time
// the game wrote down, at 23 ms a frame (22 ms of pacing and the reads
// around it), which only decides when a felled figure comes back.
constexpr uint32_t kSwatFrameMs = 23;
constexpr int kForesight = 120;  // frames
constexpr int kReach = 39;
// A swing started on frame s strikes on frames s+12 .. s+17 and ends on
// frame s+28, its picture moving on every second frame.
constexpr int kStrikeFrom = 12, kStrikeTo = 17, kSwingFrames = 28;
constexpr int kMaxDelay = 48;

struct Forecast {
  bool hittable[kForesight][kSwatFigures];
  int x[kForesight][kSwatFigures];
};

Forecast Foresee(const SwatGame& now, uint32_t t) {
  SwatGame g = now;
  const uint32_t savedRandom = g_randomState;
  Forecast f;
  for (int frame = 0; frame < kForesight; ++frame) {
    t += kSwatFrameMs;
    for (int k = 0; k < kSwatFigures; ++k) {
      Figure& fig = g.figures[k];
      StepFigure(fig, g.hits, t);
      f.hittable[frame][k] =
          fig.alive && (fig.state == kStanding || fig.state == kWalkingLeft || fig.state == kWalkingRight);
      f.x[frame][k] = fig.x;
    }
  }
  g_randomState = savedRandom;
  return f;
}

struct Plan {
  int spot = 0, delay = 0;
  int felled = 0;
  int frames = 0;  // until the swing is over
};

// Walk to `spot`, wait `delay` frames, swing: what the blow fells.
Plan TryPlan(const Forecast& f, int playerX, int spot, int delay) {
  Plan p{spot, delay};
  const int swingFrame = std::abs(spot - playerX) / 2 + delay;
  p.frames = swingFrame + kSwingFrames;
  bool felled[kSwatFigures] = {};
  for (int frame = swingFrame + kStrikeFrom; frame <= swingFrame + kStrikeTo && frame < kForesight; ++frame)
    for (int k = 0; k < kSwatFigures; ++k)
      if (!felled[k] && f.hittable[frame][k] && std::abs(f.x[frame][k] - spot) <= kReach) {
        felled[k] = true;
        ++p.felled;
      }
  return p;
}

// The plan that fells most for the frames it takes. A blow that carries
// the count past 20 leaves its figures down for good, so it must leave
// enough standing to reach 25; and from 20 on no blow falls until all five
// are up again.
Plan BestPlan(const SwatGame& g, const Forecast& f) {
  int alive = 0;
  for (const Figure& fig : g.figures) alive += fig.alive;
  Plan best{g.playerX, 0};
  double bestRate = 0;
  for (int spot = 50; spot <= 590; spot += 2)
    for (int delay = 0; delay <= kMaxDelay; delay += 2) {
      const Plan p = TryPlan(f, g.playerX, spot, delay);
      const int after = g.hits + p.felled;
      if (after > kSpeedUpHits && after + alive - p.felled < kSwatHitsToWin) continue;
      const double rate = static_cast<double>(std::min(p.felled, kSwatHitsToWin - g.hits)) / p.frames;
      if (rate > bestRate) {
        best = p;
        bestRate = rate;
      }
    }
  return best;
}

struct Reckoning {
  uint32_t mark = 0;
  int markFrame = 0;
  uint32_t Now(const SwatGame& g, int frame) {
    uint32_t latest = std::max(g.secondTime, g.swingStepTime);
    for (const Figure& f : g.figures) latest = std::max(latest, f.hitTime);
    if (latest != mark) {
      mark = latest;
      markFrame = frame;
    }
    return mark + kSwatFrameMs * (frame - markFrame);
  }
};
Reckoning g_reckoning;

void PlaySwatFrame(Keys& keys, int frame) {
  const SwatGame& g = g_miniGames.swat;
  const std::initializer_list<int> walk = {vk::kLeft, vk::kRight};
  keys.Set(frame, vk::kSpace, false);
  if (g.swinging) {
    keys.Hold(frame, walk, {});
    return;
  }
  bool allUp = true;
  for (const Figure& f : g.figures) allUp = allUp && f.alive;
  const Plan plan = BestPlan(g, Foresee(g, g_reckoning.Now(g, frame)));
  if (plan.spot < g.playerX) {
    keys.Hold(frame, walk, {vk::kLeft});
  } else if (plan.spot > g.playerX) {
    keys.Hold(frame, walk, {vk::kRight});
  } else {
    keys.Hold(frame, walk, {});
    if (plan.felled > 0 && plan.delay == 0 && (g.hits != kSpeedUpHits || allUp)) keys.Set(frame, vk::kSpace, true);
  }
}

// ---- The catching game ------------------------------------------------------

bool Resting(const Creature& c) { return !c.caught && !c.moving; }

// Steps of 5 pixels to where the chicken can be grabbed from.
int Distance(const CatchGame& g, const Creature& c) { return (std::abs(c.x - g.x) + std::abs(c.y - g.y)) / 5; }

void PlayCatchFrame(Keys& keys, int frame) {
  const CatchGame& g = g_miniGames.catching;
  const std::initializer_list<int> walk = {vk::kLeft, vk::kRight, vk::kUp, vk::kDown};
  keys.Set(frame, vk::kSpace, false);
  if (g.facing > 4) {  // a grab under way: any walking key would end it
    keys.Hold(frame, walk, {});
    return;
  }
  const Creature* target = nullptr;
  for (const Creature& c : g.creatures)
    if (Resting(c) && (!target || Distance(g, c) < Distance(g, *target))) target = &c;
  if (!target) {
    keys.Hold(frame, walk, {});
    return;
  }
  const int dx = target->x - g.x, dy = target->y - g.y;
  if (InGrabBox(g.facing, dx, dy) && std::abs(dy) < 40) {
    keys.Hold(frame, walk, {});
    keys.Set(frame, vk::kSpace, true);
    return;
  }
  // Level with the chicken first, then along to it; round an obstacle by
  // the other way.
  const int vertical = dy < 0 ? vk::kUp : vk::kDown;
  const int horizontal = dx < 0 ? vk::kLeft : vk::kRight;
  const int sideways = dx < 0 ? -5 : 5, upways = dy < 0 ? -5 : 5;
  int key = std::abs(dy) > 20 ? vertical : horizontal;
  if (key == vertical && Blocked(g.x, g.y + upways)) key = horizontal;
  else if (key == horizontal && Blocked(g.x + sideways, g.y)) key = vertical;
  keys.Hold(frame, walk, {key});
}

// ---- The run ----------------------------------------------------------------

// Follows the route, then plays the game at every shown frame, and ends the
// run when the game is over.
class Player final : public ForwardingBackend {
 public:
  Player(std::unique_ptr<platform::Backend> headless, std::vector<Step> route, int game, int idle)
      : ForwardingBackend(std::move(headless)), route_(std::move(route)), game_(game), idle_(idle) {}

  // Acts once a frame, at the first poll after it is shown: where the
  // script's lines of that frame act.
  void PollEvents() override {
    inner_->PollEvents();
    const int frame = platform::FramesShown();
    if (frame == lastFrame_) return;
    lastFrame_ = frame;
    // A key pressed on the frame before goes up now.
    for (int vk : pressed_) keys_.Set(frame, vk, false);
    pressed_.clear();
    if (next_ < route_.size()) FollowRoute(frame);
    else if (g_miniGames.running == game_) Play(frame);
    else if (played_) {
      keys_.ReleaseAll(frame);
      platform::PostQuit(0);
    }
  }

  const Keys& keys() const { return keys_; }
  bool played() const { return played_; }

 private:
  void FollowRoute(int frame) {
    while (next_ < route_.size()) {
      const Step& s = route_[next_];
      if (s.wait) {
        if (g_loop.gameState != s.value) return;
        base_ = frame;
      } else {
        if (frame < base_ + s.value) return;
        keys_.Set(frame, s.vk, s.action != "up");
        if (s.action == "press") pressed_.push_back(s.vk);
      }
      ++next_;
    }
  }

  void Play(int frame) {
    if (!played_) start_ = frame;
    played_ = true;
    if (frame < start_ + idle_) return;
    if (game_ == kSwattingGame) PlaySwatFrame(keys_, frame);
    else PlayCatchFrame(keys_, frame);
  }

  std::vector<Step> route_;
  int game_;
  int idle_;
  int start_ = 0;
  size_t next_ = 0;
  int base_ = 0;
  int lastFrame_ = -1;
  std::vector<int> pressed_;
  bool played_ = false;
  Keys keys_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string name = argc > 2 ? argv[2] : "";
  if ((argc != 5 && argc != 6) || (name != "swatting" && name != "catching")) {
    std::fprintf(stderr, "usage: minigame_player DATA swatting|catching ROUTE SCRIPT [IDLE]\n");
    return 2;
  }
  const int game = name == "swatting" ? kSwattingGame : kCatchingGame;
  const int idle = argc == 6 ? std::atoi(argv[5]) : 0;
  SetDataRoot(argv[1]);
  platform::SetGameProbe({[] { return static_cast<int>(g_loop.gameState); },
                          [](int k) { return static_cast<int>(GetScriptVariable(k)); }, nullptr, nullptr});
  auto player = std::make_unique<Player>(platform::MakeHeadlessBackend({}), ReadRoute(argv[3]), game, idle);
  Player* p = player.get();
  platform::UseBackend(std::move(player));
  ResetInput();
  LoadSettings();
  g_settings.activeDisplayMode = 0;
  RunGame();
  std::ofstream out(argv[4]);
  out << p->keys().Script();
  const bool played = p->played();
  platform::DropBackend();
  if (!played) {
    std::fprintf(stderr, "minigame_player: the route never reached the game\n");
    return 2;
  }
  if (game == kSwattingGame)
    std::fprintf(stderr, "minigame_player: %d of %d hits\n", g_miniGames.swat.hits, kSwatHitsToWin);
  else
    std::fprintf(stderr, "minigame_player: %d of %d caught\n", g_miniGames.catching.catches, kCatchesToWin);
  if (!out) return 2;
  return GetScriptVariable(2) == 1 ? 0 : 1;
}
