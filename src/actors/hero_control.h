#pragma once
// The hero under the player's hand: the action code of the keys held this
// frame, and what the hero does with it: walking, turning, side-stepping
// round the nearest foe, rolls, guard, attacks and their combos, gear moves
// and the energy spin.

constexpr int kNoInput = 9999;
constexpr int kRollCode = 88888;    // 88889..88896: a roll in direction 0..7
constexpr int kEnergySpinCode = 99999;

// The action code of this frame: 0..7 walk in that direction, 10000..10007
// strafe, 12 and 13 the basic attacks, 14..21 the extra keys (15 and 16
// also the gear moves), 88888.. rolls, 99999 the energy spin, 9999 nothing.
int readActionCode();
// Once per gameplay frame.
void controlHero();
// The member nearest to the hero, -1 when none.
int NearestMember();
