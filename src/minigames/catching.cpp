/*
 * Plays the chase in passes at least 41 ms apart, while a separate count of seconds runs on
 * between them. In a pass the player moves first, then the creatures, then GrabStep tests for
 * catches, so it judges the positions about to be drawn. Only resting creatures can be caught, and
 * the number caught sets the dash speed for the next pass. The game ends on 20 catches or 50
 * counted seconds.
 */
#include "minigames/catching.h"

#include <algorithm>

#include "common/frame_loop.h"
#include "common/random.h"
#include "input/input.h"
#include "minigames/minigames.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "text/requests.h"
#include "ui/store.h"
#include "video/display.h"
#include "video/spans.h"

namespace {

// "mini5.dat": 0 the yard, 1..64 the player, then a set of pictures for
// each dash direction.
constexpr int kYard = 0;
// Directions run from 1 to 4, so entry 0 only fills the place.
constexpr int kCreatureSets[5] = {0, 65, 76, 87, 98};
constexpr int kCatchPictures = 109;
// "litem.dat": the counters' icons.
constexpr int kCreatureIcon = 53, kClockIcon = 14;
constexpr int kDashFrames = 12;
constexpr uint32_t kPassMs = 41, kSecondMs = 1000;

struct Box {
  int x0, y0, x1, y1;
};
constexpr Box kObstacles[] = {{480, 356, 563, 469}, {546, 297, 639, 454}, {0, 0, 106, 120}, {50, 168, 110, 240}};

void NewDirection(Creature& c) {
  c.direction = 1 + Random(4);
  c.step = 0;
}

void Draw(const CatchGame& g, int playerPicture) {
  DrawBankFrame(g_miniGames.pictures, kYard, 0, 0);
  for (const Creature& c : g.creatures)
    if (!c.caught) DrawBankFrame(g_miniGames.pictures, kCreatureSets[c.direction] + c.step, c.x, c.y);
  DrawBankFrame(g_miniGames.pictures, playerPicture, g.x, g.y);
  DrawBankFrame(g_miniGames.counters, kCreatureIcon, 50, 30);
  DrawBankFrame(g_miniGames.counters, kClockIcon, 50, 70);
}

}  // namespace

void StartCatch(CatchGame& g, uint32_t now) {
  g = CatchGame{};
  g.secondTime = now;
  for (Creature& c : g.creatures) {
    c.x = 30 + Random(600);
    c.y = 20 + Random(400);
    c.direction = 1 + Random(4);
    c.restStart = now;
  }
}

bool Blocked(int x, int y) {
  for (const Box& b : kObstacles)
    if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1) return true;
  return false;
}

void MovePlayer(CatchGame& g, CatchKeys keys) {
  int facing = 0, dx = 0, dy = 0;
  if (keys.right) facing = 1, dx = 5;
  else if (keys.up) facing = 2, dy = -5;
  else if (keys.left) facing = 3, dx = -5;
  else if (keys.down) facing = 4, dy = 5;
  if (facing) {
    // A held direction also replaces a grabbing facing of 5 to 8 and restarts the step, so a grab
    // gets to its catching steps only if no direction key is held meanwhile.
    g.step = facing == g.facing ? g.step + 1 : 0;
    g.facing = facing;
    // The facing has already changed, so the player can turn towards an obstacle but not step into
    // it.
    if (!Blocked(g.x + dx, g.y + dy)) {
      g.x += dx;
      g.y += dy;
    }
  }
  if (keys.grab && g.facing <= 4) {
    g.facing += 4;
    g.step = 0;
  }
  if (g.step > 7) g.step = 0;
  g.x = std::clamp(g.x, 30, 610);
  g.y = std::clamp(g.y, 80, 450);
}

