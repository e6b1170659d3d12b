/*
 * Reads the tokens of the source and its includes once, so that the tables are filled before any
 * code is written. Prepass sends each token to a handler; the handlers fill g_compiler, while
 * PrepassCounters holds the nesting of this run. The switch counts must be right here, because the
 * second pass writes a switch's whole header before it meets the first case.
 */
#include "zs/prepass.h"

#include "zs/compile_errors.h"
#include "zs/compiler_state.h"
#include "zs/include.h"
#include "zs/lexer.h"
#include "zs/opcodes.h"

namespace {

struct PrepassCounters {
  int32_t openSwitches = 0;
  bool inBlock = false;
  int32_t braces = 0;
};

void EnterLabel() {
  const LexerState& l = g_compiler.lexer;
  if (l.length > kMaxLabelLength) CompileFail(kErrLongLabel);
  if (FindName(g_compiler.labels, l.text) >= 0) CompileFail(kErrNameExists);
  AddName(g_compiler.labels, l.text, 0);
}

void EnterBlock(PrepassCounters& n) {
  CompilerState& c = g_compiler;
  // The token must carry no table index yet: 0 or more stops the compilation.
  if (c.lexer.index >= 0) CompileFail(kErrFunctionNotFound);
  if (c.blocks.count >= kMaxEntries) CompileFail(kErrTooManyBlocks);
  AddName(c.blocks, c.lexer.text, 0);
  if (n.inBlock) CompileFail(kErrFunctionEnd);
  n.inBlock = true;
}

// The switch that case and default belong to; one switch inside another is
// refused, since both would share these records.
SwitchRecord& OpenSwitch(const PrepassCounters& n) {
  if (n.openSwitches == 0) CompileFail(kErrSwitch);
  return g_compiler.switches[g_compiler.switchCount];
}

void Keyword(PrepassCounters& n, int code) {
  CompilerState& c = g_compiler;
  switch (code) {
    case kKeySwitch:
      if (n.openSwitches > 0) CompileFail(kErrSwitch);
      if (c.switchCount >= kMaxSwitches) CompileFail(kErrTooManySwitches);
      // Counted up before use, so the first switch has record 1; the second pass numbers its
      // switches the same way.
      ++c.switchCount;
      ++n.openSwitches;
      break;
    case kKeyCase: {
      SwitchRecord& s = OpenSwitch(n);
      if (s.caseCount >= kMaxCases) CompileFail(kErrTooManyCases);
      ++s.caseCount;
      break;
    }
    case kKeyDefault:
      // Without this mark the second pass defines the "defa" label itself at endswitch.
      OpenSwitch(n).hasDefault = 1;
      break;
    case kKeyEndSwitch:
      OpenSwitch(n);
      --n.openSwitches;
      break;
    case kKeyGoto:
      // Passes over the target, which the main loop could otherwise enter as a new label.
      NextToken();
      break;
    case kKeyCall:
      NextToken();
      NextToken();
      break;
    case kKeyEnd:
      if (!n.inBlock) CompileFail(kErrFunctionEnd);
      if (n.braces != 0) CompileFail(kErrIfElse);
      if (n.openSwitches != 0) CompileFail(kErrSwitch);
      n.inBlock = false;
      break;
    default:
      break;
  }
}

void Delimiter(PrepassCounters& n) {
  if (TokenIsDelimiter('{')) ++n.braces;
  if (TokenIsDelimiter('}')) --n.braces;
  if (TokenIsDelimiter('#')) {
    if (NextToken() == kTokKeyword && g_compiler.lexer.index == kKeyInclude)
      IncludeFile(true);
    else
      PushBack();
  }
}

}  // namespace

void Prepass() {
  CompilerState& c = g_compiler;
  PrepassCounters n;
  for (;;) {
    switch (NextToken()) {
      case kTokEnd:
        if (n.inBlock) CompileFail(kErrFunctionEnd);
        // Bounds the labels to which the second pass gives code offsets, in the order entered
        // here.
        c.userLabelCount = c.labels.count;
        c.includesMet = 0;
        StartLexing(c.source, c.lexer.frames[0].end, &c.sourcePath);
        return;
      case kTokLabel:
        EnterLabel();
        break;
      case kTokBlock:
        EnterBlock(n);
        break;
      case kTokDelimiter:
        Delimiter(n);
        break;
      case kTokKeyword:
        Keyword(n, c.lexer.index);
        break;
      default:
        break;
    }
  }
}
