#pragma once
// The ZS compiler: declarations, then the source in two passes, then the
// jump resolution. The game's compile driver and the zsc command share it.
// Reads only the declarations (for tools that name commands and variables).
#include <cstdint>
#include <string>
#include <vector>

bool LoadDeclarations(const std::vector<uint8_t>& declarations, const std::string& declPath);

// Compiles `source` (read from sourcePath, which also locates its included
// files) with the declarations read from declPath. True with the code and
// entry table in g_compiler; false with g_compiler.error saying what and
// where.
bool CompileScriptText(const std::vector<uint8_t>& declarations, const std::string& declPath,
                       const std::vector<uint8_t>& source, const std::string& sourcePath);
