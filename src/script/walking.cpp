// Scripted walks and the commands that start them and wait for them.
#include "script/walking.h"

#include <cstdint>

#include "actors/actors.h"
#include "common/directions.h"
#include "script/command_handlers.h"
#include "script/wait.h"

namespace {

// Positions are 16-bit; a goal beyond them wraps as the record stores it.
int16_t Offset(int16_t from, int64_t by) { return static_cast<int16_t>(from + by); }

// An actor already on a scripted walk keeps its animation frame, so steps given in a row do not
// restart the stride.
void BeginWalk(Actor& a) {
  if (a.mode != kModeScriptWalk) {
    a.frame = 0;
    a.firstFramePending = 1;
    a.animStarted = 1;
  }
  a.mode = kModeScriptWalk;
}

}  // namespace

void EndScriptWalks() {
  for (int i = 0; i < g_map.mapActorCount; ++i)
    if (g_actors.actors[i].mode == kModeScriptWalk) g_actors.actors[i].mode = kModeIdle;
}

// Ends the walks of all map actors when the frames are over, whether or not they have reached
// their goals.
void WaitAndEndWalks(int frames) {
  WaitFrames(frames, RunWaitFrame);
  EndScriptWalks();
}

void Wait() { WaitAndEndWalks(ReadValueOperand()); }

// Unlike BeginWalk, restarts the animation even when the actor is already walking.
void WalkTo() {
  const int32_t n = ReadValueOperand(), x = ReadValueOperand(), y = ReadValueOperand();
  Actor* a = ActorAt(n);
  if (!a) return;
  a->goalX = static_cast<int16_t>(x);
  a->goalY = static_cast<int16_t>(y);
  a->mode = kModeScriptWalk;
  a->firstFramePending = 1;
  a->animStarted = 1;
  a->frame = 0;
}

void StartScriptStep(int direction, bool waits) {
  const int32_t n = ReadValueOperand(), d = ReadValueOperand();
  Actor* a = ActorAt(n);
  if (!a) return;
  const DirectionUnit u = UnitOf(direction);
  a->dir = static_cast<int8_t>(direction);
  // The product is taken in 64 bits so that a large distance cannot overflow before the cut to 16
  // bits. From x 100, a distance of 64 with dx -1 gives the goal 36.
  a->goalX = Offset(a->x, static_cast<int64_t>(d) * u.dx);
  a->goalY = Offset(a->y, static_cast<int64_t>(d) * u.dy);
  BeginWalk(*a);
  // A distance of 64 waits 16 frames; below 4 no frame runs and the walk ends at once.
  if (waits) WaitAndEndWalks(d / 4);
}
