/*
 * Owns the single compiler state, with its buffers and name tables. Tables only grow during a
 * compilation: AddName appends entries and FindName reaches them through a hash index, until
 * ResetCompiler empties them all.
 */
#include "zs/compiler_state.h"

#include <cstring>

#include "common/files.h"
#include "zs/compile_errors.h"
#include "zs/zs_error.h"

CompilerState g_compiler;

namespace {

void ClearTable(NameTable& t) {
  t.count = 0;
  // Old entries stay in memory but cannot be found, since lookups go through the index and 0 there
  // means free.
  std::memset(t.index, 0, sizeof t.index);
}

}  // namespace

void AllocCompilerBuffers() {
  if (g_compiler.source) return;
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
  c.lexer.quoted = false;
  c.lexer.tokenDepth = c.lexer.tokenStart = c.lexer.tokenLine = 0;
  c.warnings.clear();
  c.includeCount = c.includesMet = 0;
  c.error = CompileErrorRecord{};
}

namespace {

// This is the 32-bit FNV-1a hash; the multiplication is meant to wrap.
uint32_t Hash(const char* name) {
  uint32_t h = 2166136261u;
  for (const char* p = name; *p; ++p) h = (h ^ static_cast<uint8_t>(*p)) * 16777619u;
  return h;
}

// The slot that holds `name`, or the free slot where it would go.
int32_t Slot(const NameTable& table, const char* name) {
  uint32_t slot = Hash(name) & (kIndexSize - 1);
  // Probing ends because at most 10000 of the 16384 slots are taken. The mask wraps the last slot
  // to 0 and needs kIndexSize to be a power of two.
  while (table.index[slot] && std::strcmp(table.entries[table.index[slot] - 1].name, name) != 0)
    slot = (slot + 1) & (kIndexSize - 1);
  return static_cast<int32_t>(slot);
}

}  // namespace

int32_t FindName(const NameTable& table, const char* name) {
  // A free slot holds 0, which becomes -1 for a name not found.
  return table.index[Slot(table, name)] - 1;
}

int32_t AddName(NameTable& table, const char* name, int32_t value) {
  if (std::strlen(name) >= kNameSize) CompileFail(kErrTokenTooLong);
  if (table.count >= kTableCapacity) CompileFail(kErrTooManyNames);
  int32_t n = table.count++;
  NameEntry& e = table.entries[n];
  std::strcpy(e.name, name);
  e.value = value;
  int32_t slot = Slot(table, name);
  // A repeated name gets its own entry, but the index keeps the first: added as entries 0 and 3,
  // it is still found as 0.
  if (!table.index[slot]) table.index[slot] = n + 1;
  return n;
}
