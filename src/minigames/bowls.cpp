/*
 * Runs the bet as two linked state machines: the phase says what the player is asked, the stage
 * what the bowls are doing. Each pass of PlayBowls takes one key, then DrawStage draws and
 * advances the stage, then DrawWords adds the text. Both drawing steps change the game: DrawStage
 * runs the whole shuffle inside one pass, and DrawWords settles the bet once the bowls are up. The
 * ball's place, the selection and the top speed carry over to the next round.
 */
#include "minigames/bowls.h"

#include <algorithm>
#include <cmath>

#include "common/frame_loop.h"
#include "common/korean.h"
#include "common/variables.h"
#include "input/input.h"
#include "minigames/minigames.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "text/requests.h"
#include "ui/store.h"
#include "video/display.h"
#include "video/spans.h"

namespace {

// "sabal.dat"
constexpr int kBall = 0, kBowlDown = 1, kBowlUp = 5, kArrow = 6, kTable = 7;
constexpr int kBowlPictures = 8;
// The stranger's portrait among the interface's pictures ("NMenu.dat").
constexpr int kStranger = 17;
constexpr uint8_t kWhite = 255, kLit = 188;

void DrawBowls(const BowlGame& g, int picture) {
  for (int x : g.restX) DrawBankFrame(g_miniGames.pictures, picture, x, kBowlY);
}

void DrawMoney() { Hangul(10, 10, kWhite, 0, K("돈 : %d 원"), GetScriptVariable(0)); }

// One frame of a swap: the pair `moved` pixels from their rest places.
void DrawSwap(const BowlGame& g, BowlPair pair, int moved) {
  const int x1 = g.restX[pair.left], x2 = g.restX[pair.right];
  const int rightward = x1 + moved, leftward = x2 - moved;
  // Patterns 4 to 6 swap the same pairs as 1 to 3 with the two arcs exchanged. Screen y grows
  // downward, so ArcHeight bulges down and 390 minus it bulges up: midway between 170 and 345 the
  // bowls are at 308 and 82.
  const bool rightwardLow = g.pattern <= 3;
  const int hr = ArcHeight(rightward, x1, x2), hl = ArcHeight(leftward, x1, x2);
  DrawBankFrame(g_miniGames.pictures, kTable, 0, 0);
  DrawBankFrame(g_miniGames.pictures, kBowlDown, rightward, rightwardLow ? hr : 390 - hr);
  DrawBankFrame(g_miniGames.pictures, kBowlDown, leftward, rightwardLow ? 390 - hl : hl);
  for (int k = 0; k < kBowls; ++k)
    if (k != pair.left && k != pair.right) DrawBankFrame(g_miniGames.pictures, kBowlDown, g.restX[k], kBowlY);
}

// The shuffle, frame by frame; false when the player left with Escape.
bool Shuffle(BowlGame& g) {
  g.stage = kBowlsDown;
  const int rounds = 1 + static_cast<int>(platform::Ticks() % 8);
  // A swap counts only once it ran at top speed, so going from 4 to a top of 20 takes 16 uncounted
  // swaps first. The test is <=, so rounds of 1 to 8 give 2 to 9 swaps at full speed.
  for (int counted = 0; counted <= rounds;) {
    const BowlPair pair = PatternPair(g.pattern);
    const int distance = g.restX[pair.right] - g.restX[pair.left];
    for (int moved = 0; moved <= distance; moved += g.speed) {
      // This loop presents its own frames while PlayBowls waits, so it must watch for quit and
      // Escape itself.
      if (QuitArrived()) return false;
      const uint32_t t0 = platform::Ticks();
      PollKeyEdges();
      if (g_input.held[vk::kEscape]) return false;
      SetBackground(g_backgroundImage, 0);
      DrawSwap(g, pair, moved);
      ComposeFrame();
      DrawMoney();
      Hangul(150, 390, kWhite, 0, "%s", K(" 수상한 아저씨 : 자 정신잃지말고 잘 보라구 !"));
      FlushTextRequests();
      PresentFrame();
      PaceFrame(t0);
    }
    // The bowls look alike, so only the ball flags change places; restX stays in ascending order,
    // which keeps the distance positive.
    std::swap(g.ball[pair.left], g.ball[pair.right]);
    g.pattern = 1 + static_cast<int>(platform::Ticks() % 6);
    if (++g.speed > g.topSpeed) {
      g.speed = g.topSpeed;
      ++counted;
    }
  }
  return true;
}

// Draws the table and bowls of the stage and moves the stage on; false
// when the shuffle ended the game.
bool DrawStage(BowlGame& g) {
  DrawBankFrame(g_miniGames.pictures, kTable, 0, 0);
  switch (g.stage) {
    case kBallShown:
      DrawBowls(g, kBowlUp);
      for (int k = 0; k < kBowls; ++k)
        if (g.ball[k]) DrawBankFrame(g_miniGames.pictures, kBall, g.restX[k] + 27, 175);
      break;
    case kLowering:
      // The lift is itself a picture number: 5 down to 1 while lowering, 1 up to 5 while rising.
      // Each motion leaves it at the value the opposite one starts from.
      DrawBowls(g, g.lift);
      if (--g.lift == 0) {
        g.lift = 1;
        g.stage = kShuffling;
      }
      break;
    case kShuffling:
      DrawBowls(g, kBowlDown);
      BusyWait(100);
      if (!Shuffle(g)) return false;
      g.phase = kChoosing;
      g.speed = 4;
      break;
    case kBowlsDown:
      if (g.phase == kWon || g.phase == kLost) {
        DrawBowls(g, g.lift);
        if (++g.lift == 6) {
          g.lift = 5;
          g.stage = kBowlsUp;
        }
      } else {
        DrawBowls(g, kBowlDown);
      }
      break;
    case kBowlsUp: DrawBowls(g, kBowlUp); break;
  }
  return true;
}

void DrawWords(BowlGame& g) {
  DrawMoney();
  switch (g.phase) {
    case kOffer:
      Hangul(150, 390, kWhite, 0, "%s", K(" 수상한 아저씨 : 젊은이 큰돈을 쥐고 싶은가 ? "));
      Hangul(150, 420, kWhite, 0, "%s", K("\t그럼 한번 해 보게나! 한번에 500원을 벌어보게나!"));
      break;
    case kDeciding:
      Hangul(150, 390, kWhite, 0, "%s", K(" 한바람 : IMF시대인데 해볼까? 말까?"));
      Hangul(150, 420, g.decision == 0 ? kLit : kWhite, 0, "%s", K("\t\t\t한번해보자"));
      Hangul(250, 420, g.decision == 1 ? kLit : kWhite, 0, "%s", K("\t\t\t그냥가자 !"));
      break;
    case kShortOfStake:
      Hangul(150, 390, kWhite, 0, "%s", K(" 수상한 아저씨 : 500원도 없으면서 무슨 내기를 하겠다는 겐가 ?"));
      break;
    case kChoosing: Hangul(150, 390, kWhite, 0, "%s", K(" 수상한 아저씨 : 자 한번 골라보게 !")); break;
    case kWon:
    case kLost:
      if (g.stage == kBowlsDown) break;
      Hangul(150, 390, kWhite, 0, "%s",
             g.phase == kWon ? K(" 수상한 아저씨 : 축하하네 ! 잘 맞추는군...")
                             : K(" 수상한 아저씨 : 안됐구만......자네 판단이 틀렸네 !"));
      // Runs once per round, because it puts the phase back to kOffer and the next pass no longer
      // comes here.
      SettleBet(g);
      break;
  }
}

}  // namespace

