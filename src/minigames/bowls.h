#pragma once
// The bowl-shuffle game: a ball under one of three bowls, the bowls
// shuffled along arcs, a bet of 500 won on where the ball is. The money is
// the player's own (script variable 0); a bet needs it in hand.
#include <cstdint>

constexpr int kBowls = 3;
constexpr int kBet = 500;
constexpr int kBowlY = 220;

enum BowlPhase { kOffer = 0, kDeciding = 1, kChoosing = 2, kWon = 4, kLost = 6, kShortOfStake = 8 };
enum BowlStage { kBallShown = 0, kLowering = 1, kShuffling = 2, kBowlsDown = 4, kBowlsUp = 5 };

struct BowlGame {
  int restX[kBowls] = {170, 345, 520};
  bool ball[kBowls] = {true, false, false};
  int phase = kOffer;
  int stage = kBallShown;
  int lift = 5;
  int decision = 0;  // 0 play, 1 leave
  int selection = 1;
  int pattern = 1;
  int speed = 4;
  int topSpeed = 20;
  bool leaving = false;
};

// The pair of bowl places (0-based, left first) that pattern 1..6 swaps.
struct BowlPair {
  int left, right;
};
BowlPair PatternPair(int pattern);
// The arc a swapped bowl follows between rest places x1 < x2: its y at x.
int ArcHeight(int x, int x1, int x2);

// Enter, Left and Right on the game; the rest of a pass does the drawing.
void BowlEnter(BowlGame& g);
void BowlLeft(BowlGame& g);
void BowlRight(BowlGame& g);
// Settles the bet once the bowls are up again after a choice.
void SettleBet(BowlGame& g);

// Runs the game until the player leaves (or a quit message comes).
void PlayBowls();
