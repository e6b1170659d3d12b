#pragma once
// What every fuzz target shares: the game's fatal-error path turned into an
// exception, so that a refused file is a normal outcome and not a crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/fatal.h"

// Runs `load` with fatal errors thrown instead of ending the process; a
// refused input is caught here.
template <typename Load>
void Guarded(Load load) {
  ThrowOnFatal(true);
  try {
    load();
  } catch (const FatalException&) {
  }
}

inline std::vector<uint8_t> Bytes(const uint8_t* data, size_t size) { return std::vector<uint8_t>(data, data + size); }
