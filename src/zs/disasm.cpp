/*
 * Walks a code section from offset 0 and prints one line per instruction. Disassemble maps opcodes
 * to declared commands and offsets to entry slots, then has Instruction decode at each offset
 * through a Cursor. The small readers advance that cursor, so the bytes they consume decide where
 * the next instruction begins, and a wrong operand size would throw off all that follows. Code
 * that cannot be decoded throws CannotWalk, which Disassemble turns into its false result. The
 * declarations must already be in g_compiler.
 */
#include "zs/disasm.h"

#include <cstdarg>
#include <cstring>
#include <map>
#include <vector>

#include "common/bytes.h"
#include "common/format.h"
#include "common/korean.h"
#include "zs/compiler_state.h"
#include "zs/opcodes.h"

namespace {

struct CannotWalk {
  std::string why;
};

[[noreturn]] void Reject(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Reject(const char* format, ...) {
  va_list args;
  va_start(args, format);
  CannotWalk stop{FormatArgs(format, args)};
  va_end(args);
  // The throw waits until va_end has run, because va_start needs its va_end in the same function.
  throw stop;
}

// Where the instruction being listed began and how far it has been read.
struct Cursor {
  const ScriptSection& section;
  int32_t start;
  int32_t pc;
};

const uint8_t* Take(Cursor& w, int32_t n) {
  // Compares with the bytes left, so a huge n cannot overflow pc + n. A text length read from the
  // code can be negative, and that is refused too. With 100 bytes of code and pc at 98, a 4-byte
  // read fails.
  if (n < 0 || n > w.section.codeSize - w.pc)
    Reject("the instruction at offset %d runs past the end of the code", w.start);
  const uint8_t* p = w.section.code + w.pc;
  w.pc += n;
  return p;
}

uint8_t Byte(Cursor& w) { return *Take(w, 1); }

int32_t Int32(Cursor& w) {
  return LoadI32(Take(w, 4));
}

std::string VariableName(int32_t n) {
  std::string text = "v" + std::to_string(n);
  const NameTable& t = g_compiler.variables;
  for (int32_t i = 0; i < t.count; ++i)
    if (t.entries[i].value == n) return text + "(" + t.entries[i].name + ")";
  return text;
}

std::string Value(Cursor& w) {
  uint8_t tag = Byte(w);
  int32_t v = Int32(w);
  if (tag == kVarTag) return VariableName(v);
  if (tag == kConstTag) return std::to_string(v);
  // An unknown tag is shown and not rejected: the operand still took five bytes, so the walk can
  // go on.
  char text[40];
  std::snprintf(text, sizeof text, "%d(tag 0x%02X)", v, tag);
  return text;
}

std::string Destination(Cursor& w) {
  // The tag is read only to keep the cursor in step; the number is shown as a variable whatever
  // the tag says.
  Byte(w);
  return VariableName(Int32(w));
}

std::string Target(Cursor& w) {
  int32_t t = Int32(w);
  char text[48];
  // A target outside the code does not disturb the walk, so it is listed with a remark.
  std::snprintf(text, sizeof text, t >= 0 && t < w.section.codeSize ? "%05d" : "%d (outside the code)", t);
  return text;
}

std::string Text(Cursor& w) {
  if (Byte(w) != kConstTag) Reject("the text at offset %d has a length that is not a number", w.start);
  int32_t length = Int32(w);
  const uint8_t* bytes = Take(w, length);
  std::string cp949;
  // Text bytes are stored as their bitwise complement: 0xBE becomes 0x41, the letter A.
  for (int32_t i = 0; i < length; ++i) cp949 += static_cast<char>(~bytes[i]);
  std::string text = "\"";
  // Escaping keeps a text with line breaks on one line of the listing. It works bytewise, since no
  // byte of a multi-byte UTF-8 character equals an ASCII one.
  for (char c : Cp949ToUtf8(cp949)) {
    if (c == '\n') text += "\\n";
    else if (c == '\r') text += "\\r";
    else text += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
  }
  return text + "\"";
}

const char* ComparisonText(uint8_t c) {
  // Indexed by the comparison code, so the order must match the codes that the compiler's
  // Comparison emits.
  static const char* const kText[] = {"<", "<=", ">", ">=", "!=", "=="};
  return c < 6 ? kText[c] : "?";
}

const char* OperatorText(uint8_t op) {
  switch (op) {
    case kOpAdd: case kOpAddTo: return "+";
    case kOpSub: case kOpSubFrom: return "-";
    case kOpMul: case kOpMulBy: return "*";
    case kOpDiv: case kOpDivBy: return "/";
    case kOpMod: case kOpModBy: return "%";
    case kOpOr: case kOpOrWith: return "|";
    case kOpAnd: case kOpAndWith: return "&";
  }
  // Null also tells Instruction that the opcode is not an operator.
  return nullptr;
}

std::string Command(Cursor& w, int32_t command) {
  const char* kinds = g_compiler.commandKinds[command];
  std::string text = std::string(g_compiler.commands.entries[command].name) + "(";
  for (int k = 0; kinds[k]; ++k) {
    if (k) text += ", ";
    text += kinds[k] == 's' ? Text(w) : Value(w);
  }
  return text + ")";
}

std::string Instruction(Cursor& w, const std::map<int, int32_t>& commands) {
  uint8_t op = Byte(w);
  // Declared commands are looked up first and win over a built-in opcode of the same number.
  if (auto c = commands.find(op); c != commands.end()) return Command(w, c->second);
  if (op == kOpGoto) return "goto " + Target(w);
  if (op == kOpCall) return "call " + Target(w);
  if (op == kOpEnd) return "end";
  if (op == kOpIf) {
    // Operands are read into locals because C++ leaves the evaluation order within a chain of +
    // open, and each read moves the cursor.
    std::string left = Destination(w);
    uint8_t c = Byte(w);
    return "if " + left + " " + ComparisonText(c) + " " + Value(w) + (c < 6 ? "" : " (never holds)");
  }
  if (op == kOpCase) {
    std::string v = Destination(w);
    uint8_t tag = Byte(w);
    int32_t n = Int32(w);
    std::string value = tag == kConstTag ? std::to_string(n) : VariableName(n);
    return "case " + v + " == " + value + " -> " + Target(w);
  }
  if (op == kOpSet) {
    std::string d = Destination(w);
    return d + " = " + Value(w);
  }
  if (const char* o = OperatorText(op)) {
    std::string d = Destination(w);
    std::string a = Value(w);
    // Relies on the assigning operators being numbered from kOpAddTo upwards: they carry one
    // operand after the destination, the others two.
    if (op >= kOpAddTo) return d + " " + o + "= " + a;
    return d + " = " + a + " " + o + " " + Value(w);
  }
  Reject(op < kCommandCount ? "opcode %d at offset %d is not declared" : "byte %d at offset %d is not an instruction", op,
         w.start);
}

// Opcode -> the first command declared with it.
std::map<int, int32_t> CommandsByOpcode() {
  std::map<int, int32_t> commands;
  const NameTable& t = g_compiler.commands;
  // emplace leaves an existing key alone, which is what makes the first declaration win.
  for (int32_t i = 0; i < t.count; ++i) commands.emplace(t.entries[i].value, i);
  return commands;
}

}  // namespace

bool Disassemble(const ScriptSection& s, FILE* out, std::string& problem) {
  std::map<int, int32_t> commands = CommandsByOpcode();
  std::map<int32_t, std::vector<int>> slots;
  for (int i = 0; i < s.entryCount; ++i) slots[s.entries[i]].push_back(i);
  std::fprintf(out, "; %d bytes of code, %d entries\n", s.codeSize, s.entryCount);
  try {
    for (int32_t pc = 0; pc < s.codeSize;) {
      for (int slot : slots[pc]) std::fprintf(out, "@slot%d:\n", slot);
      // Looking up slots[pc] adds an empty list where there was none. Erasing it leaves only the
      // entries whose offset the walk has not reached.
      slots.erase(pc);
      Cursor w{s, pc, pc};
      std::string text = Instruction(w, commands);
      std::fprintf(out, "%05d  %s\n", pc, text.c_str());
      pc = w.pc;
    }
    // An offset still left here fell inside an instruction. Lines already printed stay in the
    // output.
    if (!slots.empty())
      Reject("entry %d (offset %d) is not the start of an instruction", slots.begin()->second[0], slots.begin()->first);
  } catch (const CannotWalk& e) {
    problem = e.why;
    return false;
  }
  return true;
}