BowlPair PatternPair(int pattern) {
  switch ((pattern - 1) % 3) {
    case 0: return {0, 1};
    case 1: return {1, 2};
    default: return {0, 2};
  }
}

int ArcHeight(int x, int x1, int x2) {
  // The midpoint is rounded down: for 170 and 345 it is 257, giving half-widths of 87 and 88. At x
  // = 345 the value under the root is then slightly negative, and without the floor of 0 the root
  // would be NaN.
  const int c = (x1 + x2) / 2;
  const double a = x1 - c, b = x2 - c, d = x - c;
  // Past the rest places the ellipse has no height: the bowl is on the table.
  const double square = std::max(0.0, (1.0 - d * d / (a * a)) * b * b);
  return kBowlY + static_cast<int>(std::trunc(std::sqrt(square)));
}

void BowlEnter(BowlGame& g) {
  switch (g.phase) {
    case kOffer:
    case kShortOfStake: g.phase = kDeciding; break;
    // The stake is only checked here, not taken. The phase stays kDeciding while the bowls come
    // down and becomes kChoosing when the shuffle ends.
    case kDeciding:
      if (g.decision == 1) g.leaving = true;
      else if (GetScriptVariable(0) < kBet) g.phase = kShortOfStake;
      else g.stage = kLowering;
      break;
    case kChoosing:
      g.stage = kBowlsDown;
      if (g.ball[g.selection - 1]) {
        g.phase = kWon;
        g.topSpeed += 5;
      } else {
        g.phase = kLost;
      }
      break;
  }
}

// Left and Right set the answer and the bowl together, whatever the phase. Neither is reset
// between rounds, so moving right to pick a bowl also leaves the answer at 1, leave, for the next
// offer.
void BowlLeft(BowlGame& g) {
  g.decision = 0;
  g.selection = std::max(1, g.selection - 1);
}

void BowlRight(BowlGame& g) {
  g.decision = 1;
  g.selection = std::min(kBowls, g.selection + 1);
}

void SettleBet(BowlGame& g) {
  // Any phase but kWon counts as a loss, so the phase must be read before it is reset below.
  SetScriptVariable(0, GetScriptVariable(0) + (g.phase == kWon ? kBet : -kBet));
  g.phase = kOffer;
  g.stage = kBallShown;
}

void PlayBowls() {
  EnterMiniGame("sabal.dat", kBowlPictures);
  ClearKeyPresses();
  BowlGame g;
  while (!QuitArrived()) {
    const uint32_t t0 = platform::Ticks();
    PollKeyEdges();
    SetBackground(g_backgroundImage, 0);
    uint8_t* p = g_input.pressed;
    if (p[vk::kReturn]) {
      p[vk::kReturn] = p[vk::kEscape] = 0;
      BowlEnter(g);
      if (g.leaving) break;
    } else if (p[vk::kLeft]) {
      p[vk::kLeft] = 0;
      BowlLeft(g);
    } else if (p[vk::kRight]) {
      p[vk::kRight] = 0;
      BowlRight(g);
    }
    if (!DrawStage(g)) break;
    if ((g.stage == kLowering || g.stage == kBowlsDown) && g.phase != kChoosing) BusyWait(200);
    DrawBankFrame(g_sprites.menu, kStranger, 114, 374);
    // Puts the arrow 40 left of the chosen bowl: selection 2 gives 305, beside the bowl at 345.
    if (g.phase == kChoosing) DrawBankFrame(g_miniGames.pictures, kArrow, 175 * g.selection - 45, 270);
    ComposeFrame();
    DrawWords(g);
    FlushTextRequests();
    PresentFrame();
    PaceFrame(t0);
  }
  LeaveMiniGame();
}
