#pragma once
// Lookups and additions in the compiler's name tables.
#include <cstdint>

#include "script/compiler_state.h"

// The first entry of that name, or -1.
int32_t FindName(const NameTable& table, const char* name);
// Appends an entry and returns its number. A full table or a name longer
// than a table holds stops the compilation.
int32_t AddName(NameTable& table, const char* name, int32_t value);
