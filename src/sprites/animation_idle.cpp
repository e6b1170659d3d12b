#include "sprites/animation_idle.h"

#include <array>

#include "common/random.h"

namespace {

struct IdleRowEntry {
  int16_t charId;
  int8_t codes[kIdleChoices];
};

// The rows of the characters that have idle animations; all others are 0.
constexpr IdleRowEntry kIdleRowsGiven[] = {
    {10, {19, 0, 0, 0, 0, 0}},      // the old man strokes his beard now and then
    {11, {19, 19, 19, 19, 0, 0}},   // the woman fans herself most of the time
    {12, {19, 20, 0, 0, 0, 0}},     // the farmer wipes his brow, stretches
    {13, {19, 20, 20, 0, 0, 0}},    // the porter rubs his hands, looks round
    {14, {19, 20, 0, 0, 0, 0}},     // the scholar nods, strokes his chin
    {15, {19, 20, 19, 0, 0, 0}},    // the girl waves and hops
    {16, {19, 0, 0, 0, 0, 0}},      // the grandmother fans herself
    {17, {19, 20, 0, 0, 0, 0}},     // the ferryman shifts his oar, looks round
    {18, {19, 20, 20, 0, 0, 0}},    // the monk bows, tells his beads
    {19, {19, 20, 0, 0, 0, 0}},     // the father strokes his beard, wipes his brow
    {20, {20, 21, 22, 23, 0, 0}},   // the merchant waves, looks round, rubs his hands, nods
    {24, {19, 24, 25, 29, 0, 0}},   // the child hops, spins, waves and jumps
    {30, {19, 20, 0, 0, 0, 0}},     // the gate guard shifts his spear, yawns
    {63, {1, 1, 0, 0, 0, 0}},
    {64, {1, 1, 0, 0, 0, 0}},
    {65, {1, 0, 0, 0, 0, 0}},
    {67, {1, 1, 1, 0, 0, 0}},
    {69, {1, 0, 0, 0, 0, 0}},
    {88, {1, 1, 0, 0, 0, 0}},
    {201, {1, 1, 1, 1, 1, 1}},
};

constexpr std::array<std::array<int8_t, kIdleChoices>, kIdleRows> BuildTable() {
  std::array<std::array<int8_t, kIdleChoices>, kIdleRows> table{};
  for (const IdleRowEntry& e : kIdleRowsGiven)
    for (int i = 0; i < kIdleChoices; ++i) table[e.charId][i] = e.codes[i];
  return table;
}

constexpr auto kIdleTable = BuildTable();
constexpr std::array<int8_t, kIdleChoices> kNoIdle{};

}  // namespace

const int8_t* IdleRow(int charId) {
  return charId >= 0 && charId < kIdleRows ? kIdleTable[charId].data() : kNoIdle.data();
}

int PickIdleAnimation(int charId) {
  if (charId >= kIdleRows) return 0;
  return IdleRow(charId)[Random(kIdleChoices)];
}
