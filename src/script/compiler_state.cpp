/*
 * Holds the compiler's shared state, its two large heap buffers and the reset between
 * compilations. The buffers are allocated on the first reset and afterwards cleared in place, so
 * the code and entry table of one compilation last until the next reset or free.
 */
#include "script/compiler_state.h"

#include <cstring>

#include "common/memory.h"
#include "common/zs_error.h"

CompilerState g_compiler;

namespace {

void ClearTable(NameTable& t) {
  t.count = 0;
  std::memset(t.index, 0, sizeof t.index);
}

}  // namespace

void AllocCompilerBuffers() {
  // The source pointer stands for both buffers, which are allocated as a pair.
  if (g_compiler.source) return;
  // The extra byte, zeroed by every reset, leaves a terminator after a source of full capacity.
  g_compiler.source = static_cast<uint8_t*>(ZsAlloc(kSourceCapacity + 1));
  g_compiler.code = static_cast<uint8_t*>(ZsAlloc(kCodeCapacity));
}

void FreeCompilerBuffers() {
  FreeChecked(g_compiler.source);
  FreeChecked(g_compiler.code);
}

void ResetCompiler() {
  CompilerState& c = g_compiler;
  AllocCompilerBuffers();
  std::memset(c.source, 0, kSourceCapacity + 1);
  std::memset(c.code, 0, kCodeCapacity);
  c.sourceLength = 0;
  c.codeSize = 0;
  for (NameTable* t : {&c.variables, &c.commands, &c.labels, &c.blocks, &c.jumps, &c.calls}) ClearTable(*t);
  c.userLabelCount = c.labelsMet = c.blocksMet = 0;
  std::memset(c.switches, 0, sizeof c.switches);
  c.switchCount = c.currentSwitch = 0;
  c.switchOpen = false;
  c.blockDepth = c.level = 0;
  c.hasLastClosed = false;
  c.entryCount = 0;
  c.lexer.depth = 0;
  c.lexer.pending = false;
  c.lexer.length = 0;
  c.lexer.text[0] = 0;
  c.includeCount = c.includesMet = 0;
  c.error = CompileErrorRecord{};
}
