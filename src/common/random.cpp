/*
 * Steps one shared linear congruential state, so an added or dropped draw shifts the sequence for
 * later callers.
 */
#include "common/random.h"

uint32_t g_randomState = 0;

int Random(int n) {
  if (n <= 0) return 0;
  g_randomState = g_randomState * 1103515245u + 12345u;
  return static_cast<int>((g_randomState >> 16) % static_cast<uint32_t>(n));
}

bool Chance(int percent) { return Random(100) < percent; }

void ResetRandom() { g_randomState = 0; }
