/*
 * Plays a timed game of hitting moving figures, from loading its pictures to reporting a win.
 * PlaySwatting owns the frame loop: each pass reads the keys, steps the figures, then the swing,
 * then the clock, and draws the result. One tick value taken at the top of the pass serves all of
 * these steps. A figure alternates between NextState, which picks what it does next and sets busy,
 * and Move, which carries that out and clears busy when done.
 */
#include "minigames/swatting.h"

#include <algorithm>

#include "common/frame_loop.h"
#include "common/random.h"
#include "input/input.h"
#include "minigames/minigames.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "sound/sound.h"
#include "text/requests.h"
#include "ui/store.h"
#include "video/display.h"
#include "video/spans.h"

namespace {

// "mini3.dat"
constexpr int kStandFirst = 0, kStandLast = 12, kOutFirst = 13, kOutLast = 18, kBackFirst = 19, kBackLast = 24;
constexpr int kRightFirst = 25, kRightLast = 30, kLeftFirst = 31, kLeftLast = 36, kBackdrop = 37;
constexpr int kSwingFirst = 38, kSwingLast = 52, kStrikeFirst = 44, kStrikeLast = 46;
constexpr int kSwatPictures = 53;
// "litem.dat": the counters' icons.
constexpr int kHitIcon = 52, kClockIcon = 14;
constexpr int kColumns[10] = {30, 95, 162, 229, 290, 358, 428, 479, 539, 602};
constexpr int kRowY = 340, kHoleY = 300;
constexpr int kPlayerY = 530, kPlayerLiftedY = 500, kPlayerMinX = 50, kPlayerMaxX = 590;
constexpr int kReach = 39;
constexpr uint32_t kSwingStepMs = 26, kHitShownMs = 2000, kSecondMs = 1000;
constexpr int kHitSound = 11;

// A picture outside first..last also restarts the cycle: Cycle(12, 0, 12) gives 0, and so does
// Cycle(20, 0, 12).
int Cycle(int picture, int first, int last) { return picture < first || picture >= last ? first : picture + 1; }

// Walking right from column c: some columns on; left: some columns back.
void WalkRight(Figure& f) {
  f.state = kWalkingRight;
  f.picture = kRightFirst;
  // If Random(n) yields 0 to n-1, column 7 leads to 8, 9 or 10. In column 10 the target is the
  // figure's own place, so the walk ends at its first Move.
  if (f.column < 10) f.column += 1 + Random(10 - f.column);
  f.target = ColumnX(f.column);
}

void WalkLeft(Figure& f) {
  f.state = kWalkingLeft;
  f.picture = kLeftFirst;
  if (f.column > 1) f.column = 1 + Random(f.column - 1);
  f.target = ColumnX(f.column);
}

void NextState(Figure& f) {
  switch (f.state) {
    case kGone:
      f.state = kComingOut;
      f.column = 1 + Random(10);
      // y needs no setting here: a fresh figure and one that has sunk back both have it at 300.
      f.x = ColumnX(f.column);
      f.target = kRowY;
      f.picture = kOutFirst;
      break;
    case kComingOut:
      f.state = kStanding;
      f.picture = kStandFirst;
      break;
    case kStanding:
      if (Random(2)) WalkRight(f);
      else WalkLeft(f);
      break;
    case kWalkingLeft:
    case kWalkingRight:
      if (Random(3) == 0) {
        if (f.state == kWalkingLeft) WalkRight(f);
        else WalkLeft(f);
      } else {
        f.state = kGoingBack;
        f.picture = kBackFirst;
        f.target = kHoleY;
      }
      break;
    default: break;
  }
  f.busy = true;
}

void Move(Figure& f) {
  switch (f.state) {
    case kComingOut:
      f.picture = Cycle(f.picture, kOutFirst, kOutLast);
      f.y += 2;
      // Rising from 300 by 2, y reaches 340 on the 20th pass, but only the 21st goes beyond it, is
      // set back to 340 and ends the state.
      if (f.y > kRowY) {
        f.y = kRowY;
        f.busy = false;
      }
      break;
    case kStanding:
      f.picture = Cycle(f.picture, kStandFirst, kStandLast);
      f.busy = false;
      break;
    case kWalkingLeft:
    case kWalkingRight: {
      const bool left = f.state == kWalkingLeft;
      f.picture = left ? Cycle(f.picture, kLeftFirst, kLeftLast) : Cycle(f.picture, kRightFirst, kRightLast);
      // Clamping to the target makes the equality test below certain to succeed whatever the step:
      // from 160 toward 162 with step 4, x becomes 162, not 164.
      f.x = left ? std::max(f.target, f.x - f.step) : std::min(f.target, f.x + f.step);
      if (f.x == f.target) f.busy = false;
      break;
    }
    case kGoingBack:
      f.picture = Cycle(f.picture, kBackFirst, kBackLast);
      f.y -= 2;
      if (f.y < kHoleY) {
        f.y = kHoleY;
        f.busy = false;
        f.state = kGone;
      }
      break;
    default: f.busy = false; break;
  }
}

void DrawSwat(const SwatGame& g, uint32_t now) {
  DrawBankFrame(g_miniGames.pictures, kBackdrop, 0, 0);
  for (const Figure& f : g.figures)
    if (FigureShown(f, now)) DrawBankFrame(g_miniGames.pictures, f.picture, f.x, f.y);
  // The first and last swing pictures are drawn at the resting height, the ones between them 30
  // pixels higher.
  const bool lifted = g.swinging && g.swing != kSwingFirst && g.swing != kSwingLast;
  DrawBankFrame(g_miniGames.pictures, g.swing, g.playerX, lifted ? kPlayerLiftedY : kPlayerY);
  DrawBankFrame(g_miniGames.counters, kHitIcon, 50, 50);
  DrawBankFrame(g_miniGames.counters, kClockIcon, 50, 90);
}

}  // namespace

