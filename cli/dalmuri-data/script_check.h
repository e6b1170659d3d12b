#pragma once
// Compiling a map script as the game would, for `info` and `check`.
#include <string>

// "Zs.Dat" of the tree's SCRIPT folder, else the one beside `source`.
std::string DeclarationsPath(const std::string& dataRoot, const std::string& source);
void EnsureCompilerBuffers();
// Compiles the source with the declarations; false with the compiler's
// message (file, line, problem) or the file that could not be read.
bool CompileSource(const std::string& declPath, const std::string& source, std::string& problem);
