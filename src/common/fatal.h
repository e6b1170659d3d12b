#pragma once
// Error and information boxes. A fatal error shows its box, runs the orderly
// shutdown and ends the process with status 1.
#include <string>

[[noreturn]] void FatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void InfoBox(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The shell registers its shutdown (game shutdown, system sprites, quit).
void SetFatalShutdown(void (*shutdown)());

// Tests make FatalError throw this instead of ending the process.
struct FatalException {
  std::string message;
};
void ThrowOnFatal(bool on);
