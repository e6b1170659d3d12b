#pragma once
// printf-style text. Every function of the game that takes a format and its
// arguments hands them on to FormatArgs, the one place they are formatted.
// The whole text.
#include <cstdarg>
#include <cstddef>
#include <string>

std::string FormatArgs(const char* format, va_list args);
// Into `out`, cut to its `size` bytes (the terminator included).
void FormatArgsTo(char* out, size_t size, const char* format, va_list args);
// The whole text of a format and its arguments.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
