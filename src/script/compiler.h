#pragma once
// The ZS compiler: declarations, then the source in two passes, then the
// jump resolution. The game's compile driver and the zsc command share it.
#include <cstdint>
#include <string>
#include <vector>

// Reads only the declarations (for tools that name commands and variables).
bool LoadDeclarations(const std::vector<uint8_t>& declarations, const std::string& declPath);

// Compiles `source` (read from sourcePath, which also locates its included
// files) with the declarations read from declPath. True with the code and
// entry table in g_compiler; false with g_compiler.error saying what and
// where.
bool CompileScriptText(const std::vector<uint8_t>& declarations, const std::string& declPath,
                       const std::vector<uint8_t>& source, const std::string& sourcePath);

// The compiled file (or bundle section) of the last successful compilation:
// code size, entry count, entry offsets, code.
std::vector<uint8_t> CompiledScriptBytes();
