// Tokens as the lexer reads them, and the declarations file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "script_fixture.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"
#include "zs/compiler_state.h"
#include "zs/lexer.h"

namespace {

// Feeds short texts to the lexer and compares the kinds and texts it returns, then tests which
// declarations files are accepted and where errors in the others are reported. The helper Tokens
// loads the test declarations first, because whether a word is a variable, a command or a plain
// string depends on them. It then reads until the lexer returns 0. Lexer position and errors live
// in the global compiler state, which the tests inspect afterwards.
struct Token {
  int kind;
  std::string text;
  bool operator==(const Token&) const = default;
};

class LexerTest : public ScriptTest {
 protected:
  // The tokens of `text` up to the end, with the test declarations known.
  std::vector<Token> Tokens(const std::string& text) {
    std::string decl = kTestDeclarations;
    EXPECT_TRUE(LoadDeclarations(std::vector<uint8_t>(decl.begin(), decl.end()), "Zs.Dat"));
    // Name and text are members because the lexer is given pointers to them and is still inspected
    // or used after this function returns.
    name_ = "lexed.z";
    text_ = text;
    StartLexing(reinterpret_cast<const uint8_t*>(text_.data()), static_cast<int32_t>(text_.size()), &name_);
    std::vector<Token> tokens;
    while (int kind = NextToken()) tokens.push_back({kind, g_compiler.lexer.text});
    return tokens;
  }
  std::string name_;
  std::string text_;
};

TEST_F(LexerTest, KindsOfTokens) {
  // A number ends at the first letter, so 12abc gives two tokens. The note after the semicolon
  // gives none, labels and blocks lose their leading sign, and <= arrives as two delimiters.
  std::vector<Token> expected = {
      {kTokNumber, "12"},    {kTokString, "abc"},  {kTokVariable, "x"}, {kTokDelimiter, "="},
      {kTokCommand, "Say"},  {kTokDelimiter, "("}, {kTokString, "a b"}, {kTokDelimiter, ")"},
      {kTokKeyword, "goto"}, {kTokLabel, "top"},   {kTokBlock, "main"}, {kTokString, "a.b"},
      {kTokDelimiter, "<"},  {kTokDelimiter, "="},
  };
  EXPECT_EQ(Tokens("12abc x=Say(\"a b\") ; note\n goto :top @main a.b <="), expected);
}

TEST_F(LexerTest, LinesCountLineFeedsFromZero) {
  Tokens("x\r\n; comment\n\n  y");
  // Three line feeds give 3: the carriage return is not counted, while the feed that ends the
  // comment is.
  EXPECT_EQ(g_compiler.lexer.frames[0].line, 3);
}

TEST_F(LexerTest, PushedBackTokenIsReadAgain) {
  // Run on an empty text just to load the declarations, so that x and y are known as variables.
  Tokens("");
  text_ = "x y";
  StartLexing(reinterpret_cast<const uint8_t*>(text_.data()), 3, &name_);
  EXPECT_EQ(NextToken(), kTokVariable);
  PushBack();
  EXPECT_EQ(NextToken(), kTokVariable);
  EXPECT_STREQ(g_compiler.lexer.text, "x");
  EXPECT_EQ(NextToken(), kTokVariable);
  EXPECT_STREQ(g_compiler.lexer.text, "y");
}

struct DeclarationCase {
  const char* text;
  int error;  // 0 when the file is good
  int line;
};

TEST_F(LexerTest, DeclarationsFile) {
  // The pairs around each limit are 30000 and 30001 for variables, 207 and 208 for commands.
  // Variables and functions share one set of names, sections may repeat, and a file needs at least
  // one entry of both kinds.
  const DeclarationCase cases[] = {
      {"variable a 30000 end function F null 207 end", 0, 0},
      {"; two pairs\nvariable\na 1\nend\nfunction\nF i 1\nend\nvariable\nb 2\nend\nfunction\nG \"is\" 2\nend\n", 0, 0},
      {"variable\na 30001\nend function F null 1 end", kErrTooBig, 1},
      {"variable a 1 end\nfunction\nF null 208\nend", kErrTooBig, 2},
      {"variable\na 1\na 2\nend function F null 1 end", kErrNameExists, 2},
      {"variable a 1 end function\nF i 1\nF i 2\nend", kErrNameExists, 2},
      {"variable a 1 end function F i 1 end variable\nF 3 end", kErrNameExists, 1},
      {"variable a b end function F i 1 end", kErrSyntax, 0},
      {"variable a 1 end", kErrSyntax, 0},
      {"variable a 1 end function end", kErrSyntax, 0},
      {"function F i 1 end", kErrSyntax, 0},
      {"variable a 1 end function F i x end", kErrSyntax, 0},
  };
  for (const DeclarationCase& c : cases) {
    bool ok = LoadDeclarations(std::vector<uint8_t>(c.text, c.text + std::strlen(c.text)), "Zs.Dat");
    EXPECT_EQ(ok, c.error == 0) << c.text;
    // The error record is compared only after a failure; good cases have no expected line.
    if (ok) continue;
    EXPECT_EQ(g_compiler.error.number, c.error) << c.text;
    EXPECT_EQ(g_compiler.error.line, c.line) << c.text;
    EXPECT_EQ(g_compiler.error.file, "Zs.Dat");
  }
}

TEST_F(LexerTest, DeclaredKindsAndOpcodesAreUsed) {
  const char* decl = "variable a 30000 end function Show \"is\" 3 Beep null 207 end";
  ASSERT_TRUE(CompileText("@m Show(a, \"t\") Beep() end", decl)) << DescribeCompileError();
  // Variable 30000 compiles although a run accepts 0..899, so that range is checked at run time.
  EXPECT_EQ(CompiledCode(), Code().op(3).var(30000).text("t").op(207).op(0xE9).bytes);
}

}  // namespace
