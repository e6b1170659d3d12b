// Compiled programs run by RunScript.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "common/bytes.h"
#include "common/variables.h"
#include "script/image.h"
#include "script/operands.h"
#include "script/runtime.h"
#include "script_fixture.h"
#include "shell/game_state.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"
#include "zs/image.h"

namespace {

// Runs small programs and checks what they leave behind: the marks recorded by a test command, the
// script variables, the call depth and the message boxes. Run compiles source text and installs
// it; RunCode wraps hand-written bytes, for code the tests want to be malformed or out of range.
// Both load a fresh image before running, which matters because slot 0 runs only when the stop
// flag is set, and loading sets it. The handlers act on the global script and game state, so their
// effects on a run in progress can be tested too.
std::vector<int32_t> g_marks;

// Reading the operand also moves the run past it, so the next instruction starts 6 bytes after the
// opcode of Mark(1).
void MarkHandler() { g_marks.push_back(ReadValueOperand()); }
void QuitHandler() { g_loop.gameState = kStateQuit; }
void StopHandler() { g_script.stopFlag = true; }
void LogoHandler() { g_loop.gameState = kStateLogo; }

class InterpreterTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    g_marks.clear();
    // The indexes are the command numbers given in kTestDeclarations. They go in after the base
    // SetUp, which resets the runtime. Number 13, Reload, is filled by the test that uses it.
    g_script.commands[9] = MarkHandler;
    g_script.commands[10] = QuitHandler;
    g_script.commands[11] = StopHandler;
    g_script.commands[12] = LogoHandler;
  }
  // Compiles, installs and runs `slot`; returns the marks made.
  std::vector<int32_t> Run(const std::string& source, int slot = 0) {
    EXPECT_TRUE(CompileText(source)) << source << "\n" << DescribeCompileError();
    InstallCompiledImage();
    g_marks.clear();
    RunScript(slot);
    return g_marks;
  }
  // Installs hand-written code with one entry at 0 and runs it.
  void RunCode(const Code& code) {
    // The section is a 12-byte header, made of the code size, an entry count of 1 and entry offset
    // 0, followed by the code itself.
    std::vector<uint8_t> section = Code().i32(static_cast<int32_t>(code.bytes.size())).i32(1).i32(0).bytes;
    section.insert(section.end(), code.bytes.begin(), code.bytes.end());
    ByteReader in(section, "hand.zsc");
    LoadScriptSection(in);
    g_marks.clear();
    RunScript(0);
  }
  // A direct reference into the table with no range check, so n must be a valid variable number.
  int32_t& Var(int n) { return g_variables.values[n]; }
};

using Marks = std::vector<int32_t>;

TEST_F(InterpreterTest, CallsReturnThroughTwoLevelsInOrder) {
  const char* source =
      "@main Mark(1) call(@a) Mark(5) end\n"
      "@a Mark(2) call(@b) Mark(4) end\n"
      "@b Mark(3) end\n";
  EXPECT_EQ(Run(source), (Marks{1, 2, 3, 4, 5}));
  EXPECT_EQ(g_script.depth, 0);
  EXPECT_EQ(Run(source, 1), (Marks{2, 3, 4}));  // a called block's end at the top ends the run
}

TEST_F(InterpreterTest, SwitchEntersTheMatchingCaseAndFallsThrough) {
  const char* source =
      "@main switch (x) case 1 Mark(1) case 2 Mark(2) case 3 Mark(3) endswitch Mark(9) end\n"
      "@breaks switch (x) case 1 Mark(1) break case y Mark(2) break default Mark(0) endswitch Mark(9) end\n";
  // Without break a match runs on into the cases below it: x = 2 enters at case 2 and gives 2, 3,
  // 9. With x = 4 nothing matches and there is no default, so only the 9 is left.
  const std::pair<int, Marks> fallThrough[] = {{1, {1, 2, 3, 9}}, {2, {2, 3, 9}}, {3, {3, 9}}, {4, {9}}};
  for (const auto& [x, marks] : fallThrough) {
    Var(10) = x;
    EXPECT_EQ(Run(source), marks) << x;
  }
  Var(11) = 6;  // case y compares with y's value at run time
  // The 2 matches neither case 1 nor y, which is 6 here, so default runs.
  const std::pair<int, Marks> withBreaks[] = {{1, {1, 9}}, {6, {2, 9}}, {2, {0, 9}}};
  for (const auto& [x, marks] : withBreaks) {
    Var(10) = x;
    EXPECT_EQ(Run(source, 1), marks) << x;
  }
}

