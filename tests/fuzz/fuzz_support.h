#pragma once
// What every fuzz target shares: the game's fatal-error path turned into an
// exception, so that a refused file is a normal outcome and not a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/fatal.h"

// Runs `load` with fatal errors thrown instead of ending the process; a
// refused input is caught here. With DALMURI_FUZZ_VERBOSE set the refusal
// is printed, to see why a seed does not load (run the target on the file).
template <typename Load>
void Guarded(Load load) {
  static const bool verbose = std::getenv("DALMURI_FUZZ_VERBOSE") != nullptr;
  ThrowOnFatal(true);
  try {
    load();
  } catch (const FatalException& e) {
    if (verbose) std::fprintf(stderr, "refused: %s\n", e.message.c_str());
  }
}

inline std::vector<uint8_t> Bytes(const uint8_t* data, size_t size) { return std::vector<uint8_t>(data, data + size); }
