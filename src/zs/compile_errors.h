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

// Thrown by CompileFail; caught where the compilation started.
struct CompileStop {};

// Records the error with the current file, line and token, and stops.
[[noreturn]] void CompileFail(int number);

// "FILE:LINE: error N: MESSAGE (near 'TOKEN')" with a 1-based line and the
// token in UTF-8, for the last error.
std::string DescribeCompileError();
