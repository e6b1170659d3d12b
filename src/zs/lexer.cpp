/*
 * Cuts source text into tokens and holds the current one in g_compiler.lexer with its kind, text,
 * table index and position. StartLexing sets the bottom of a stack of texts, EnterIncludedText
 * pushes one on top, and ReadToken pops finished ones so that the including text carries on.
 * Callers advance with NextToken and can hand one token back. Words are looked up in the
 * compiler's tables as they are read, so a word's kind depends on what has been declared by then.
 * PrepareSourceText converts file bytes before any of this.
 */
#include "zs/lexer.h"

#include <cstring>

#include "common/korean.h"
#include "zs/compile_errors.h"
#include "zs/compiler_state.h"
#include "zs/opcodes.h"

namespace {

LexerState& L() { return g_compiler.lexer; }

struct Keyword {
  const char* name;
  int code;
};
constexpr Keyword kKeywords[] = {
    {"goto", kKeyGoto},       {"if", kKeyIf},           {"call", kKeyCall},       {"end", kKeyEnd},
    {"else", kKeyElse},       {"switch", kKeySwitch},   {"case", kKeyCase},       {"endswitch", kKeyEndSwitch},
    {"default", kKeyDefault}, {"break", kKeyBreak},     {"include", kKeyInclude},
};

constexpr const char* kDelimiters = " ';,+-*/%#=<>(){}[]:!@\t&|";

// The test for zero is needed because strchr would find the list's own terminating zero.
bool IsDelimiter(uint8_t c) { return c && std::strchr(kDelimiters, c); }

bool AtEnd(const SourceFrame& f) { return f.pos >= f.end; }

// A name runs up to a delimiter, a line break or the end of its file.
bool EndsName(const SourceFrame& f) {
  if (AtEnd(f)) return true;
  uint8_t c = f.text[f.pos];
  return IsDelimiter(c) || c == '\r' || c == '\n';
}

void SetText(const uint8_t* p, int32_t n) {
  LexerState& l = L();
  // The closing zero needs a place too, so a length of kTokenSize is already too long. The cut
  // text is stored before the failure, so the token text holds its beginning.
  bool tooLong = n >= kTokenSize;
  l.length = tooLong ? kTokenSize - 1 : n;
  // An empty token may come with a null pointer, which memcpy must not get.
  if (l.length) std::memcpy(l.text, p, l.length);
  l.text[l.length] = 0;
  if (tooLong) CompileFail(kErrTokenTooLong);
}

// Skips blanks, line breaks and comments; each line feed is a new line.
void SkipBlanks(SourceFrame& f) {
  while (!AtEnd(f)) {
    uint8_t c = f.text[f.pos];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++f.pos;
    } else if (c == '\n') {
      ++f.pos;
      ++f.line;
    } else if (c == ';') {
      while (!AtEnd(f) && f.text[f.pos] != '\n') ++f.pos;
    } else {
      return;
    }
  }
}

void ReadName(SourceFrame& f) {
  int32_t start = f.pos;
  while (!EndsName(f)) ++f.pos;
  SetText(f.text + start, f.pos - start);
}

// After ':' or '@' a name must follow at once.
void ReadMarkedName(SourceFrame& f) {
  ++f.pos;
  if (EndsName(f)) {
    // No name follows, so the mark itself becomes the token text.
    SetText(f.text + f.pos - 1, 1);
    CompileFail(kErrInvalidLabel);
  }
  ReadName(f);
}

int ReadString(SourceFrame& f) {
  L().quoted = true;
  int32_t start = ++f.pos;
  while (!AtEnd(f) && f.text[f.pos] != '"') {
    // A string cannot run over a line break; it then fails below for want of its closing quote,
    // with the text so far as the token.
    if (f.text[f.pos] == '\r' || f.text[f.pos] == '\n') break;
    ++f.pos;
  }
  SetText(f.text + start, f.pos - start);
  if (AtEnd(f) || f.text[f.pos] != '"') CompileFail(kErrSyntax);
  ++f.pos;
  return kTokString;
}

int ReadNumber(SourceFrame& f) {
  int32_t start = f.pos;
  int64_t value = 0;
  while (!AtEnd(f) && f.text[f.pos] >= '0' && f.text[f.pos] <= '9') {
    // Growth stops once the value passes INT32_MAX, so 64 bits suffice for any number of digits.
    // The remaining digits are still consumed, so 99999999999 is one token that fails as too big.
    if (value <= INT32_MAX) value = value * 10 + (f.text[f.pos] - '0');
    ++f.pos;
  }
  SetText(f.text + start, f.pos - start);
  if (value > INT32_MAX) CompileFail(kErrTooBig);
  L().number = static_cast<int32_t>(value);
  return kTokNumber;
}

// A word: keyword, variable, label, command, or a text no table knows.
int ClassifyName() {
  LexerState& l = L();
  // The order of these lookups decides which meaning wins: a word that is both a variable and a
  // label is read as the variable.
  for (const Keyword& k : kKeywords) {
    if (std::strcmp(l.text, k.name) == 0) {
      l.index = k.code;
      return kTokKeyword;
    }
  }
  if ((l.index = FindName(g_compiler.variables, l.text)) >= 0) return kTokVariable;
  if ((l.index = FindName(g_compiler.labels, l.text)) >= 0) return kTokLabel;
  if ((l.index = FindName(g_compiler.commands, l.text)) >= 0) return kTokCommand;
  return kTokString;
}

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

