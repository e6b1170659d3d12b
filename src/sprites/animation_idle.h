#pragma once
// The idle animations of each character: the codes a standing or wandering
// figure picks from at random.
#include <cstdint>

constexpr int kIdleRows = 400;
constexpr int kIdleChoices = 6;

// One of the six codes of the character's row, chosen with Random(6);
// characters 400 and above (and a row of zeros) give code 0.
int PickIdleAnimation(int charId);
// The row of a character below 400 (tests and the editor).
const int8_t* IdleRow(int charId);
