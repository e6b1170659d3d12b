#pragma once
// The figure-swatting game: five figures pop up along a row, stroll
// sideways and sink back; the player, moving along the bottom, swings at
// them. 25 hits within 25 seconds win.
#include <cstdint>

constexpr int kSwatFigures = 5;
constexpr int kSwatHitsToWin = 25;
constexpr int kSwatSeconds = 25;
constexpr int kSpeedUpHits = 20;  // from here on the figures walk faster and hit ones stay away

enum FigureState { kGone = 0, kComingOut = 1, kStanding = 2, kWalkingLeft = 3, kWalkingRight = 4, kGoingBack = 5 };

struct Figure {
  int state = kGone;
  int picture = 0;
  bool busy = false;
  int x = 0, y = 300;
  int target = 0;
  int column = 1;
  int step = 1;
  bool alive = true;
  uint32_t hitTime = 0;
};

struct SwatGame {
  Figure figures[kSwatFigures];
  int playerX = 320;
  int swing = 38;  // the player's picture, 38 .. 52
  bool swinging = false;
  uint32_t swingStepTime = 0;
  int hits = 0;
  int secondsLeft = kSwatSeconds;
  uint32_t secondTime = 0;
};

// A game about to start at `now`: every figure gone, with a random step.
void StartSwat(SwatGame& g, uint32_t now);
// The figure's state machine for one pass; `now` decides when a hit one
// comes back.
void StepFigure(Figure& f, int hits, uint32_t now);
// Whether the figure is drawn this pass.
bool FigureShown(const Figure& f, uint32_t now);
// The swing for one pass: its picture moves on at most every 26 ms, and on
// the pictures 44 to 46 it hits the standing and walking figures within 39
// pixels of the player; the hits stop at 25. Returns the figures hit.
int SwingStep(SwatGame& g, uint32_t now);
// The clock: a second less every 1000 ms, not below 0.
void TickSeconds(SwatGame& g, uint32_t now);
bool SwatOver(const SwatGame& g);
// Column 1..10's x.
int ColumnX(int column);

// Runs the game; true on a win.
bool PlaySwatting();
