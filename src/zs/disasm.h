#pragma once
// The listing of a compiled script: one line per instruction with its
// offset, command names and parameter kinds from the declarations, texts
// decoded, jump targets as offsets.
// Lists the section with the declarations in g_compiler. False, with the
// reason in `problem`, when the code cannot be walked.
#include <cstdio>
#include <string>

#include "zs/image.h"

bool Disassemble(const ScriptSection& section, FILE* out, std::string& problem);
