#pragma once
// Everything one compilation works on: the source and code buffers, the
// name tables with their lookups, the lexer, the switch records and the
// block stack.
#include <cstdint>
#include <string>
#include <vector>

#include "zs/image.h"

constexpr int kSourceCapacity = 100000;  // bytes of source, included files counted
constexpr int kCodeCapacity = 50000;
constexpr int kTableCapacity = 10000;
constexpr int kNameSize = 264;  // names of up to 263 bytes
constexpr int kKindsSize = 32;  // parameter kinds of up to 31 letters
constexpr int kTokenSize = 10000;
constexpr int kMaxLabelLength = 20;
constexpr int kMaxSwitches = 50;
constexpr int kMaxCases = 50;
constexpr int kBlockStackCapacity = 10000;
constexpr int kIncludeDepth = 8;
constexpr int kMaxIncludes = 64;
constexpr int kMaxDeclaredVariable = 30000;

constexpr int kIndexSize = 16384;  // hash slots of a name table

struct NameEntry {
  char name[kNameSize];
  int32_t value;
};

// Entries in the order they were added, with a hash index for lookups; a
// lookup finds the first entry of a name.
struct NameTable {
  NameEntry entries[kTableCapacity];
  int32_t count;
  int32_t index[kIndexSize];  // entry + 1, 0 when free
};

enum TokenKind {
  kTokEnd = 0,
  kTokDelimiter = 1,
  kTokVariable = 2,
  kTokNumber = 3,
  kTokCommand = 4,
  kTokString = 5,
  kTokLabel = 6,
  kTokKeyword = 7,
  kTokBlock = 8,
};

// Lexing position in one file of the source.
struct SourceFrame {
  const uint8_t* text;
  int32_t pos;
  int32_t end;
  int32_t line;  // line feeds passed, from 0
  const std::string* name;
};

struct LexerState {
  SourceFrame frames[kIncludeDepth + 1];
  int32_t depth;  // 0 is the file being compiled, above it included files
  char text[kTokenSize];
  int32_t length;
  int32_t kind;
  int32_t index;   // table entry (keyword code for keywords), -1 for none
  int32_t number;  // value of a number token
  bool pending;    // pushed back: the next read returns this token again
  bool quoted;     // a string token written in double quotes
  // Where the token starts: file depth, byte offset and line.
  int32_t tokenDepth;
  int32_t tokenStart;
  int32_t tokenLine;
};

// A place in a source file, for messages: line from 0, column from 1.
struct SourcePoint {
  std::string file;
  int32_t line = 0;
  int32_t column = 1;
};

// A file included by the source, stored after it in the source buffer.
struct IncludedFile {
  std::string path;
  int32_t start;
  int32_t length;
};

struct SwitchRecord {
  int32_t caseCount;  // counted by the pre-pass
  int32_t runningCase;
  uint8_t hasDefault;
  int32_t caseSlots[kMaxCases];  // code position of each case's tag byte in the header
};

enum BlockKind { kBlockIf = 0, kBlockElse = 1 };

struct BlockRecord {
  int32_t target;  // code position of the pending 4-byte jump target
  int32_t level;
  int32_t kind;
};

struct CompileErrorRecord {
  int32_t number;
  int32_t line;  // from 0
  int32_t column;  // from 1
  std::string file;
  std::string token;
  // What was expected and what was found, said where it was found.
  std::string note;
  SourcePoint noteAt;
};

struct CompileWarning {
  SourcePoint at;
  std::string text;
};

struct CompilerState {
  uint8_t* source = nullptr;  // kSourceCapacity + 1 bytes
  int32_t sourceLength = 0;
  uint8_t* code = nullptr;  // kCodeCapacity bytes
  int32_t codeSize = 0;

  NameTable variables;
  NameTable commands;  // value: opcode
  char commandKinds[kTableCapacity][kKindsSize];
  NameTable labels;
  NameTable blocks;
  NameTable jumps;  // value: position of the target field
  NameTable calls;
  int32_t userLabelCount = 0;
  int32_t labelsMet = 0;
  int32_t blocksMet = 0;

  SwitchRecord switches[kMaxSwitches + 1];  // numbered from 1
  int32_t switchCount = 0;
  int32_t currentSwitch = 0;
  bool switchOpen = false;

  BlockRecord blockStack[kBlockStackCapacity];
  int32_t blockDepth = 0;
  int32_t level = 0;
  BlockRecord lastClosed;
  bool hasLastClosed = false;

  int32_t entries[kMaxEntries];
  int32_t entryCount = 0;

  LexerState lexer;
  std::string declPath;
  std::string declText;
  std::string sourcePath;
  IncludedFile includes[kMaxIncludes];
  int32_t includeCount = 0;
  int32_t includesMet = 0;

  CompileErrorRecord error;
  std::vector<CompileWarning> warnings;
};
extern CompilerState g_compiler;

// The buffers live from start-up to shutdown.
void AllocCompilerBuffers();
void FreeCompilerBuffers();
// Empties every table and counter before a compilation.
void ResetCompiler();

// Lookups and additions in the compiler's name tables.
// The first entry of that name, or -1.
int32_t FindName(const NameTable& table, const char* name);
// Appends an entry and returns its number. A full table or a name longer
// than a table holds stops the compilation.
int32_t AddName(NameTable& table, const char* name, int32_t value);
