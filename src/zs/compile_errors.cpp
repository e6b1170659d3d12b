#include "zs/compile_errors.h"

#include "common/korean.h"
#include "zs/compiler_state.h"

namespace {

const char* const kMessages[] = {
    "Compile completed.",
    "Systax error",
    "Unbalanced ()",
    "Unbalanced {}",
    "Too few patameter",
    "Mismatch patameter",
    "Invalid patameter",
    "Invalid Label",
    "Too long label name",
    "Label name is not found",
    "Lvalue required",
    "Stack overflow",
    "Mismatch if - else",
    "Mismatch function - end",
    "Name already exist",
    "Function name not found",
    "Symbol not found",
    "Data file (zs.dat) open error",
    "Numeric is too big",
    "file create error",
    "Not found variable",
    "Mismatch Switch - endswitch",
    "Variable not found",
    "File not found",
    "Source is too long (100000 bytes at most)",
    "Code is too long (50000 bytes at most)",
    "Too many names (10000 in a table at most)",
    "Too many switches (50 at most)",
    "Too many cases (50 in a switch at most)",
    "Too long token",
    "Too many blocks (100 at most)",
    "Includes nested too deep",
    "Too many included files",
};
constexpr int kMessageCount = sizeof kMessages / sizeof kMessages[0];

// Long texts are cut so that a message stays on one screen line.
constexpr size_t kShownToken = 60;

}  // namespace

const char* CompileErrorMessage(int number) {
  return number >= 0 && number < kMessageCount ? kMessages[number] : "";
}

void CompileFail(int number) {
  CompilerState& c = g_compiler;
  const SourceFrame& f = c.lexer.frames[c.lexer.depth];
  c.error.number = number;
  c.error.line = f.line;
  c.error.file = f.name ? *f.name : c.sourcePath;
  c.error.token.assign(c.lexer.text, c.lexer.length);
  throw CompileStop{};
}

std::string DescribeCompileError() {
  const CompileErrorRecord& e = g_compiler.error;
  std::string token = e.token.size() > kShownToken ? e.token.substr(0, kShownToken) + "..." : e.token;
  return e.file + ":" + std::to_string(e.line + 1) + ": error " + std::to_string(e.number) + ": " +
         CompileErrorMessage(e.number) + " (near '" + Cp949ToUtf8(token) + "')";
}
