#pragma once
// The ZS lexer: reads one token at a time from the file being compiled and
// the files it includes. The token's kind, text, table index and number
// stand in g_compiler.lexer.
// Starts reading `length` bytes of text from its beginning, at line 0.
#include <cstdint>
#include <string>
#include <vector>

void StartLexing(const uint8_t* text, int32_t length, const std::string* name);
// Continues in an included text until its end, then where this one stood.
void EnterIncludedText(const uint8_t* text, int32_t length, const std::string* name);

// Reads the next token and returns its kind.
int NextToken();
// The next read returns the last token again.
void PushBack();

// True when the last token is the delimiter c.
bool TokenIsDelimiter(char c);
// Reads the next token and stops the compilation with `error` unless it is
// the delimiter c.
void ExpectDelimiter(char c, int error);
// Where the last token starts.
struct SourcePoint;
SourcePoint TokenPoint();
// True when the next character, past blanks and comments, is '('.
bool NextIsOpenParen();
// Reads the ')' that closes what began at `opened`; without it the error is
// said there, where the statement began, not where the reading stopped.
void ExpectClosing(const SourcePoint& opened, const std::string& what);
// Makes `text` the token that an error names.
void SetTokenText(const char* text);

// Script files as the lexer reads them: CP949 bytes.
// Drops a final end-of-file mark (byte 26) and converts a UTF-8 text (one
// with a byte-order mark, or valid UTF-8 with non-ASCII characters) to CP949.
std::string PrepareSourceText(const std::vector<uint8_t>& bytes);
