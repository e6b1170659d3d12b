// Sources compiled to the exact bytes worked out by hand.
#include <gtest/gtest.h>

#include "script_fixture.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"
#include "zs/compiler_state.h"
#include "zs/image.h"

namespace {

// Compiles small sources and compares the resulting code, byte for byte, with sequences put
// together by the Code builder. A compile leaves its result in the compiler's shared state, from
// which the fixture reads code, entries or the whole file image, so each comparison must follow
// its own compile. Simple statements are checked from a table, while conditions, switches and
// calls have tests of their own because their jump targets depend on the sizes of the parts around
// them.
struct EncodingCase {
  const char* source;
  Code expected;
};

class CompileTest : public ScriptTest {};

TEST_F(CompileTest, StatementsCompileToTheirInstructionShapes) {
  // An opcode takes one byte, a variable or number operand five, and a jump target four without a
  // tag. In the last case the two gotos fill bytes 0 to 9, so :top is 0 and :down is 10, the
  // offset of the closing 0xE9.
  const EncodingCase cases[] = {
      {"@m x = y end", Code().op(0xE8).var(10).var(11).op(0xE9)},
      {"@m x = 7 end", Code().op(0xE8).var(10).num(7).op(0xE9)},
      {"@m x += 2 end", Code().op(0xEF).var(10).num(2).op(0xE9)},
      {"@m x = y + 3 end", Code().op(0xE3).var(10).var(11).num(3).op(0xE9)},
      {"@m x = 4 - y end", Code().op(0xE4).var(10).num(4).var(11).op(0xE9)},
      {"@m x = y * y end", Code().op(0xE5).var(10).var(11).var(11).op(0xE9)},
      {"@m x = y / 2 end", Code().op(0xE6).var(10).var(11).num(2).op(0xE9)},
      {"@m x = y % 2 end", Code().op(0xE7).var(10).var(11).num(2).op(0xE9)},
      {"@m x = y | 2 end", Code().op(0xEB).var(10).var(11).num(2).op(0xE9)},
      {"@m x = y & 2 end", Code().op(0xEC).var(10).var(11).num(2).op(0xE9)},
      {"@m x -= y end", Code().op(0xF0).var(10).var(11).op(0xE9)},
      {"@m x *= 3 end", Code().op(0xF1).var(10).num(3).op(0xE9)},
      {"@m x / = 3 end", Code().op(0xF2).var(10).num(3).op(0xE9)},
      {"@m x %= 3 end", Code().op(0xF3).var(10).num(3).op(0xE9)},
      {"@m x |= 3 end", Code().op(0xF4).var(10).num(3).op(0xE9)},
      {"@m x &= 3 end", Code().op(0xF5).var(10).num(3).op(0xE9)},
      // A command with a value and two adjacent texts forming one operand.
      {"@m Pair(5, \"ab\" \"c\") end", Code().op(6).num(5).text("abc").op(0xE9)},
      {"@m Two(x, 2) Nothing() end", Code().op(5).var(10).num(2).op(7).op(0xE9)},
      // A name no table knows is a text where a text is expected.
      {"@m Say(1, hello) end", Code().op(0).num(1).text("hello").op(0xE9)},
      {"@m Say(1, \"\") end", Code().op(0).num(1).text("").op(0xE9)},
      // Labels take no bytes; goto jumps to them, before or after.
      {"@m :top goto top goto down :down end", Code().op(0xE0).i32(0).op(0xE0).i32(10).op(0xE9)},
  };
  for (const EncodingCase& c : cases) {
    // ASSERT ends the test here, since after a failed compile there are no bytes worth comparing.
    ASSERT_TRUE(CompileText(c.source)) << c.source << ": " << DescribeCompileError();
    EXPECT_EQ(CompiledCode(), c.expected.bytes) << c.source;
  }
}

TEST_F(CompileTest, EachComparisonHasItsByte) {
  // The comparison is a single untagged byte between the two operands. Blanks inside an operator
  // do not matter, so "< =" must give the same byte as "<=".
  const std::pair<const char*, uint8_t> cases[] = {{"<", 0}, {"<=", 1}, {">", 2}, {">=", 3}, {"!=", 4}, {"==", 5},
                                                   {"< =", 1}};
  for (auto [text, byte] : cases) {
    ASSERT_TRUE(CompileText(std::string("@m if (x ") + text + " y) { } end")) << text;
    // The test takes 12 bytes and the false jump 5. With nothing between the braces that jump
    // leads to 17, the byte right after itself.
    EXPECT_EQ(CompiledCode(), Code().op(0xE1).var(10).op(byte).var(11).op(0xE0).i32(17).op(0xE9).bytes) << text;
  }
}

// A true condition passes over the five-byte jump at 12 and goes on at 17; a false one takes it.
// With x = 4 the jump leads to 33 and y becomes 2. The target must be 33 and not 28, or the false
// path would run into the jump that skips the else part.
TEST_F(CompileTest, IfElseFalseJumpLandsAfterTheElseJump) {
  ASSERT_TRUE(CompileText("@m\nif (x <= 3) {\n y = 1\n} else {\n y = 2\n}\nend\n"));
  Code expected;
  expected.op(0xE1).var(10).op(1).num(3)  // 0
      .op(0xE0).i32(33)                   // 12: false -> the else part
      .op(0xE8).var(11).num(1)            // 17
      .op(0xE0).i32(44)                   // 28: over the else part
      .op(0xE8).var(11).num(2)            // 33
      .op(0xE9);                          // 44
  EXPECT_EQ(CompiledCode(), expected.bytes);
}

// Closing braces take no bytes, so both false jumps lead to 45. Each still has to be filled in
// from its own "if", the inner one first.
TEST_F(CompileTest, NestedIfsCloseInnermostFirst) {
  ASSERT_TRUE(CompileText("@m if (x == 1) { if (y == 2) { z = 3 } } end"));
  Code expected;
  expected.op(0xE1).var(10).op(5).num(1).op(0xE0).i32(45)  // outer: 0, 12
      .op(0xE1).var(11).op(5).num(2).op(0xE0).i32(45)      // inner: 17, 29
      .op(0xE8).var(12).num(3)                              // 34
      .op(0xE9);                                            // 45
  EXPECT_EQ(CompiledCode(), expected.bytes);
}

// Each test in the header takes 15 bytes and the final jump 5, so the first part starts at 3 * 15
// + 5 = 50. No jump separates the parts: with x = 1 control enters at 50, runs on through 61 and
// 72, and leaves y at 3.
TEST_F(CompileTest, SwitchWithoutDefaultJumpsToItsEnd) {
  ASSERT_TRUE(CompileText("@m switch (x) case 1 y = 1 case 2 y = 2 case 3 y = 3 endswitch end"));
  Code expected;
  expected.op(0xEA).var(10).num(1).i32(50)  // the header: one test per case
      .op(0xEA).var(10).num(2).i32(61)
      .op(0xEA).var(10).num(3).i32(72)
      .op(0xE0).i32(83)                     // no default: to the end
      .op(0xE8).var(11).num(1)              // 50
      .op(0xE8).var(11).num(2)              // 61
      .op(0xE8).var(11).num(3)              // 72
      .op(0xE9);                            // 83
  EXPECT_EQ(CompiledCode(), expected.bytes);
}

// The parts keep their source order, although the jump to the default part comes after all the
// tests. Without a break the default part runs on into case 5, so an x that matches nothing leaves
// z at 3.
TEST_F(CompileTest, SwitchWithDefaultBreakAndVariableCase) {
  ASSERT_TRUE(CompileText("@m switch (x) case y z = 1 break default z = 2 case 5 z = 3 endswitch end"));
  Code expected;
  expected.op(0xEA).var(10).var(11).i32(35)  // case y compares with variable y
      .op(0xEA).var(10).num(5).i32(62)       // case 5 stands after the default part
      .op(0xE0).i32(51)                      // to the default part
      .op(0xE8).var(12).num(1)               // 35
      .op(0xE0).i32(73)                      // 46: break, to the end
      .op(0xE8).var(12).num(2)               // 51: default
      .op(0xE8).var(12).num(3)               // 62
      .op(0xE9);                             // 73
  EXPECT_EQ(CompiledCode(), expected.bytes);
}

// The call names a block that is defined later, so its target can be filled in only once that
// block's offset is known. The call takes bytes 0 to 4 and the end byte 5, which puts @second at 6
// and, 12 bytes later, @third at 18.
TEST_F(CompileTest, BlocksAreEntriesInSourceOrderAndCallTargets) {
  ASSERT_TRUE(CompileText("@first call(@second) end\n@second x = 1 end\n@third end"));
  EXPECT_EQ(CompiledCode(), Code().op(0xE2).i32(6).op(0xE9).op(0xE8).var(10).num(1).op(0xE9).op(0xE9).bytes);
  EXPECT_EQ(CompiledEntries(), (std::vector<int32_t>{0, 6, 18}));
}

// The layout is code size, entry count, one offset per entry, then the code: four 32-bit values
// and two bytes, 18 in all.
TEST_F(CompileTest, CompiledFileHasSizeEntriesAndCode) {
  ASSERT_TRUE(CompileText("@a end @b end"));
  std::vector<uint8_t> expected = Code().i32(2).i32(2).i32(0).i32(1).op(0xE9).op(0xE9).bytes;
  EXPECT_EQ(CompiledScriptBytes(), expected);
}

TEST_F(CompileTest, CommentsLineBreaksAndEndMarkAreBlank) {
  std::string source = "; heading\r\n@m ; the block\r\n  x = 1 ; one\r\n\tend\r\n\x1a";
  ASSERT_TRUE(CompileText(source)) << DescribeCompileError();
  EXPECT_EQ(CompiledCode(), Code().op(0xE8).var(10).num(1).op(0xE9).bytes);
}

}  // namespace