TEST_F(InterpreterTest, ComparisonsAreSigned) {
  // The right side is 3 in each case. The negative rows tell signed from unsigned: read as
  // unsigned, -5 would be 4294967291 and "<" would fail.
  struct {
    const char* comparison;
    int32_t x;
    bool taken;
  } cases[] = {
      {"<", 2, true},   {"<", 3, false},   {"<", -5, true},  {"<=", 3, true},  {"<=", 4, false},
      {">", 4, true},   {">", 3, false},   {">=", 3, true},  {">=", -3, false}, {"!=", 3, false},
      {"!=", 2, true},  {"==", 3, true},   {"==", -3, false},
  };
  for (const auto& c : cases) {
    Var(10) = c.x;
    Var(11) = 3;
    Marks marks = Run(std::string("@m if (x ") + c.comparison + " y) { Mark(1) } else { Mark(2) } end");
    EXPECT_EQ(marks, Marks{c.taken ? 1 : 2}) << c.x << c.comparison << 3;
  }
  // A comparison byte of 6 or more never holds.
  RunCode(Code().op(0xE1).var(10).op(6).num(0).op(0xE0).i32(23).op(9).num(1).op(0xE9));
  // When a comparison holds, the jump after it is skipped; here it fails, so the jump runs.
  // Compare (12 bytes), jump (5) and Mark(1) (6) put the closing 0xE9 at offset 23, the jump's
  // target.
  EXPECT_TRUE(g_marks.empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(InterpreterTest, ArithmeticWrapsAndDividesTowardZero) {
  struct {
    const char* op;
    int32_t a, b, result;
  } cases[] = {
      {"+", 5, 7, 12},           {"-", 5, 7, -2},           {"*", -6, 7, -42},
      {"/", -7, 2, -3},          {"%", -7, 2, -1},          {"/", 7, -2, -3},
      {"%", 7, -2, 1},           {"|", 12, 3, 15},          {"&", 12, 6, 4},
      {"+", INT_MAX, 1, INT_MIN}, {"*", 65536, 65536, 0},   {"-", INT_MIN, 1, INT_MAX},
      {"/", INT_MIN, -1, INT_MIN}, {"%", INT_MIN, -1, 0},
  };
  // Overflow keeps the low 32 bits: 65536 * 65536 is 2^32 and leaves 0. INT_MIN / -1 and its
  // remainder are undefined for plain C++ operators, so the interpreter has to handle that pair
  // itself.
  for (const auto& c : cases) {
    Var(10) = c.a;
    Var(11) = c.b;
    Run(std::string("@m z = x ") + c.op + " y end");
    EXPECT_EQ(Var(12), c.result) << c.a << c.op << c.b;
    // The compound form takes z as its left operand, so z must first be set back to a.
    Var(12) = c.a;
    Run(std::string("@m z ") + c.op + "= y end");
    EXPECT_EQ(Var(12), c.result) << c.a << c.op << "=" << c.b;
  }
}

TEST_F(InterpreterTest, AssignmentCopiesTheValueNotTheNumber) {
  Var(11) = 42;
  Run("@m x = y n = 5 end");
  // x is variable 10 and y is variable 11; copying the number instead of the value would give 11.
  EXPECT_EQ(Var(10), 42);
  EXPECT_EQ(Var(20), 5);
}

TEST_F(InterpreterTest, SlotZeroRunsOnlyAfterAStop) {
  Run("@zero Mark(0) end @one Mark(1) end");
  EXPECT_EQ(g_marks, Marks{0});  // installing the image set the StopFlag
  EXPECT_FALSE(g_script.stopFlag);
  g_marks.clear();
  // The first run cleared the flag, so a second run of slot 0 does nothing. Slot 1 does not depend
  // on the flag.
  RunScript(0);
  EXPECT_TRUE(g_marks.empty());
  RunScript(1);
  RunScript(2);  // at the entry count: nothing
  RunScript(-1);
  EXPECT_EQ(g_marks, Marks{1});
}

TEST_F(InterpreterTest, AnEmptyImageRunsNothing) {
  InstallEmptyImage();
  RunScript(0);
  RunScript(1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(InterpreterTest, CommandsThatLeaveTheGameOrStopEndTheWholeRun) {
  const char* commands[] = {"Quit", "Logo", "Stop"};
  for (const char* command : commands) {
    // The Quit and Logo handlers change the state, so it is set back before each pass.
    g_loop.gameState = kStatePlay;
    Marks marks = Run(std::string("@m Mark(1) call(@a) Mark(3) end @a ") + command + "() Mark(2) end");
    EXPECT_EQ(marks, Marks{1}) << command;
    EXPECT_EQ(g_script.depth, 0) << command;
  }
}

// A map change runs the new map's block from inside a command; the outer
// run, inside a call, must not continue in the new code.
std::vector<uint8_t> g_otherImage;
// The stop flag must be set after RunScript: running slot 0 clears it, and an earlier setting
// would be lost, letting the outer run go on in the replaced code.
void ChangeScript() {
  ByteReader in(g_otherImage, "other.zsc");
  LoadScriptSection(in);
  RunScript(0);
  g_script.stopFlag = true;
}

TEST_F(InterpreterTest, ARunStartedByACommandDoesNotReturnIntoTheOuterRun) {
  ASSERT_TRUE(CompileText("@m Mark(7) end"));
  // Kept in a separate vector, since Run below compiles another script over the compiler's state.
  g_otherImage = CompiledScriptBytes();
  g_script.commands[13] = ChangeScript;
  EXPECT_EQ(Run("@m call(@a) Mark(1) end @a Reload() Mark(2) end"), Marks{7});
  EXPECT_EQ(g_script.depth, 0);
  EXPECT_TRUE(boxes.empty());
}

// The offset is where the failing instruction begins, not where its bad operand lies.
struct FaultCase {
  Code code;
  const char* what;
  int offset;
};

TEST_F(InterpreterTest, FaultsEndTheRunWithABoxNamingSlotAndOffset) {
  // y serves as the zero divisor in the division cases.
  Var(11) = 0;
  const FaultCase cases[] = {
      {Code().op(9).num(1).op(0xE8).var(900).num(1).op(0xE9), "variable 900 is outside 0..899", 6},
      {Code().op(0xE8).var(10).var(-1).op(0xE9), "variable -1", 0},
      {Code().op(0xE6).var(12).num(7).var(11).op(0xE9), "division by zero", 0},
      {Code().op(0xF3).var(12).var(11).op(0xE9), "division by zero", 0},
      {Code().op(0x70).op(0xE9), "opcode 112 is not an instruction", 0},
      {Code().op(0xED).op(0xE9), "opcode 237", 0},
      {Code().op(7).op(0xE9), "command 7 has no handler", 0},
      {Code().op(9).num(1), "the program counter left the code", 6},
      {Code().op(0xE0).i32(9999), "jump to 9999, outside the code", 0},
      {Code().op(0xE2).i32(-1), "jump to -1", 0},
      {Code().op(9).op(0xEE).op(1), "past the end of the code", 0},
      {Code().op(0xE8).var(12), "past the end of the code", 0},
      // A jump to itself: an endless loop that never shows a frame.
      {Code().op(0xE0).i32(0), "instructions without a frame", 0},
  };
  for (const FaultCase& c : cases) {
    boxes.clear();
    // 55 is a witness: an instruction that faults must not have stored to its target, z.
    Var(12) = 55;
    RunCode(c.code);
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes[0].title, "Information");
    std::string prefix = "Script slot 0, offset " + std::to_string(c.offset) + ": ";
    EXPECT_EQ(boxes[0].text.rfind(prefix, 0), 0u) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(c.what), std::string::npos) << boxes[0].text;
    EXPECT_EQ(Var(12), 55) << c.what;
    EXPECT_EQ(g_script.depth, 0);
  }
}

TEST_F(InterpreterTest, CallsDeeperThanElevenEndTheRun) {
  // The block marks before it calls itself, so the first entry and eleven accepted calls give 12
  // marks, and the twelfth call faults.
  Marks marks = Run("@m Mark(1) call(@m) end");
  EXPECT_EQ(marks.size(), 12u);  // eleven calls return addresses fit, the twelfth does not
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("calls nested deeper than 11"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(g_script.depth, 0);
}

}  // namespace
