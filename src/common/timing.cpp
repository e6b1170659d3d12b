/*
 * Spins on the tick counter, with unsigned subtraction that survives its wrap, and splits
 * milliseconds: 3725000 gives 1 h, 2 min, 5 s.
 */
#include "common/timing.h"

#include "platform/platform.h"

uint32_t BusyWait(uint32_t ms) {
  uint32_t start = platform::Ticks();
  uint32_t passed = 0;
  while ((passed = platform::Ticks() - start) < ms) {
  }
  return passed;
}

SplitTimeResult SplitTime(uint32_t ms) {
  uint32_t s = (ms / 1000) % 3600;
  return {ms / 3600000, s / 60, s % 60};
}
