// Faulty scripts: the error number, the line (from 0) and the token named.
#include <gtest/gtest.h>

#include <string>

#include "script_fixture.h"
#include "zs/compile_errors.h"
#include "zs/compiler_state.h"

namespace {

// Compiles short faulty scripts and checks that each is refused with the expected error number,
// source line and token. A test lists its sources in a table of cases; the fixture's check
// compiles one and then reads the record which that compile left in g_compiler.error. The record
// is shared state, so it has to be read before the next compile. The last two tests cover the
// printed description and sources that lie just beyond or just inside a size limit.
struct ErrorCase {
  const char* source;
  int number;
  int line;
  const char* token;
};

class CompileErrorsTest : public ScriptTest {
 protected:
  // EXPECT is used throughout so that one wrong case does not hide those after it, and the source
  // is printed because the cases have no names. A null token skips the token comparison, while ""
  // demands an empty token, as for the source that runs out before its "end".
  void Check(const ErrorCase& c) {
    EXPECT_FALSE(CompileText(c.source)) << c.source;
    const CompileErrorRecord& e = g_compiler.error;
    EXPECT_EQ(e.number, c.number) << c.source << "\n" << DescribeCompileError();
    EXPECT_EQ(e.line, c.line) << c.source << "\n" << DescribeCompileError();
    if (c.token) {
      EXPECT_EQ(e.token, c.token) << c.source;
    }
  }
};

TEST_F(CompileErrorsTest, LexerErrors) {
  const ErrorCase cases[] = {
      {"x = = 1", 1, 0, "="},                       // the first line is line 0
      {"@m\n: x\nend", 7, 1, ":"},                  // a colon followed by a space
      {"@m\nSay(1, \"open\nend", 1, 1, "open"},     // a text ends on its line
      {"@m\n_x = 1\nend", 1, 1, "_"},
      {"@m\n\xB0\xA1 = 1\nend", 1, 1, nullptr},     // a name cannot start with a Hangul byte
      {"@m\nx = 2147483648\nend", 18, 1, "2147483648"},
      {"@\n", 7, 0, "@"},
  };
  for (const ErrorCase& c : cases) Check(c);
}

TEST_F(CompileErrorsTest, PrepassErrors) {
  const ErrorCase cases[] = {
      {"@m\n:loop\n:loop\nend", 14, 2, "loop"},
      {"@m end\n@m end", 15, 1, "m"},
      {"@m\n:abcdefghijklmnopqrstu\nend", 8, 1, nullptr},  // 21 bytes
      {"@m\n@n end", 13, 1, "n"},
      {"x = 1\nend", 13, 1, "end"},
      {"@m\nx = 1\n", 13, 2, ""},
      {"@m\nif (x < 1) {\nend\n}", 12, 2, "end"},
      {"@m\n}\nend", 12, 2, "end"},
      {"@m\nswitch (x)\ncase 1\nend", 21, 3, "end"},
      {"@m\ncase 1\nend", 21, 1, "case"},                  // outside any switch
      {"@m\nswitch (x) switch (y) endswitch endswitch\nend", 21, 1, "switch"},
  };
  for (const ErrorCase& c : cases) Check(c);
}

TEST_F(CompileErrorsTest, StatementErrors) {
  // An assignment takes at most one operator: in x = y + z + 1 the first '+' is accepted and the
  // second is named. A number takes no sign either, so x = -1 stops at the '-'.
  const ErrorCase cases[] = {
      {"@m\nx = y + z + 1\nend", 1, 1, "+"},
      {"@m\nx = -1\nend", 1, 1, "-"},
      {"@m\nx + 1\nend", 1, 1, "1"},
      {"@m\n5 = x\nend", 1, 1, "5"},
      {"@m\nnobody = 1\nend", 1, 1, "nobody"},
      {"@m\n{ }\nend", 1, 1, "{"},
      {"@m\n} {\nend", 3, 1, "}"},
      {"@m\ngoto nowhere\nend", 9, 1, "nowhere"},
      {"@m\nif (5 < x) { }\nend", 10, 1, "5"},
      {"@m\nif (x ! 3) { }\nend", 1, 1, "3"},
      {"@m\nif (x = 3) { }\nend", 1, 1, "3"},
      {"@m\nif (x < 3) y = 1\nend", 1, 1, "y"},
      {"@m\nelse { }\nend", 1, 1, "{"},
      {"@m\nif (x < 3) { }\ny = 1\nelse { }\nend", 1, 3, "{"},  // not right after the if
      {"@m\nif (x < 3) { } else { } else { }\nend", 1, 1, "{"},
      {"@m\nswitch (5)\nendswitch\nend", 22, 1, "5"},
      {"@m\nswitch (x)\ncase z1\nendswitch\nend", 1, 2, "z1"},
      {"@m\nbreak\nend", 21, 1, "break"},
      {"@m\ncall(@nowhere)\nend", 15, 1, "nowhere"},
      {"@m\ncall(m)\nend", 15, 1, "m"},
      {"@m\nSay(1, x)\nend", 6, 1, "x"},
      {"@m\nSay(1 \"a\")\nend", 4, 1, "a"},
      {"@m\nTwo(1)\nend", 4, 1, ")"},
      {"@m\nTwo(1, 2, 3)\nend", 1, 1, ","},
      {"@m\nTwo 1, 2\nend", 1, 1, "1"},
      {"@m\nBad(1, 2)\nend", 6, 1, ","},
      {"@m\nWait(\"t\")\nend", 6, 1, "t"},
  };
  for (const ErrorCase& c : cases) Check(c);
}

TEST_F(CompileErrorsTest, DescriptionHasFileLineNumberMessageAndToken) {
  EXPECT_FALSE(CompileText("@m\n\nx = y + z + 1\nend", kTestDeclarations, "dir/Bn001000.z"));
  EXPECT_EQ(DescribeCompileError(),
            "dir/Bn001000.z:3:11: error 1: Systax error (near '+')\n"
            "dir/Bn001000.z:3:11: note: expected a statement: a command call, an assignment, a keyword, a label or '}', "
            "found '+'");
}

// What the buffers and tables hold is refused, never written past.
TEST_F(CompileErrorsTest, LimitsAreRefused) {
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  // The index gives each copy its own name. Plain repetition would be refused as a duplicate label
  // or block before the limit on their number was reached.
  auto numbered = [](const char* format, int n) {
    std::string out;
    char item[64];
    for (int i = 0; i < n; ++i) {
      std::snprintf(item, sizeof item, format, i);
      out += item;
    }
    return out;
  };
  // Six bytes of script and 99,994 spaces make exactly 100,000 bytes, which still compile. The
  // first case below adds one more space and is refused.
  std::string fits = "@m end" + std::string(100000 - 6, ' ');
  EXPECT_TRUE(CompileText(fits));
  const std::pair<std::string, int> cases[] = {
      {fits + " ", kErrSourceTooLong},
      {"@m " + repeat("x = 1 ", 4546) + "end", kErrCodeTooLong},  // 11 bytes each, 50,006 in all
      {"@m " + repeat("switch (x) endswitch ", 51) + "end", kErrTooManySwitches},
      {"@m switch (x) " + repeat("case 1 ", 51) + "endswitch end", kErrTooManyCases},
      {"@m " + numbered(":l%d ", 10001) + "end", kErrTooManyNames},
      {numbered("@b%d end ", 101), kErrTooManyBlocks},
      {"@m Say(1, \"" + std::string(10000, 'a') + "\") end", kErrTokenTooLong},
      {"@" + std::string(264, 'b') + " end", kErrTokenTooLong},  // longer than a table's names
  };
  for (const auto& [source, number] : cases) {
    EXPECT_FALSE(CompileText(source)) << source.substr(0, 40);
    EXPECT_EQ(g_compiler.error.number, number) << source.substr(0, 40) << "\n" << DescribeCompileError();
  }
  // Just inside the limits.
  EXPECT_TRUE(CompileText("@m " + repeat("x = 1 ", 4545) + "end")) << DescribeCompileError();
  // 4,545 assignments of 11 bytes, an opcode and two operands of five bytes each, make 49,995, and
  // "end" adds one.
  EXPECT_EQ(g_compiler.codeSize, 49996);
  EXPECT_TRUE(CompileText("@m switch (x) " + repeat("case 1 ", 50) + "endswitch end")) << DescribeCompileError();
  EXPECT_TRUE(CompileText(numbered("@b%d end ", 100))) << DescribeCompileError();
  EXPECT_TRUE(CompileText("@m Say(1, \"" + std::string(9999, 'a') + "\") end")) << DescribeCompileError();
}

}  // namespace
