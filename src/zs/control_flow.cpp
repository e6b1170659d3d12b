// goto, if, else, the closing brace, call and end.
#include "zs/compile_errors.h"
#include "zs/compiler_state.h"
#include "zs/emit.h"
#include "zs/lexer.h"
#include "zs/opcodes.h"
#include "zs/translate.h"

namespace {

// Pushes the jump target just written (at `target`) to be filled by "}".
void OpenBlock(int32_t target, int kind) {
  // The capacity test comes before the store, so a full stack stops the compilation with the stack
  // untouched. CloseBlock pops these records, last opened first.
  CompilerState& c = g_compiler;
  if (c.blockDepth >= kBlockStackCapacity) CompileFail(kErrStackOverflow);
  // The level is stored before it is raised, so CloseBlock restores the level outside the block.
  c.blockStack[c.blockDepth++] = BlockRecord{target, c.level, kind};
  ++c.level;
}

// "<" "<=" ">" ">=" "!=" "==", each one or two delimiter tokens.
uint8_t Comparison() {
  NextToken();
  char first = g_compiler.lexer.kind == kTokDelimiter ? g_compiler.lexer.text[0] : 0;
  if (first != '<' && first != '>' && first != '!' && first != '=') CompileFail(kErrSyntax);
  NextToken();
  bool equals = TokenIsDelimiter('=');
  if (first == '<' || first == '>') {
    // For `a < 5` the token just read is the 5, so it goes back for IfStatement to read as the
    // right operand.
    if (!equals) PushBack();
    // Relies on each "or equal" code being one above its strict form: "<=" is kLess + 1.
    return static_cast<uint8_t>((first == '<' ? kLess : kGreater) + (equals ? 1 : 0));
  }
  if (!equals) CompileFail(kErrSyntax);
  return first == '!' ? kNotEqual : kEqual;
}

// if (v CMP a) {
void IfStatement() {
  // Taken while `if` is still the last token, so an unclosed condition can be reported at its
  // start.
  const SourcePoint start = TokenPoint();
  EmitByte(kOpIf);
  ExpectDelimiter('(', kErrSyntax);
  if (NextToken() != kTokVariable) CompileFail(kErrLvalue, "a variable to compare");
  EmitOperand({kVarTag, TokenVariable()});
  EmitByte(Comparison());
  NextToken();
  EmitOperand(TokenOperand(kErrSyntax));
  ExpectClosing(start, "the condition of 'if'");
  ExpectDelimiter('{', kErrSyntax);
  EmitByte(kOpGoto);
  // The code size is read before the placeholder is written, so the record points at the four
  // target bytes and not at the goto opcode.
  OpenBlock(g_compiler.codeSize, kBlockIf);
  EmitInt32(0);
}

// else {  directly after the "}" of an if: the if's false jump is moved
// past the jump written here, which skips the else part.
void ElseStatement() {
  CompilerState& c = g_compiler;
  BlockRecord closed = c.lastClosed;
  // CloseBlock set the target to the code size of that moment, so equality means nothing was
  // emitted since the "}". This must be tested before the goto below changes the code size.
  bool follows = c.hasLastClosed && closed.kind == kBlockIf && CodeInt32(closed.target) == c.codeSize;
  c.hasLastClosed = false;
  EmitByte(kOpGoto);
  int32_t target = c.codeSize;
  EmitInt32(0);
  ExpectDelimiter('{', kErrSyntax);
  if (!follows || closed.level != c.level) CompileFail(kErrSyntax);
  // 5 is the length of the goto above, one opcode byte and four target bytes. An if that ended at
  // 40 now jumps to 45, the first byte of the else part.
  PatchInt32(closed.target, CodeInt32(closed.target) + 5);
  OpenBlock(target, kBlockElse);
}

// call (@name)
void CallStatement() {
  EmitByte(kOpCall);
  ExpectDelimiter('(', kErrSyntax);
  // A block name that the blocks table does not hold has index -1 and stops here.
  if (NextToken() != kTokBlock || g_compiler.lexer.index < 0) CompileFail(kErrFunctionNotFound);
  EmitCallTo(g_compiler.lexer.text);
  ExpectDelimiter(')', kErrSyntax);
}

}  // namespace

void CloseBlock() {
  CompilerState& c = g_compiler;
  if (c.blockDepth == 0) CompileFail(kErrBraces);
  BlockRecord b = c.blockStack[--c.blockDepth];
  // The code size is now the first offset after the block, which is where its jump must land.
  PatchInt32(b.target, c.codeSize);
  c.level = b.level;
  c.lastClosed = b;
  c.hasLastClosed = true;
}

void KeywordStatement(int code) {
  switch (code) {
    case kKeyGoto:
      EmitByte(kOpGoto);
      // The lexer takes a bare word for a label only when the labels table already holds it;
      // `:name` passes too.
      if (NextToken() != kTokLabel) CompileFail(kErrLabelNotFound);
      EmitJumpTo(g_compiler.lexer.text);
      break;
    case kKeyIf:
      IfStatement();
      break;
    case kKeyElse:
      ElseStatement();
      break;
    case kKeyCall:
      CallStatement();
      break;
    case kKeyEnd:
      EmitByte(kOpEnd);
      if (g_compiler.blockDepth > 0) CompileFail(kErrBraces);
      break;
    case kKeyInclude:
      break;
    default:
      SwitchStatement(code);
  }
}