// Columns outside 1..10 take the nearest end, so 0 gives 30 and 11 gives 602.
int ColumnX(int column) { return kColumns[std::clamp(column, 1, 10) - 1]; }

void StartSwat(SwatGame& g, uint32_t now) {
  g = SwatGame{};
  // Both timers start at now; left at 0, the first pass could already count a second as gone.
  g.secondTime = g.swingStepTime = now;
  for (Figure& f : g.figures) f.step = 1 + Random(4);
}

// A hit figure is frozen until FigureShown lets go of it, then starts over as a fresh one. The
// limit is inclusive: figures may still return while the count stands at 20, but none do from 21
// on.
void StepFigure(Figure& f, int hits, uint32_t now) {
  if (f.alive) {
    if (f.busy) Move(f);
    else NextState(f);
  } else if (!FigureShown(f, now) && hits <= kSpeedUpHits) {
    f = Figure{.step = 1 + Random(4)};
  }
}

// Unsigned subtraction stays right when the tick counter wraps: a hit at 4294967000 seen at 704 is
// 1000 ms old.
bool FigureShown(const Figure& f, uint32_t now) { return f.alive || now - f.hitTime < kHitShownMs; }

int SwingStep(SwatGame& g, uint32_t now) {
  if (!g.swinging) {
    g.swing = kSwingFirst;
    return 0;
  }
  if (now - g.swingStepTime >= kSwingStepMs) {
    // Restarting from now moves the swing by one picture a call at most, so slow frames stretch it
    // and skip no striking picture. A full swing takes 15 steps, at least 390 ms.
    g.swingStepTime = now;
    if (++g.swing > kSwingLast) {
      g.swing = kSwingFirst;
      g.swinging = false;
      return 0;
    }
  }
  if (g.swing < kStrikeFirst || g.swing > kStrikeLast) return 0;
  int struck = 0;
  for (Figure& f : g.figures) {
    // The 25th hit ends the game: a second figure under the same blow
    // would carry the count past the win.
    if (g.hits == kSwatHitsToWin) break;
    const bool hittable = f.state == kStanding || f.state == kWalkingLeft || f.state == kWalkingRight;
    // Tested on every pass of the striking pictures, so a figure walking into reach late is still
    // hit; clearing alive below keeps one blow from counting it twice.
    if (!f.alive || !hittable || std::abs(f.x - g.playerX) > kReach) continue;
    PlayEffect(kHitSound, 320, 240, 0);
    ++g.hits;
    ++struck;
    f.alive = false;
    f.hitTime = now;
    f.y -= 20;
  }
  return struck;
}

void TickSeconds(SwatGame& g, uint32_t now) {
  if (now - g.secondTime < kSecondMs) return;
  // One call takes off one second at most and drops the excess: due at 6000 but seen at 6030, the
  // next second falls at 7030.
  g.secondTime = now;
  g.secondsLeft = std::max(0, g.secondsLeft - 1);
}

bool SwatOver(const SwatGame& g) { return g.secondsLeft <= 0 || g.hits == kSwatHitsToWin; }

bool PlaySwatting() {
  EnterMiniGame("mini3.dat", kSwatPictures, true);
  SwatGame& g = g_miniGames.swat;
  StartSwat(g, platform::Ticks());
  while (!SwatOver(g) && !QuitArrived()) {
    const uint32_t t0 = platform::Ticks();
    PollKeyEdges();
    // A swing starts on a press, so that a Space still held from the talk
    // before the game swings nothing.
    if (g_input.pressed[vk::kSpace]) {
      // The press is used up even during a swing, so it cannot queue another one.
      g_input.pressed[vk::kSpace] = 0;
      if (!g.swinging) {
        g.swinging = true;
        g.swingStepTime = t0;
      }
    } else if (!g.swinging) {
      if (g_input.held[vk::kLeft]) g.playerX -= 2;
      if (g_input.held[vk::kRight]) g.playerX += 2;
      g.playerX = std::clamp(g.playerX, kPlayerMinX, kPlayerMaxX);
    }
    SetBackground(g_backgroundImage, 0);
    for (Figure& f : g.figures) StepFigure(f, g.hits, t0);
    // Repeated every pass, so a figure that has just come back loses its random step before it
    // moves. The five then walk 3 to 7 pixels a pass.
    if (g.hits >= kSpeedUpHits)
      for (int k = 0; k < kSwatFigures; ++k) g.figures[k].step = k + 3;
    SwingStep(g, t0);
    TickSeconds(g, t0);
    DrawSwat(g, t0);
    ComposeFrame();
    Hangul(80, 40, 188, 0, "%d/25", g.hits);
    Hangul(80, 80, 188, 0, "%d/25 sec", g.secondsLeft);
    FlushTextRequests();
    PresentFrame();
    PaceFrame(t0);
  }
  LeaveMiniGame();
  // The hits decide, not the clock: a 25th hit in the pass that uses up the last second still
  // wins, and a quit before it does not.
  return g.hits == kSwatHitsToWin;
}
