#pragma once
// The byte values of the compiled script: control opcodes, operand tags,
// comparison codes, and the keyword codes the compiler dispatches on.
#include <cstdint>

constexpr int kCommandCount = 106;  // opcodes 0 .. 105 are commands
constexpr int kMaxDeclaredOpcode = 207;

constexpr uint8_t kOpGoto = 0xE0;
constexpr uint8_t kOpIf = 0xE1;
constexpr uint8_t kOpCall = 0xE2;
constexpr uint8_t kOpAdd = 0xE3;
constexpr uint8_t kOpSub = 0xE4;
constexpr uint8_t kOpMul = 0xE5;
constexpr uint8_t kOpDiv = 0xE6;
constexpr uint8_t kOpMod = 0xE7;
constexpr uint8_t kOpSet = 0xE8;
constexpr uint8_t kOpEnd = 0xE9;
constexpr uint8_t kOpCase = 0xEA;
constexpr uint8_t kOpOr = 0xEB;
constexpr uint8_t kOpAnd = 0xEC;
constexpr uint8_t kOpAddTo = 0xEF;
constexpr uint8_t kOpSubFrom = 0xF0;
constexpr uint8_t kOpMulBy = 0xF1;
constexpr uint8_t kOpDivBy = 0xF2;
constexpr uint8_t kOpModBy = 0xF3;
constexpr uint8_t kOpOrWith = 0xF4;
constexpr uint8_t kOpAndWith = 0xF5;

constexpr uint8_t kVarTag = 0xED;
constexpr uint8_t kConstTag = 0xEE;

// Comparison byte of kOpIf; any other value never holds.
enum Comparison : uint8_t { kLess = 0, kLessEqual = 1, kGreater = 2, kGreaterEqual = 3, kNotEqual = 4, kEqual = 5 };

// Keyword codes (goto, if, call and end double as their opcodes).
constexpr int kKeyGoto = 224;
constexpr int kKeyIf = 225;
constexpr int kKeyCall = 226;
constexpr int kKeyEnd = 233;
constexpr int kKeyElse = 208;
constexpr int kKeyCase = 209;
constexpr int kKeyEndSwitch = 210;
constexpr int kKeyDefault = 211;
constexpr int kKeySwitch = 212;
constexpr int kKeyBreak = 213;
constexpr int kKeyInclude = 214;

// The operators of an assignment, in the order of their opcodes.
constexpr const char* kOperatorChars = "+-*/%|&";

// The commands whose texts the dialogue box shows (talk forms and
// questions): their first text parameter is the text, the rest its choices.
struct DialogueCommand {
  uint8_t opcode;
  int choices;
};
constexpr DialogueCommand kDialogueCommands[] = {{0, 0}, {31, 0}, {83, 0}, {48, 2}, {58, 2}, {59, 3}};
