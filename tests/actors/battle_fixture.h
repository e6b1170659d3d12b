#pragma once
// A battle under way on an empty 2000 x 2000 map: the hero and foes with
// three special moves (animations 30..32), all members, the camera over
// the hero; collision lines and path networks as the map files give them.
#include <vector>

#include "actor_fixture.h"
#include "actors/geometry.h"
#include "formats/dont_lines.h"

class BattleTest : public ActorTest {
 protected:
  void SetUp() override;

  // The hero in slot 0, a member, with the camera centred on him.
  Actor& Hero(int x, int y);
  // A foe of character 50 in `slot`, a member standing in fighting style
  // with no place.
  Actor& Foe(int slot, int x, int y);
  // A collision line, with the collision grid rebuilt.
  void Wall(int x1, int y1, int x2, int y2);
  // The path network of a ".DN_" file written from these lines.
  void Network(const std::vector<LineSegment>& lines);
  // One battle frame in the gameplay frame's order, the hero standing by:
  // screen flags, walk slots, attackers, battle work, occupancy, ring,
  // reactions, actor update.
  void Frame();
  // Moves the game's random sequence on until its next draw of Random(n)
  // gives `value`.
  void NextRoll(int n, int value);
  // Occupancy and actor update until `a` stops walking a route (or
  // `frames` have passed); the positions it stood on, frame by frame.
  std::vector<Point> WalkOn(Actor& a, int frames);
};
