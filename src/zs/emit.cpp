/*
 * Appends bytecode to the buffer in g_compiler and fills in jump targets afterwards. The larger
 * writes go through EmitByte, so its capacity check covers them as well. Jumps and calls write
 * four zero bytes and record that offset under a name; ResolveJumps overwrites them, so it must
 * run once the labels and blocks are known.
 */
#include "zs/emit.h"

#include "common/bytes.h"
#include "zs/compile_errors.h"
#include "zs/compiler_state.h"
#include "zs/lexer.h"
#include "zs/opcodes.h"

void EmitByte(uint8_t b) {
  CompilerState& c = g_compiler;
  if (c.codeSize >= kCodeCapacity) CompileFail(kErrCodeTooLong);
  c.code[c.codeSize++] = b;
}

void EmitInt32(int32_t v) {
  uint8_t bytes[4];
  StoreU32(bytes, static_cast<uint32_t>(v));
  for (uint8_t b : bytes) EmitByte(b);
}

void EmitOperand(Operand o) {
  EmitByte(o.tag);
  EmitInt32(o.value);
}

// `at` must be the start of four bytes already emitted; the code size does not change.
void PatchInt32(int32_t at, int32_t v) { StoreU32(g_compiler.code + at, static_cast<uint32_t>(v)); }

int32_t CodeInt32(int32_t at) { return LoadI32(g_compiler.code + at); }

Operand TokenOperand(int error) {
  const LexerState& l = g_compiler.lexer;
  if (l.kind == kTokVariable) return {kVarTag, TokenVariable()};
  if (l.kind == kTokNumber) return {kConstTag, l.number};
  CompileFail(error, "a variable or a number");
}

// The lexer's index is a place in the table, while the bytecode needs the declared number stored
// there. Valid only after a variable token.
int32_t TokenVariable() { return g_compiler.variables.entries[g_compiler.lexer.index].value; }

void EmitJumpTo(const char* label) {
  AddName(g_compiler.jumps, label, g_compiler.codeSize);
  EmitInt32(0);
}

void EmitCallTo(const char* block) {
  AddName(g_compiler.calls, block, g_compiler.codeSize);
  EmitInt32(0);
}

void DefineLabel(const char* name) { AddName(g_compiler.labels, name, g_compiler.codeSize); }

namespace {

void Resolve(const NameTable& fixups, const NameTable& targets, int error) {
  for (int32_t i = 0; i < fixups.count; ++i) {
    const NameEntry& f = fixups.entries[i];
    int32_t t = FindName(targets, f.name);
    if (t < 0) {
      // The lexer has long moved on, so the missing name is made the token text again before
      // failing.
      SetTokenText(f.name);
      CompileFail(error);
    }
    PatchInt32(f.value, targets.entries[t].value);
  }
}

}  // namespace

void ResolveJumps() {
  CompilerState& c = g_compiler;
  Resolve(c.jumps, c.labels, kErrLabelNotFound);
  Resolve(c.calls, c.blocks, kErrFunctionNotFound);
  c.entryCount = c.blocks.count;
  for (int32_t i = 0; i < c.entryCount; ++i) c.entries[i] = c.blocks.entries[i].value;
}
