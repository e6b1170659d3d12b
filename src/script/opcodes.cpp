/*
 * Maps an operator character to its opcode by position in kOperatorChars; both tables must keep
 * that order, and an unknown character gives 0.
 */
#include "script/opcodes.h"

#include <cstring>

namespace {

constexpr uint8_t kBinary[] = {kOpAdd, kOpSub, kOpMul, kOpDiv, kOpMod, kOpOr, kOpAnd};
constexpr uint8_t kCompound[] = {kOpAddTo, kOpSubFrom, kOpMulBy, kOpDivBy, kOpModBy, kOpOrWith, kOpAndWith};

int OperatorIndex(char op) {
  // For a zero character strchr would find the terminator, an index past both tables.
  const char* at = op ? std::strchr(kOperatorChars, op) : nullptr;
  return at ? static_cast<int>(at - kOperatorChars) : -1;
}

}  // namespace

uint8_t BinaryOpcode(char op) {
  int i = OperatorIndex(op);
  return i < 0 ? 0 : kBinary[i];
}

uint8_t CompoundOpcode(char op) {
  int i = OperatorIndex(op);
  return i < 0 ? 0 : kCompound[i];
}
