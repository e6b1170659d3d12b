#pragma once
// The compiled script section, as a bundle and a compiled file hold it:
// code size, entry count, entry offsets, code.
#include <cstdint>
#include <vector>

#include "common/bytes.h"

constexpr int kMaxEntries = 100;

// A section read from a file; the code points into the reader's bytes.
struct ScriptSection {
  const uint8_t* code = nullptr;
  int32_t codeSize = 0;
  int32_t entries[kMaxEntries] = {};
  int32_t entryCount = 0;
};

// Reads a section. One that does not fit its data, has more than 100
// entries or an entry outside the code is a FatalError naming the file.
ScriptSection ReadScriptSection(ByteReader& in);

// The section of the compiler's last successful compilation.
std::vector<uint8_t> CompiledScriptBytes();
