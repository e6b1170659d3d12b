#pragma once
// Reading operands at the program counter, for the interpreter and the
// command handlers. Reading past the code or naming a variable outside
// 0..899 ends the running block (see RunScript) before the handler acts.
#include <cstddef>
#include <cstdint>

uint8_t ReadScriptByte();
int32_t ReadScriptInt32();
// Tag byte and int32: under VarTag the variable of that number, otherwise
// the int32 itself.
int32_t ReadValueOperand();
// Tag byte (not looked at) and the number of a variable; a reference to it.
int32_t& ReadDestination();
// A text: its length L as a value operand, then L inverted bytes. Copies
// up to capacity - 1 of them into `out`, ends it with 0, restores the bytes
// and names the hero; returns L (the program counter moves past all L).
int32_t ReadStringOperand(char* out, size_t capacity);

// The variable of number n; outside 0..899 the running block ends.
int32_t& ScriptVariableRef(int32_t n);

// Ends the running block with an information box naming the slot, the
// offset of the instruction and the problem.
[[noreturn]] void ScriptFault(const char* format, ...) __attribute__((format(printf, 1, 2)));
// What ScriptFault throws; RunScript catches it.
struct ScriptFaultStop {};
