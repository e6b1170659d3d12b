/*
 * Turns the declarations text into the variable and command tables that the lexer later looks
 * words up in. ReadDeclarations points the shared lexer at the text and takes sections in strict
 * pairs, variables before functions, until the text ends. Each section reader pulls entries until
 * the keyword `end`. Because there is one token at a time, a name is copied out before the token
 * after it is read.
 */
#include "zs/declarations.h"

#include <cstring>

#include "zs/compile_errors.h"
#include "zs/compiler_state.h"
#include "zs/lexer.h"
#include "zs/opcodes.h"

namespace {

bool TokenIsWord(const char* word) {
  const LexerState& l = g_compiler.lexer;
  return (l.kind == kTokString || l.kind == kTokKeyword) && std::strcmp(l.text, word) == 0;
}

// The name of the next entry; false at the section's "end".
bool NextEntryName() {
  int kind = NextToken();
  if (kind == kTokKeyword && g_compiler.lexer.index == kKeyEnd) return false;
  // An earlier entry is already in its table, so a repeated name arrives here as a variable or a
  // command.
  if (kind == kTokVariable || kind == kTokCommand) CompileFail(kErrNameExists);
  if (kind != kTokString) CompileFail(kErrSyntax);
  return true;
}

int32_t NumberAtMost(int32_t limit) {
  if (NextToken() != kTokNumber) CompileFail(kErrSyntax);
  // An upper bound is enough: the lexer reads digits without a sign, so the number is not
  // negative.
  if (g_compiler.lexer.number > limit) CompileFail(kErrTooBig);
  return g_compiler.lexer.number;
}

void ReadVariableSection() {
  char name[kTokenSize];
  while (NextEntryName()) {
    std::strcpy(name, g_compiler.lexer.text);
    AddName(g_compiler.variables, name, NumberAtMost(kMaxDeclaredVariable));
  }
}

void ReadFunctionSection() {
  CompilerState& c = g_compiler;
  char name[kTokenSize];
  char kinds[kTokenSize];
  int entries = 0;
  while (NextEntryName()) {
    std::strcpy(name, c.lexer.text);
    if (NextToken() != kTokString) CompileFail(kErrSyntax);
    // Leaves room for the closing zero in the fixed-size kinds slot.
    if (c.lexer.length >= kKindsSize) CompileFail(kErrTokenTooLong);
    std::strcpy(kinds, std::strcmp(c.lexer.text, "null") == 0 ? "" : c.lexer.text);
    int32_t n = AddName(c.commands, name, NumberAtMost(kMaxDeclaredOpcode));
    // Kinds are stored under the index of the command's name, so the two arrays must stay
    // parallel.
    std::strcpy(c.commandKinds[n], kinds);
    ++entries;
  }
  if (entries == 0) CompileFail(kErrSyntax);
}

}  // namespace

void ReadDeclarations() {
  CompilerState& c = g_compiler;
  StartLexing(reinterpret_cast<const uint8_t*>(c.declText.data()), static_cast<int32_t>(c.declText.size()),
              &c.declPath);
  while (NextToken() != kTokEnd) {
    if (!TokenIsWord("variable")) CompileFail(kErrSyntax);
    ReadVariableSection();
    NextToken();
    if (!TokenIsWord("function")) CompileFail(kErrSyntax);
    ReadFunctionSection();
  }
}
