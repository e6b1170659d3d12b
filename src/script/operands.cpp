/*
 * Decodes operands from the code at g_script.pc. Each read moves pc forward through Take, which
 * checks the bounds, so handlers must read operands in their coded order, even those they then
 * ignore. A bad operand leaves the handler through the exception that ScriptFault throws.
 */
#include "script/operands.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/bytes.h"
#include "common/fatal.h"
#include "common/format.h"
#include "common/korean.h"
#include "common/variables.h"
#include "script/runtime.h"

namespace {

const uint8_t* Take(int32_t n) {
  ScriptState& s = g_script;
  // Comparing with the bytes left avoids overflow in pc + n. With 100 bytes of code and pc at 96,
  // 4 bytes fit and 5 fault.
  if (n > s.codeSize - s.pc) ScriptFault("an operand runs past the end of the code (%d bytes)", s.codeSize);
  const uint8_t* p = s.code + s.pc;
  s.pc += n;
  return p;
}

// The hero's name in the texts: every "주인공" becomes "도담새".
void NameTheHero(char* text, int32_t length) {
  static const char* from = K("주인공");
  static const char* to = K("도담새");
  size_t n = std::strlen(from);
  // Both names are three Hangul syllables of equal byte length, so the text is replaced in place
  // without shifting.
  for (int32_t i = 0; i + static_cast<int32_t>(n) <= length; ++i)
    if (std::memcmp(text + i, from, n) == 0) std::memcpy(text + i, to, n);
}

}  // namespace

void ScriptFault(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string what = FormatArgs(format, args);
  va_end(args);
  InfoBox("Script slot %d, offset %d: %.200s", g_script.currentSlot, g_script.instructionStart, what.c_str());
  throw ScriptFaultStop{};
}

uint8_t ReadScriptByte() { return *Take(1); }

int32_t ReadScriptInt32() {
  return LoadI32(Take(4));
}

int32_t& ScriptVariableRef(int32_t n) {
  if (n < 0 || n >= kVariableCount) ScriptFault("variable %d is outside 0..%d", n, kVariableCount - 1);
  return g_variables.values[n];
}

int32_t ReadValueOperand() {
  uint8_t tag = ReadScriptByte();
  int32_t v = ReadScriptInt32();
  return tag == kVarTag ? ScriptVariableRef(v) : v;
}

int32_t& ReadDestination() {
  // The tag is skipped because a destination is taken as a variable number whatever the tag says.
  ReadScriptByte();
  return ScriptVariableRef(ReadScriptInt32());
}

int32_t ReadStringOperand(char* out, size_t capacity) {
  int32_t length = ReadValueOperand();
  if (length < 0) ScriptFault("a text of length %d", length);
  const uint8_t* bytes = Take(length);
  // With a capacity of 64, a text of 64 bytes keeps 63 and the terminator; pc still passes the
  // whole text.
  int32_t kept = static_cast<size_t>(length) < capacity ? length : static_cast<int32_t>(capacity) - 1;
  std::memcpy(out, bytes, kept);
  out[kept] = 0;
  // The text is stored with its bits inverted (0xBE becomes 0x41, 'A') and must be decoded before
  // the name search.
  for (char* p = out; *p; ++p) *p = static_cast<char>(~*p);
  NameTheHero(out, kept);
  // The coded length, not the kept one, lets a caller notice a text that was cut.
  return length;
}
