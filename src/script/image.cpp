/*
 * Keeps the current script image in g_script. A bundle section, a compiled file, the compiler's
 * output and the empty image all pass through Install, which copies code and entries, so the
 * source buffers may be reused or freed afterwards.
 */
#include "script/image.h"

#include <cstring>

#include "common/files.h"
#include "script/runtime.h"
#include "zs/compiler_state.h"

namespace {

// A new image replaces the old one and stops the block that may still run
// from the old code.
void Install(const uint8_t* code, int32_t size, const int32_t* entries, int32_t count) {
  ScriptState& s = g_script;
  FreeScriptImage();
  AllocChecked(s.code, static_cast<size_t>(size));
  // The empty image passes null pointers, which memcpy must not receive even for zero bytes.
  if (size) std::memcpy(s.code, code, size);
  s.codeSize = size;
  if (count) std::memcpy(s.entries, entries, sizeof(int32_t) * count);
  s.entryCount = count;
  s.pc = 0;
  s.stopFlag = true;
}

}  // namespace

void LoadScriptSection(ByteReader& in) {
  // The section is read completely before Install frees the old image.
  const ScriptSection section = ReadScriptSection(in);
  Install(section.code, section.codeSize, section.entries, section.entryCount);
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
