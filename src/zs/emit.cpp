#include "zs/emit.h"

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
  for (int i = 0; i < 4; ++i) EmitByte(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

void EmitOperand(Operand o) {
  EmitByte(o.tag);
  EmitInt32(o.value);
}

void PatchInt32(int32_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) g_compiler.code[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

int32_t CodeInt32(int32_t at) {
  const uint8_t* p = g_compiler.code + at;
  return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

Operand TokenOperand(int error) {
  const LexerState& l = g_compiler.lexer;
  if (l.kind == kTokVariable) return {kVarTag, TokenVariable()};
  if (l.kind == kTokNumber) return {kConstTag, l.number};
  CompileFail(error);
}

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
