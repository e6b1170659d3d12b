#include "script/runtime.h"

#include "common/frame_loop.h"
#include "platform/platform.h"
#include "script/operands.h"
#include "zs/compiler_state.h"

ScriptState g_script;

void InitScriptRuntime() {
  AllocCompilerBuffers();
  InstallEmptyImage();
}

void ReleaseScriptRuntime() {
  FreeScriptImage();
  FreeCompilerBuffers();
}

void ResetScriptRuntime() {
  ReleaseScriptRuntime();
  g_script = ScriptState{};
}

namespace {

void JumpTo(int32_t target) {
  if (target < 0 || target >= g_script.codeSize) ScriptFault("jump to %d, outside the code", target);
  g_script.pc = target;
}

void Call() {
  ScriptState& s = g_script;
  int32_t target = ReadScriptInt32();
  if (s.depth >= kReturnDepth) ScriptFault("calls nested deeper than %d", kReturnDepth);
  s.returnStack[s.depth++] = s.pc;
  JumpTo(target);
}

// False when the run is over.
bool Return() {
  ScriptState& s = g_script;
  if (--s.depth < 0) {
    s.depth = 0;
    return false;
  }
  JumpTo(s.returnStack[s.depth]);
  return true;
}

bool Holds(uint8_t comparison, int32_t a, int32_t b) {
  switch (comparison) {
    case kLess: return a < b;
    case kLessEqual: return a <= b;
    case kGreater: return a > b;
    case kGreaterEqual: return a >= b;
    case kNotEqual: return a != b;
    case kEqual: return a == b;
    default: return false;
  }
}

void If() {
  int32_t left = ReadDestination();
  uint8_t comparison = ReadScriptByte();
  int32_t right = ReadValueOperand();
  if (Holds(comparison, left, right)) g_script.pc += 5;
}

void CaseTest() {
  int32_t value = ReadDestination();
  uint8_t tag = ReadScriptByte();
  int32_t n = ReadScriptInt32();
  int32_t caseValue = tag == kConstTag ? n : ScriptVariableRef(n);
  int32_t target = ReadScriptInt32();
  if (value == caseValue) JumpTo(target);
}

// Arithmetic wraps as 32-bit two's complement; division truncates toward
// zero and the remainder takes the dividend's sign.
int32_t Arithmetic(uint8_t op, int32_t a, int32_t b) {
  uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
  switch (op) {
    case kOpAdd: case kOpAddTo: return static_cast<int32_t>(ua + ub);
    case kOpSub: case kOpSubFrom: return static_cast<int32_t>(ua - ub);
    case kOpMul: case kOpMulBy: return static_cast<int32_t>(ua * ub);
    case kOpOr: case kOpOrWith: return a | b;
    case kOpAnd: case kOpAndWith: return a & b;
  }
  if (b == 0) ScriptFault("division by zero");
  bool remainder = op == kOpMod || op == kOpModBy;
  if (b == -1) return remainder ? 0 : static_cast<int32_t>(0u - ua);
  return remainder ? a % b : a / b;
}

void BinaryOperation(uint8_t op) {
  int32_t& destination = ReadDestination();
  int32_t a = ReadValueOperand();
  int32_t b = ReadValueOperand();
  destination = Arithmetic(op, a, b);
}

void Set() {
  int32_t& destination = ReadDestination();
  destination = ReadValueOperand();
}

void CompoundOperation(uint8_t op) {
  int32_t& destination = ReadDestination();
  int32_t b = ReadValueOperand();
  destination = Arithmetic(op, destination, b);
}

// A command; false when the run must end after it.
bool Command(uint8_t op) {
  ScriptState& s = g_script;
  if (!s.commands[op]) ScriptFault("command %d has no handler", op);
  s.commands[op]();
  int32_t state = g_loop.gameState;
  return !(state == kStateLogo || state == kStateQuit || s.stopFlag);
}

// One instruction; false when the run is over.
bool Step() {
  ScriptState& s = g_script;
  s.instructionStart = s.pc;
  if (s.pc < 0 || s.pc >= s.codeSize) ScriptFault("the program counter left the code");
  uint8_t op = s.code[s.pc++];
  if (op < kCommandCount) return Command(op);
  switch (op) {
    case kOpGoto: JumpTo(ReadScriptInt32()); return true;
    case kOpIf: If(); return true;
    case kOpCall: Call(); return true;
    case kOpAdd: case kOpSub: case kOpMul: case kOpDiv: case kOpMod: case kOpOr: case kOpAnd:
      BinaryOperation(op);
      return true;
    case kOpSet: Set(); return true;
    case kOpEnd: return Return();
    case kOpCase: CaseTest(); return true;
    case kOpAddTo: case kOpSubFrom: case kOpMulBy: case kOpDivBy: case kOpModBy: case kOpOrWith: case kOpAndWith:
      CompoundOperation(op);
      return true;
  }
  ScriptFault("opcode %d is not an instruction", op);
}

}  // namespace

void ChargeScriptSteps(int32_t steps) { g_script.steps += steps; }

void RunScript(int slot) {
  ScriptState& s = g_script;
  if (!s.stopFlag && slot == 0) return;
  if (slot < 0 || slot >= s.entryCount) return;
  s.currentSlot = slot;
  s.stopFlag = false;
  s.pc = s.entries[slot];
  // A run started from inside a command (the map load after a map change)
  // must not return into the outer run's calls.
  s.depth = 0;
  // A block that jumps in a circle without ever waiting would hold the game
  // for good: so many instructions without a frame shown between them is a fault.
  int frame = platform::FramesShown();
  s.steps = 0;
  try {
    while (Step()) {
      if (++s.steps < s.stepsWithoutFrame) continue;
      if (platform::FramesShown() == frame)
        ScriptFault("%d instructions without a frame: the block never ends", s.stepsWithoutFrame);
      frame = platform::FramesShown();
      s.steps = 0;
    }
  } catch (const ScriptFaultStop&) {
  }
  s.depth = 0;
}
