#pragma once
// Compile error numbers and messages. An error stops the compilation at the
// lexer's position; the caller shows it (a box in the game, stderr in zsc).
#include <cstdint>
#include <string>

enum CompileErrorNumber {
  kErrSyntax = 1,
  kErrBraces = 3,
  kErrTooFewParameters = 4,
  kErrInvalidParameter = 6,
  kErrInvalidLabel = 7,
  kErrLongLabel = 8,
  kErrLabelNotFound = 9,
  kErrLvalue = 10,
  kErrStackOverflow = 11,
  kErrIfElse = 12,
  kErrFunctionEnd = 13,
  kErrNameExists = 14,
  kErrFunctionNotFound = 15,
  kErrTooBig = 18,
  kErrSwitch = 21,
  kErrVariableNotFound = 22,
  kErrFileNotFound = 23,
  // Limits of the compiler's buffers and tables.
  kErrSourceTooLong = 24,
  kErrCodeTooLong = 25,
  kErrTooManyNames = 26,
  kErrTooManySwitches = 27,
  kErrTooManyCases = 28,
  kErrTokenTooLong = 29,
  kErrTooManyBlocks = 30,
  kErrIncludeDepth = 31,
  kErrTooManyIncludes = 32,
};

// The message of an error number ("" for numbers without one).
const char* CompileErrorMessage(int number);

// A token for a message: in UTF-8, long ones cut short.
std::string ShownToken(const std::string& cp949);

// Thrown by CompileFail; caught where the compilation started.
struct CompileStop {};

struct SourcePoint;

// Records the error with the current file, line and token, and stops. The
// note says what was `expected` there (by default what the error number
// stands for) and what was found.
[[noreturn]] void CompileFail(int number, const std::string& expected = {});
// The same, said at `at`: where the statement that went wrong started.
[[noreturn]] void CompileFailAt(int number, const SourcePoint& at, const std::string& expected);

// Two lines for the last error, lines and columns from 1, texts in UTF-8:
//   FILE:LINE:COL: error N: MESSAGE (near 'TOKEN')
//   FILE:LINE:COL: note: expected ..., found ...
std::string DescribeCompileError();
