#pragma once
// The motions of the cast: each a run of posed frames with the strike
// value of every step.
#include <vector>

#include "mkdemo/cast.h"

struct Motion {
  std::vector<Pose> frames;
  std::vector<int> strikes;  // per frame; empty: none strikes
};

enum class Move {
  Standing, Stance, Walk, FightMove, Struck, StruckBody, HeavyBlow, Lying, GettingUp, Dash, Jump, KilledAgainstWall,
  SideStepRight, SideStepLeft, Throw, Swing, Guard, Roll, FlyingKick, PickUp,
  // attacks
  Jab, SpinKick, Uppercut, RisingDragon, Sweep, Elbow, FrontKick, DashPunch, DoublePalm, Hook, Combo, Slam, Charge,
  Slash, Stab, Flurry, Whirl, ButtStrike, Shoot, AimPistol, AimRifle, WeaponSwing,
  // idling
  StrokeBeard, Fan, WipeBrow, Wave, LookAround, RubHands, Nod, Hop, Spin, JumpForJoy, ShiftSpear, Yawn, Bob,
};

Motion MakeMotion(Move m);
