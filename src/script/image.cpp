#include "script/image.h"

#include <cstring>

#include "common/files.h"
#include "common/memory.h"
#include "script/compiler_state.h"
#include "script/runtime.h"

namespace {

// A new image replaces the old one and stops the block that may still run
// from the old code.
void Install(const uint8_t* code, int32_t size, const int32_t* entries, int32_t count) {
  ScriptState& s = g_script;
  FreeScriptImage();
  AllocChecked(s.code, static_cast<size_t>(size));
  if (size) std::memcpy(s.code, code, size);
  s.codeSize = size;
  if (count) std::memcpy(s.entries, entries, sizeof(int32_t) * count);
  s.entryCount = count;
  s.pc = 0;
  s.stopFlag = true;
}

}  // namespace

void LoadScriptSection(ByteReader& in) {
  int32_t size = in.I32();
  int32_t count = in.I32();
  if (count < 0 || count > kMaxEntries) in.Fail("script entry count %d is outside 0..%d", count, kMaxEntries);
  int32_t entries[kMaxEntries];
  for (int32_t i = 0; i < count; ++i) entries[i] = in.I32();
  if (size < 0 || static_cast<size_t>(size) > in.Remaining())
    in.Fail("script code size %d does not fit the %zu bytes left", size, in.Remaining());
  for (int32_t i = 0; i < count; ++i)
    if (entries[i] < 0 || entries[i] >= size) in.Fail("script entry %d offset %d lies outside the code", i, entries[i]);
  Install(in.Bytes(size), size, entries, count);
}

void LoadCompiledScript(const char* path) {
  std::vector<uint8_t> bytes = ReadWholeChecked(path);
  ByteReader in(bytes, path);
  LoadScriptSection(in);
}

void InstallCompiledImage() {
  const CompilerState& c = g_compiler;
  Install(c.code, c.codeSize, c.entries, c.entryCount);
}

void InstallEmptyImage() { Install(nullptr, 0, nullptr, 0); }

void FreeScriptImage() {
  FreeChecked(g_script.code);
  g_script.codeSize = 0;
  g_script.entryCount = 0;
}
