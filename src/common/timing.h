#pragma once
#include <cstdint>

// Spins on the clock until `ms` milliseconds have passed; returns the time spent.
uint32_t BusyWait(uint32_t ms);

struct SplitTimeResult {
  uint32_t hours, minutes, seconds;
};
SplitTimeResult SplitTime(uint32_t ms);
