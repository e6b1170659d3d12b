#pragma once
// The listing of a compiled script: one line per instruction with its
// offset, command names and parameter kinds from the declarations, texts
// decoded, jump targets as offsets.
#include <cstdio>
#include <string>

// Lists the image in g_script with the declarations in g_compiler. False,
// with the reason in `problem`, when the image cannot be walked.
bool Disassemble(FILE* out, std::string& problem);
