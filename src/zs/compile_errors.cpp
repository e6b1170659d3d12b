/*
 * Turns a failure anywhere in the compilation into one record in g_compiler.error and ends the
 * compilation by throwing. CompileFail works out the position from the lexer's current frame and
 * passes it to CompileFailAt, which also stores the token and a note. The note either suggests a
 * declared name close to an unknown one, or says what was expected and what was found. All of it
 * is read from the shared lexer state, so the failing token must still be the current one when an
 * error is raised.
 */
#include "zs/compile_errors.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "common/korean.h"
#include "zs/compiler_state.h"
#include "zs/lexer.h"

namespace {

// Indexed by error number, so the order must match CompileErrorNumber and new texts go at the end.
// The limits quoted here are plain text and do not follow constants such as kSourceCapacity.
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

// The limit counts bytes before the conversion to UTF-8: a token of 75 bytes shows its first 60
// and then three dots.
std::string ShownToken(const std::string& cp949) {
  return Cp949ToUtf8(cp949.size() > kShownToken ? cp949.substr(0, kShownToken) + "..." : cp949);
}

const char* CompileErrorMessage(int number) {
  return number >= 0 && number < kMessageCount ? kMessages[number] : "";
}

namespace {

// What each error stands for, when the place that finds it says no more.
const char* DefaultExpectation(int number) {
  switch (number) {
    case kErrSyntax: return "a statement: a command call, an assignment, a keyword, a label or '}'";
    case kErrBraces: return "a '}' for every '{'";
    case kErrTooFewParameters: return "',' and the next parameter";
    case kErrInvalidParameter: return "a variable or a number";
    case kErrInvalidLabel: return "a name right after ':'";
    case kErrLongLabel: return "a label name of at most 20 bytes";
    case kErrLabelNotFound: return "a label defined in this script";
    case kErrLvalue: return "a variable";
    case kErrIfElse: return "'else' right after the '}' of an 'if', and balanced braces before 'end'";
    case kErrFunctionEnd: return "'end' closing each @block, and no @block inside another";
    case kErrNameExists: return "a name not used before";
    case kErrFunctionNotFound: return "an @block defined in this script";
    case kErrTooBig: return "a smaller number";
    case kErrSwitch: return "'switch', its 'case's and 'endswitch' in order";
    case kErrVariableNotFound: return "a declared variable";
    case kErrFileNotFound: return "a file that exists";
    // Meant for the limit errors, such as too many names or a source that is too long, where the
    // note reads "expected less, found ...".
    default: return "less";
  }
}


// The last token as a reader would name it.
std::string FoundToken() {
  const LexerState& l = g_compiler.lexer;
  const std::string text = ShownToken(std::string(l.text, l.length));
  switch (l.kind) {
    case kTokEnd: return "the end of the file";
    case kTokVariable: return "the variable '" + text + "'";
    case kTokNumber: return "the number " + text;
    case kTokCommand: return "the command '" + text + "'";
    case kTokString: return l.quoted ? "the text \"" + text + "\"" : "the name '" + text + "'";
    case kTokLabel: return "the label '" + text + "'";
    case kTokKeyword: return "the keyword '" + text + "'";
    case kTokBlock: return "the block '@" + text + "'";
    default: return "'" + text + "'";
  }
}

// Counts the single-letter insertions, deletions and replacements that turn one name into the
// other, ignoring case: "mov" and "MOVE" are 1 apart. One row of the usual table is enough,
// because `diagonal` saves the value from the previous row before it is overwritten.
int EditDistance(const std::string& a, const std::string& b) {
  std::vector<int> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j) {
      const int up = row[j];
      // The casts matter: std::tolower is undefined for negative values, which bytes above 127 can
      // be in a plain char.
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

// The declared name nearest to `name`, or "" when none is near enough to
// be what was meant.
std::string Nearest(const NameTable& table, const std::string& name) {
  std::string best;
  // The limit grows with the name and is exclusive: for 6 letters it is 5, so a distance of 4
  // still counts. On a tie the entry added first wins.
  int bestDistance = static_cast<int>(name.size()) / 2 + 2;
  for (int32_t k = 0; k < table.count; ++k) {
    const int d = EditDistance(name, table.entries[k].name);
    if (d < bestDistance) bestDistance = d, best = table.entries[k].name;
  }
  return best;
}

// An unquoted name that no table knows, where a command or a value belongs.
bool UnknownName() {
  const LexerState& l = g_compiler.lexer;
  return l.kind == kTokString && !l.quoted && l.length > 0 && std::isalpha(static_cast<unsigned char>(l.text[0]));
}

std::string UnknownNameNote() {
  const LexerState& l = g_compiler.lexer;
  const std::string name(l.text, l.length);
  // An open parenthesis after the name marks it as a command, which decides both the wording and
  // the table searched for a suggestion.
  const bool command = NextIsOpenParen();
  const std::string nearest = Nearest(command ? g_compiler.commands : g_compiler.variables, name);
  std::string note = std::string(command ? "unknown command '" : "unknown variable '") + name + "'";
  if (!nearest.empty()) note += "; did you mean '" + nearest + "'?";
  return note;
}

}  // namespace

void CompileFail(int number, const std::string& expected) {
  CompilerState& c = g_compiler;
  const SourceFrame& f = c.lexer.frames[c.lexer.depth];
  SourcePoint at{f.name ? *f.name : c.sourcePath, f.line, 1};
  const SourcePoint token = TokenPoint();
  // The token may have started on an earlier line or in another file than the lexer is in now. Its
  // column is used only when both agree; otherwise column 1 stands.
  if (c.lexer.tokenDepth == c.lexer.depth && token.line == f.line) at.column = token.column;
  CompileFailAt(number, at, expected);
}

void CompileFailAt(int number, const SourcePoint& at, const std::string& expected) {
  CompilerState& c = g_compiler;
  c.error.number = number;
  c.error.line = at.line;
  c.error.column = at.column;
  c.error.file = at.file;
  c.error.token.assign(c.lexer.text, c.lexer.length);
  // The note has its own position, that of the current token, since `at` may be the start of the
  // statement.
  c.error.noteAt = TokenPoint();
  // An unknown name takes precedence over the caller's `expected` text. A name that already exists
  // is excluded, because calling it unknown would be false.
  if (UnknownName() && number != kErrNameExists)
    c.error.note = UnknownNameNote();
  else
    c.error.note = "expected " + (expected.empty() ? std::string(DefaultExpectation(number)) : expected) + ", found " +
                   FoundToken();
  // The record must be complete by now: CompileStop carries nothing, and the catching code finds
  // the details only in g_compiler.error.
  throw CompileStop{};
}
