#pragma once
// The catching game: twenty chickens loose in a yard dash about in short
// diagonal runs and rest in between; the player walks round the yard's
// obstacles and grabs in the direction faced. 20 caught within 50 seconds
// win.
#include <cstdint>

constexpr int kCreatures = 20;
constexpr int kCatchesToWin = 20;
constexpr int kCatchSeconds = 50;

struct Creature {
  int x = 0, y = 0;
  bool moving = false;
  uint32_t restStart = 0;
  int direction = 1;  // 1 up-right, 2 down-right, 3 down-left, 4 up-left
  int step = 0;       // frames of the dash, and the picture's offset
  bool caught = false;
};

struct CatchGame {
  int x = 320, y = 240;
  int facing = 1;  // 1 right, 2 up, 3 left, 4 down; 5..8 grabbing that way
  int step = 0;
  Creature creatures[kCreatures];
  int catches = 0;
  int seconds = 0;
  int speed = 5;
  uint32_t secondTime = 0;
};

// Keys held this pass, first one wins in this order.
struct CatchKeys {
  bool right = false, up = false, left = false, down = false, grab = false;
};

void StartCatch(CatchGame& g, uint32_t now);
// Whether (x, y) lies inside one of the yard's obstacles.
bool Blocked(int x, int y);
// The player's walk and the start of a grab for one pass.
void MovePlayer(CatchGame& g, CatchKeys keys);
// A creature's dash or rest for one pass.
void StepCreature(Creature& c, int speed, uint32_t now);
// The grab for one pass: the step moves on, and on steps 3 and 4 the
// resting creatures in the box before the player are caught (never past
// 20). Returns the picture of the player to draw.
int GrabStep(CatchGame& g);
// Whether a creature at (dx, dy) from the player is in the grab box of
// walking facing 1..4.
bool InGrabBox(int facing, int dx, int dy);
// The creatures' speed for the catches so far.
int CatchSpeed(int catches);
bool CatchOver(const CatchGame& g);

// Runs the game; true on a win.
bool PlayCatching();
