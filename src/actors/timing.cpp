// How long each frame of an animation shows, and which way a turn goes.
#include "actors/actors.h"
#include "actors/update.h"
#include "common/random.h"

namespace {

bool Shows(const Actor& a, int slot) { return a.anim == a.actions[slot].anim; }

}  // namespace

int frameDuration(const Actor& a) {
  if (a.mode == kModeLoop && a.charId >= 400) return 3 + Random(10);
  if (a.mode == kModeWander) return 4 + Random(9);
  if (a.mode == kModeRestart) return 5;
  if (Shows(a, kActGuard)) return 3;
  if (Shows(a, kActHeavyBlow)) return 2;
  if (Shows(a, kActJump)) return 3;
  if (Shows(a, kActSideStepRight) || Shows(a, kActSideStepLeft)) return 2;
  if (Shows(a, a.moveAction % kActionSlots)) return 3;
  if (!Shows(a, a.idleAction % kActionSlots)) return a.airborne == 1 ? 2 : 3;
  // Standing: faster while the hero turns in place.
  const Actor& hero = PlayerActor();
  return hero.turnTo >= 0 && hero.turnTo != hero.dir ? 2 : 6;
}

int turnStep(const Actor& a) {
  const int s = a.turnFrom, t = a.turnTo, o = ((s + 4) % 8 + 8) % 8;
  if (t == o) return 1;  // a half turn goes clockwise
  if (a.dir == t) return 0;
  if (s < 4) return s < t && t < o ? 1 : -1;
  return o < t && t < s ? -1 : 1;
}
