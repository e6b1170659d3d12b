// switch (v)  case a ...  default ...  break  endswitch
//
// The header holds one case test per case, each jumping to a generated
// label "case<switch>_<case>", then a jump to "defa<switch>" (the default
// part, or the end). break jumps to "defabreak<switch>", the end.
#include <cstdio>

#include "zs/compile_errors.h"
#include "zs/compiler_state.h"
#include "zs/emit.h"
#include "zs/lexer.h"
#include "zs/opcodes.h"
#include "zs/translate.h"

namespace {

struct GeneratedName {
  char text[32];  // room for any two 32-bit numbers
};

GeneratedName CaseLabel(int32_t n, int32_t i) {
  GeneratedName name;
  std::snprintf(name.text, sizeof name.text, "case%02d_%02d", n, i);
  return name;
}

GeneratedName SwitchLabel(const char* prefix, int32_t n) {
  GeneratedName name;
  std::snprintf(name.text, sizeof name.text, "%s%02d", prefix, n);
  return name;
}

void OpenSwitch() {
  CompilerState& c = g_compiler;
  if (c.currentSwitch >= c.switchCount) CompileFail(kErrSwitch);
  int32_t n = ++c.currentSwitch;
  c.switchOpen = true;
  ExpectDelimiter('(', kErrSyntax);
  if (NextToken() != kTokVariable) CompileFail(kErrVariableNotFound);
  int32_t variable = TokenVariable();
  ExpectDelimiter(')', kErrSyntax);
  SwitchRecord& s = c.switches[n];
  for (int32_t i = 0; i < s.caseCount; ++i) {
    EmitByte(kOpCase);
    EmitOperand({kVarTag, variable});
    s.caseSlots[i] = c.codeSize;
    EmitOperand({0, 0});
    EmitJumpTo(CaseLabel(n, i).text);
  }
  EmitByte(kOpGoto);
  EmitJumpTo(SwitchLabel("defa", n).text);
}

// The case value goes into the case's test in the header.
void Case(SwitchRecord& s, int32_t n) {
  if (s.runningCase >= s.caseCount) CompileFail(kErrSwitch);
  DefineLabel(CaseLabel(n, s.runningCase).text);
  NextToken();
  Operand value = TokenOperand(kErrSyntax);
  int32_t slot = s.caseSlots[s.runningCase++];
  g_compiler.code[slot] = value.tag;
  PatchInt32(slot + 1, value.value);
}

void EndSwitch(SwitchRecord& s, int32_t n) {
  if (!s.hasDefault) DefineLabel(SwitchLabel("defa", n).text);
  DefineLabel(SwitchLabel("defabreak", n).text);
  s.runningCase = 0;
  g_compiler.switchOpen = false;
}

}  // namespace

void SwitchStatement(int code) {
  CompilerState& c = g_compiler;
  if (code == kKeySwitch) return OpenSwitch();
  if (!c.switchOpen) CompileFail(kErrSwitch);
  int32_t n = c.currentSwitch;
  SwitchRecord& s = c.switches[n];
  switch (code) {
    case kKeyCase:
      Case(s, n);
      break;
    case kKeyDefault:
      DefineLabel(SwitchLabel("defa", n).text);
      break;
    case kKeyBreak:
      EmitByte(kOpGoto);
      EmitJumpTo(SwitchLabel("defabreak", n).text);
      break;
    case kKeyEndSwitch:
      EndSwitch(s, n);
      break;
  }
}
