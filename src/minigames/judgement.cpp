/*
 * Drops two chains of pieces that spell two sums, then a comparison symbol whose value at landing
 * is the answer. Landings drive the round: FallStep releases the next piece when one lands, the
 * bottom chain's last piece releases the symbol, and the symbol's landing sets the result. Keys
 * are taken before the fall in each frame, so a Space in the landing frame still changes the
 * answer.
 */
#include "minigames/judgement.h"

#include "common/frame_loop.h"
#include "common/korean.h"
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

// "mini4.dat"
constexpr int kBackdrop = 0, kPlus = 7, kMinus = 8, kFirstSymbol = 9;
constexpr int kJudgementPictures = 12;
// The verdict's plate and the grandfather among the interface's pictures.
constexpr int kVerdictPlate = 18, kGrandfather = 19;
constexpr int kJudgeX = 330, kJudgeFloor = 300, kJudgeSpeed = 2;

struct PieceRule {
  int x, floor, speed;
  int next;  // the piece its landing releases (by number), 0 the judge
};
// By piece number - 1: the top row's digits 1..3 and the bottom row's 4..6,
// then the signs between them, 7..10.
constexpr PieceRule kRules[kPieces] = {
    {60, 230, 3, 7},   {180, 230, 9, 8},   {300, 230, 15, -1}, {360, 370, 6, 9},   {480, 370, 12, 10},
    {600, 370, 18, 0}, {120, 230, 6, 2},   {240, 230, 12, 3},  {420, 370, 9, 5},   {540, 370, 15, 6},
};
// The chains, in the order they fall and are drawn.
constexpr int kChainOrder[kPieces] = {1, 7, 2, 8, 3, 4, 9, 5, 10, 6};

// One frame of a piece's fall; true on the frame it lands.
bool Fall(FallingPiece& p, int floor, int speed) {
  if (!p.released || p.landed) return false;
  p.y += speed;
  // Landing means passing the floor, not touching it: the judge at speed 2 is still falling at
  // 300, reaches 302 and is set back to 300.
  if (p.y <= floor) return false;
  p.y = floor;
  p.landed = true;
  return true;
}

void Draw(const JudgeGame& g) {
  for (int number : kChainOrder) {
    const FallingPiece& p = g.pieces[number - 1];
    if (p.released) DrawBankFrame(g_miniGames.pictures, p.value, kRules[number - 1].x, p.y);
  }
  if (g.judge.released) DrawBankFrame(g_miniGames.pictures, kFirstSymbol + g.choice, kJudgeX, g.judge.y);
}

}  // namespace

void NewRound(JudgeGame& g) {
  g = JudgeGame{};
  // A digit is both its number in the sum and its picture number. The signs below are fixed to
  // match the formula in JudgedRight.
  for (int k = 0; k < 6; ++k) g.pieces[k].value = 1 + Random(6);
  g.pieces[6].value = g.pieces[8].value = kPlus;
  g.pieces[7].value = g.pieces[9].value = kMinus;
}

void JudgeSpace(JudgeGame& g) {
  // The first press starts both chains; setting the flags again later changes nothing. Later
  // presses turn the symbol, even before it has appeared.
  g.pieces[0].released = g.pieces[3].released = true;
  if (!g.started) g.started = true;
  else if (!g.judge.landed) g.choice = (g.choice + 1) % 3;
}

void FallStep(JudgeGame& g) {
  // Each chain is walked front to back, so a piece released here takes its first step in the same
  // frame. At these speeds the top row is down in frame 174 and the bottom in frame 177, so both
  // sums are complete before the judge falls.
  for (int number : kChainOrder) {
    const PieceRule& r = kRules[number - 1];
    if (!Fall(g.pieces[number - 1], r.floor, r.speed)) continue;
    if (r.next > 0) g.pieces[r.next - 1].released = true;
    else if (r.next == 0) g.judge.released = true;
  }
  if (Fall(g.judge, kJudgeFloor, kJudgeSpeed)) g.result = JudgedRight(g) ? kJudgedRight : kJudgedWrong;
}

bool JudgedRight(const JudgeGame& g) {
  // With 3, 5, 2 above 4, 1, 6 the sums are 6 and -1, so only choice 0 is right.
  const int left = g.pieces[0].value + g.pieces[1].value - g.pieces[2].value;
  const int right = g.pieces[3].value + g.pieces[4].value - g.pieces[5].value;
  return (left > right && g.choice == 0) || (left < right && g.choice == 1) || (left == right && g.choice == 2);
}

void PlayJudgement() {
  EnterMiniGame("mini4.dat", kJudgementPictures);
  JudgeGame g;
  NewRound(g);
  while (!QuitArrived()) {
    const uint32_t t0 = platform::Ticks();
    ClearKeyPresses();
    PollKeyEdges();
    if (g_input.held[vk::kEscape]) break;
    if (g_input.pressed[vk::kSpace]) {
      g_input.pressed[vk::kSpace] = 0;
      JudgeSpace(g);
    } else if (g_input.pressed[vk::kReturn]) {
      g_input.pressed[vk::kReturn] = 0;
      // Enter deals new digits at any moment, even in mid-fall, and the new round then waits for
      // Space.
      NewRound(g);
    }
    SetBackground(g_backgroundImage, 0);
    DrawBankFrame(g_miniGames.pictures, kBackdrop, 0, 0);
    FallStep(g);
    Draw(g);
    if (g.result != kUnjudged) {
      DrawBankFrame(g_sprites.menu, kVerdictPlate, 114, 50);
      DrawBankFrame(g_sprites.menu, kGrandfather, 114, 126);
    }
    ComposeFrame();
    if (g.result == kJudgedRight) Hangul(190, 66, 255, 0, "%s", K("당신의 순간적인 판단력은 수준급 !!! "));
    if (g.result == kJudgedWrong) Hangul(190, 66, 255, 0, "%s", K("당신은 상당히 둔하군 !!! "));
    FlushTextRequests();
    PresentFrame();
    PaceFrame(t0);
  }
  LeaveMiniGame();
}
