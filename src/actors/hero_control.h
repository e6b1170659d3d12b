#pragma once
// The hero under the player's hand: the action code of the keys held this
// frame, and the hero walking, turning in place and standing by it.

constexpr int kNoInput = 9999;

// The action code of this frame: 0..7 walk in that direction, 10000..10007
// strafe, 12 and 13 the basic attacks, 14..21 the extra keys, 88888.. rolls,
// 99999 the energy spin, 9999 nothing.
int readActionCode();
// Once per gameplay frame: walking, turning and standing. Combat actions
// come with the battle rules and are taken as no input until then.
void controlHero();
