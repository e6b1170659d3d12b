#pragma once
// The script runtime: the current image, the interpreter's registers, the
// script variables with their snapshot, and the command table.
#include <cstdint>

#include "common/paths.h"
#include "script/image.h"
#include "script/opcodes.h"

constexpr int kVariableCount = 900;
constexpr int kReturnDepth = 11;

// A command handler reads its own operands from the program counter.
using ScriptCommand = void (*)();

struct ScriptState {
  // The image (owned code block).
  uint8_t* code = nullptr;
  int32_t codeSize = 0;
  int32_t entries[kMaxEntries] = {};
  int32_t entryCount = 0;

  int32_t pc = 0;
  int32_t instructionStart = 0;  // where the instruction being run began
  int32_t currentSlot = 0;
  int32_t returnStack[kReturnDepth] = {};
  int32_t depth = 0;
  bool stopFlag = false;

  int32_t variables[kVariableCount] = {};
  int32_t snapshot[kVariableCount] = {};

  ScriptCommand commands[kCommandCount] = {};
  // Name of the script file last loaded by LoadScriptFile ("Bn%03d%03d.z").
  char currentScriptName[kPathSize] = {};
};
extern ScriptState g_script;

// Start-up: the compiler's buffers and an empty image.
void InitScriptRuntime();
// Shutdown: frees the image and the compiler's buffers; safe to repeat.
void ReleaseScriptRuntime();
// Frees everything and returns to the state of program start (tests).
void ResetScriptRuntime();
