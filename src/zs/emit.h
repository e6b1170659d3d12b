#pragma once
// Writing bytecode into the compiler's code buffer (writing past its 50,000
// bytes stops the compilation), and filling in the jump targets at the end.
#include <cstdint>

struct Operand {
  uint8_t tag;
  int32_t value;
};

void EmitByte(uint8_t b);
void EmitInt32(int32_t v);
void EmitOperand(Operand o);
void PatchInt32(int32_t at, int32_t v);
int32_t CodeInt32(int32_t at);

// The last token as a value: a variable (VarTag and its number) or a number
// (ConstTag and its value); anything else stops with `error`.
Operand TokenOperand(int error);
// Number of the variable that is the last token.
int32_t TokenVariable();

// A 4-byte target, 0 for now, to be filled with the offset of a label or
// of a block when the jumps are resolved.
void EmitJumpTo(const char* label);
void EmitCallTo(const char* block);
// A generated label at the current code offset.
void DefineLabel(const char* name);

// Fills every recorded jump and call target with the offset of its label
// or block, and builds the entry table from the @ blocks in source order.
void ResolveJumps();