int ReadToken() {
  LexerState& l = L();
  SourceFrame* f = &l.frames[l.depth];
  // Several included texts can end at the same place, hence a loop. The bottom text is not popped,
  // so reading past its end keeps giving kTokEnd.
  for (;;) {
    SkipBlanks(*f);
    if (!AtEnd(*f) || l.depth == 0) break;
    f = &l.frames[--l.depth];
  }
  l.index = -1;
  l.quoted = false;
  // The depth is kept with the position because both must refer to the same text when TokenPoint
  // looks back.
  l.tokenDepth = l.depth;
  l.tokenStart = f->pos;
  l.tokenLine = f->line;
  if (AtEnd(*f)) {
    SetText(nullptr, 0);
    return kTokEnd;
  }
  uint8_t c = f->text[f->pos];
  if (c == ':') {
    ReadMarkedName(*f);
    return kTokLabel;
  }
  if (c == '@') {
    ReadMarkedName(*f);
    // Gives -1 for a block not yet in the table; the token is valid either way, and the caller
    // decides.
    l.index = FindName(g_compiler.blocks, l.text);
    return kTokBlock;
  }
  if (IsDelimiter(c)) {
    SetText(f->text + f->pos++, 1);
    return kTokDelimiter;
  }
  if (c == '"') return ReadString(*f);
  if (c >= '0' && c <= '9') return ReadNumber(*f);
  if (IsLetter(c)) {
    ReadName(*f);
    return ClassifyName();
  }
  // No token starts with this byte, such as a dot, an underscore or a Hangul byte outside quotes.
  SetText(f->text + f->pos, 1);
  CompileFail(kErrSyntax);
}

}  // namespace

void StartLexing(const uint8_t* text, int32_t length, const std::string* name) {
  LexerState& l = L();
  l.depth = 0;
  // Only pointers are kept, so the text and the name must outlive the lexing.
  l.frames[0] = SourceFrame{text, 0, length, 0, name};
  // Drops a token handed back in an earlier text, which would otherwise come out first here.
  l.pending = false;
  l.tokenDepth = l.tokenStart = l.tokenLine = 0;
  SetText(nullptr, 0);
}

void EnterIncludedText(const uint8_t* text, int32_t length, const std::string* name) {
  LexerState& l = L();
  if (l.depth >= kIncludeDepth) CompileFail(kErrIncludeDepth);
  l.frames[++l.depth] = SourceFrame{text, 0, length, 0, name};
}

int NextToken() {
  LexerState& l = L();
  if (l.pending) {
    // The handed-back token's fields are still in place, since nothing has been read since. There
    // is room for one such token only.
    l.pending = false;
    return l.kind;
  }
  return l.kind = ReadToken();
}

void PushBack() { L().pending = true; }

bool TokenIsDelimiter(char c) { return L().kind == kTokDelimiter && L().text[0] == c; }

void ExpectDelimiter(char c, int error) {
  NextToken();
  if (!TokenIsDelimiter(c)) CompileFail(error, std::string("'") + c + "'");
}

void ExpectClosing(const SourcePoint& opened, const std::string& what) {
  NextToken();
  // The error is placed where the construct opened, not at the token found instead.
  if (!TokenIsDelimiter(')')) CompileFailAt(kErrSyntax, opened, "')' to close " + what);
}

// Finds the last token's line start by walking back to the previous line feed, then counts
// forward. A token behind one Hangul syllable and a space starts 3 bytes into its line and gets
// column 3, not 4.
SourcePoint TokenPoint() {
  const LexerState& l = L();
  const SourceFrame& f = l.frames[l.tokenDepth];
  SourcePoint point{f.name ? *f.name : g_compiler.sourcePath, l.tokenLine, 1};
  int32_t lineStart = l.tokenStart;
  while (lineStart > 0 && f.text[lineStart - 1] != '\n') --lineStart;
  // Columns count characters: a two-byte Hangul syllable is one.
  for (int32_t i = lineStart; i < l.tokenStart; i += f.text[i] >= 0x80 ? 2 : 1) ++point.column;
  return point;
}

bool NextIsOpenParen() {
  LexerState& l = L();
  // With a token handed back, the text ahead is not what NextToken would return, so the answer is
  // no.
  if (l.pending) return false;
  // Works on a copy of the frame, so skipping blanks moves neither the real position nor the line
  // count.
  SourceFrame f = l.frames[l.depth];
  SkipBlanks(f);
  return !AtEnd(f) && f.text[f.pos] == '(';
}

void SetTokenText(const char* text) { SetText(reinterpret_cast<const uint8_t*>(text), std::strlen(text)); }

namespace {

// Valid UTF-8 with at least one character outside ASCII.
bool IsUtf8Text(const std::string& s) {
  bool wide = false;
  for (size_t i = 0; i < s.size();) {
    uint8_t c = static_cast<uint8_t>(s[i]);
    // The lead byte tells how many bytes follow; -1 marks one that cannot start a character.
    int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // Lead bytes 0xC0 and 0xC1 would only encode ASCII in two bytes, so they are refused. The last
    // test catches a character cut off at the end: needing 2 more bytes with 2 left in all fails.
    if (more < 0 || (more == 1 && c < 0xC2) || s.size() - i <= static_cast<size_t>(more)) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) return false;
    wide |= more > 0;
    i += more + 1;
  }
  // Plain ASCII gives false, as it reads the same in both encodings and needs no conversion.
  return wide;
}

}  // namespace

std::string PrepareSourceText(const std::vector<uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  // A byte order mark settles the encoding; without it the content decides, and bytes that are not
  // valid UTF-8 are kept as they are.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
    text = Utf8ToCp949(text.substr(3));
  else if (IsUtf8Text(text))
    text = Utf8ToCp949(text);
  // A byte 26 starts no token, so left alone after the last line it would end in a syntax error.
  if (!text.empty() && text.back() == 26) text.pop_back();
  return text;
}