void StepCreature(Creature& c, int speed, uint32_t now) {
  if (c.moving || c.caught) {
    // Both axes move at once: the 12 frames of a dash at speed 5 cover 60 pixels on each, unless
    // the range cuts in. Obstacles are not tested here; they stop only the player.
    c.x = std::clamp(c.x + (c.direction <= 2 ? speed : -speed), 100, 540);
    c.y = std::clamp(c.y + (c.direction == 1 || c.direction == 4 ? -speed : speed), 50, 430);
    if (++c.step >= kDashFrames) {
      c.moving = false;
      c.restStart = now;
      NewDirection(c);
    }
  } else if (now - c.restStart > static_cast<uint32_t>(1000 + Random(2000))) {
    // The limit is drawn anew in each pass at rest: after 1500 ms, a draw under 500 starts the
    // dash.
    c.moving = true;
    NewDirection(c);
  }
}

bool InGrabBox(int facing, int dx, int dy) {
  // The boxes differ in whether they include the player's own row or column: a creature at (0, 0)
  // is caught only when facing right.
  switch (facing) {
    case 1: return dx >= 0 && dx < 50 && dy >= -49 && dy < 50;
    case 2: return dx >= -50 && dx < 50 && dy >= -49 && dy < 0;
    case 3: return dx >= -50 && dx < 0 && dy >= -49 && dy < 50;
    default: return dx >= -50 && dx < 50 && dy > 0 && dy < 50;
  }
}

int GrabStep(CatchGame& g) {
  if (g.facing <= 4) return (g.facing - 1) * 8 + 1 + g.step;
  // There are eight pictures per facing: grabbing upward is facing 6, so step 2 gives 40 + 1 + 2 =
  // 43. The number is taken before the step moves on, so step 7 is still drawn before the walk
  // returns.
  const int picture = (g.facing - 1) * 8 + 1 + g.step;
  if (++g.step > 7) {
    g.step = 0;
    g.facing -= 4;
    return picture;
  }
  if (g.step != 3 && g.step != 4) return picture;
  for (Creature& c : g.creatures) {
    // The 20th catch ends the game: a second one in the same grab would
    // carry the count past the win.
    if (g.catches == kCatchesToWin) break;
    if (c.caught || c.moving || !InGrabBox(g.facing - 4, c.x - g.x, c.y - g.y)) continue;
    c.caught = true;
    ++g.catches;
  }
  return picture;
}

int CatchSpeed(int catches) { return catches > 18 ? 20 : catches > 10 ? 15 : catches > 5 ? 10 : 5; }

bool CatchOver(const CatchGame& g) { return g.catches == kCatchesToWin || g.seconds >= kCatchSeconds; }

bool PlayCatching() {
  CatchGame& g = g_miniGames.catching;
  StartCatch(g, platform::Ticks());
  EnterMiniGame("mini5.dat", kCatchPictures, true);
  uint32_t passEnd = platform::Ticks();
  while (!CatchOver(g) && !QuitArrived()) {
    const uint32_t now = platform::Ticks();
    if (now - g.secondTime > kSecondMs) {
      // Counting restarts from now, so a long stall costs one second, not several.
      g.secondTime = now;
      ++g.seconds;
    }
    // Spins until the next pass is due; the seconds above are still counted.
    if (now - passEnd < kPassMs) continue;
    ClearKeyPresses();
    PollKeyEdges();
    const uint8_t* held = g_input.held;
    const bool grab = g_input.pressed[vk::kSpace] != 0;
    g_input.pressed[vk::kSpace] = 0;
    MovePlayer(g, {held[vk::kRight] != 0, held[vk::kUp] != 0, held[vk::kLeft] != 0, held[vk::kDown] != 0, grab});
    for (Creature& c : g.creatures) StepCreature(c, g.speed, now);
    SetBackground(g_backgroundImage, 0);
    const int picture = GrabStep(g);
    Draw(g, picture);
    g.speed = CatchSpeed(g.catches);
    ComposeFrame();
    Hangul(100, 20, 255, 0, " %d /20 ", g.catches);
    Hangul(100, 50, 255, 0, " %d /50 ", g.seconds);
    FlushTextRequests();
    PresentFrame();
    passEnd = platform::Ticks();
  }
  LeaveMiniGame();
  return g.catches == kCatchesToWin;
}
