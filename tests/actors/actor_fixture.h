#pragma once
// A clean actor table over an empty map, with one animation set whose
// animation a shows frame a at every step (step counts chosen per test).
#include <gtest/gtest.h>

#include "actors/actor.h"

class ActorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An actor standing in `slot` (which becomes a map actor) with the
  // standard action table: action k shows animation k; walking, dashing
  // and the fighting move go forward; the jump and the flying kick arc.
  Actor& Place(int slot, int x, int y, int dir = 7);
  // A townsperson (character 201) in `mode` on the last frame of `anim`
  // (6 steps), whose animation ends at the next update.
  Actor& PlaceAtAnimationEnd(int slot, int mode, int anim, int dir = 7);
  // Every direction's animation `anim` gets `steps` steps.
  void SetSteps(int anim, int steps);
  // A collision line of group 0.
  void AddLine(int x1, int y1, int x2, int y2);
  // Runs the actor update `n` times.
  void Update(int n = 1);
};
