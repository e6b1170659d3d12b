#include "zs/translate.h"

#include <cstring>
#include <string>

#include "zs/compile_errors.h"
#include "zs/compiler_state.h"
#include "zs/emit.h"
#include "zs/include.h"
#include "zs/lexer.h"
#include "zs/opcodes.h"
#include "zs/text_checks.h"

namespace {

// The operators in the order of kOperatorChars, as expressions and as
// compound assignments.
constexpr uint8_t kBinary[] = {kOpAdd, kOpSub, kOpMul, kOpDiv, kOpMod, kOpOr, kOpAnd};
constexpr uint8_t kCompound[] = {kOpAddTo, kOpSubFrom, kOpMulBy, kOpDivBy, kOpModBy, kOpOrWith, kOpAndWith};

int OperatorIndex(char op) {
  const char* at = op ? std::strchr(kOperatorChars, op) : nullptr;
  return at ? static_cast<int>(at - kOperatorChars) : -1;
}

// Opcode of `a = b OP c` and of `a OP= b` for the operator character op;
// 0 when op is not an operator.
uint8_t BinaryOpcode(char op) {
  int i = OperatorIndex(op);
  return i < 0 ? 0 : kBinary[i];
}

uint8_t CompoundOpcode(char op) {
  int i = OperatorIndex(op);
  return i < 0 ? 0 : kCompound[i];
}

char DelimiterChar() {
  const LexerState& l = g_compiler.lexer;
  return l.kind == kTokDelimiter ? l.text[0] : 0;
}

// v = a;  v = a OP b;  v OP= a
void Assignment() {
  int32_t destination = TokenVariable();
  NextToken();
  if (uint8_t compound = CompoundOpcode(DelimiterChar())) {
    ExpectDelimiter('=', kErrSyntax);
    EmitByte(compound);
    EmitOperand({kVarTag, destination});
    NextToken();
    EmitOperand(TokenOperand(kErrSyntax));
    return;
  }
  if (DelimiterChar() != '=') CompileFail(kErrSyntax);
  NextToken();
  Operand a = TokenOperand(kErrSyntax);  // v = a ...
  NextToken();
  uint8_t binary = BinaryOpcode(DelimiterChar());
  if (!binary) PushBack();
  EmitByte(binary ? binary : kOpSet);
  EmitOperand({kVarTag, destination});
  EmitOperand(a);
  if (!binary) return;
  NextToken();
  EmitOperand(TokenOperand(kErrSyntax));
}

// One or more adjacent string literals: ConstTag, their total length, and
// their bytes with every bit inverted.
void TextParameter(int command, int parameter) {
  CompilerState& c = g_compiler;
  if (NextToken() != kTokString) CompileFail(kErrInvalidParameter, "a text in double quotes");
  const SourcePoint at = TokenPoint();
  EmitByte(kConstTag);
  int32_t lengthAt = c.codeSize;
  EmitInt32(0);
  std::string text;
  do {
    for (int32_t i = 0; i < c.lexer.length; ++i) EmitByte(static_cast<uint8_t>(~c.lexer.text[i]));
    text.append(c.lexer.text, c.lexer.length);
  } while (NextToken() == kTokString);
  PushBack();
  PatchInt32(lengthAt, static_cast<int32_t>(text.size()));
  CheckShownText(command, parameter, text, at);
}

void CommandCall() {
  CompilerState& c = g_compiler;
  int32_t command = c.lexer.index;
  const SourcePoint start = TokenPoint();
  EmitByte(static_cast<uint8_t>(c.commands.entries[command].value));
  ExpectDelimiter('(', kErrSyntax);
  const char* kinds = c.commandKinds[command];
  for (int k = 0; kinds[k]; ++k) {
    if (k > 0) ExpectDelimiter(',', kErrTooFewParameters);
    if (kinds[k] == 'i') {
      NextToken();
      EmitOperand(TokenOperand(kErrInvalidParameter));
    } else if (kinds[k] == 's') {
      TextParameter(command, k);
    } else {
      CompileFail(kErrInvalidParameter);
    }
  }
  ExpectClosing(start, std::string("the call of '") + c.commands.entries[command].name + "'");
}

// Labels and blocks were entered by the pre-pass in source order; the n-th
// one met here takes the current code offset.
void DefineUserLabel() {
  CompilerState& c = g_compiler;
  if (c.labelsMet >= c.userLabelCount) CompileFail(kErrLabelNotFound);
  c.labels.entries[c.labelsMet++].value = c.codeSize;
}

void DefineBlock() {
  CompilerState& c = g_compiler;
  if (c.blocksMet >= c.blocks.count) CompileFail(kErrFunctionNotFound);
  c.blocks.entries[c.blocksMet++].value = c.codeSize;
}

void DelimiterStatement() {
  if (TokenIsDelimiter('}')) {
    CloseBlock();
  } else if (TokenIsDelimiter('#')) {
    NextToken();
    if (g_compiler.lexer.kind != kTokKeyword || g_compiler.lexer.index != kKeyInclude) CompileFail(kErrSyntax);
    IncludeFile(false);
  } else {
    CompileFail(kErrSyntax);
  }
}

}  // namespace

void TranslateStatements() {
  for (;;) {
    switch (NextToken()) {
      case kTokEnd:
        if (g_compiler.blockDepth > 0) CompileFail(kErrBraces);
        return;
      case kTokDelimiter:
        DelimiterStatement();
        break;
      case kTokVariable:
        Assignment();
        break;
      case kTokLabel:
        DefineUserLabel();
        break;
      case kTokKeyword:
        KeywordStatement(g_compiler.lexer.index);
        break;
      case kTokCommand:
        CommandCall();
        break;
      case kTokBlock:
        DefineBlock();
        break;
      default:  // a number, a text, or a name no table knows
        CompileFail(kErrSyntax);
    }
  }
}
