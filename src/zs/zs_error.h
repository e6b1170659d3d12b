#pragma once
// The script compiler's own services: they end the process with status 1
// after a "ZSerror" box instead of running the game's orderly shutdown.
#include <cstddef>
#include <cstdio>

#include "common/source.h"

[[noreturn]] void ZsError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A zero-filled block; a failed allocation is a ZsError naming the caller.
void* ZsAlloc(size_t bytes, const SourcePlace& where = SourcePlace::Here());
// Opens a game or host path; a failure is a ZsError naming the path.
FILE* ZsOpen(const char* path, const char* mode);

// Tests make ZsError throw FatalException instead of ending the process.
void ThrowOnZsError(bool on);
