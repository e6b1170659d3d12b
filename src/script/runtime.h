#pragma once
// The script runtime: the current image, the interpreter's registers, the
// script variables with their snapshot, and the command table.
#include <cstdint>

#include "common/paths.h"
#include "script/image.h"
#include "zs/opcodes.h"

constexpr int kReturnDepth = 11;
// A run may execute this many instructions in a row without a frame shown.
constexpr int32_t kStepsWithoutFrame = 10000000;  // a few tenths of a second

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
  // Instructions run with no frame shown before a block counts as endless
  // (the fuzzer, whose runs must end within a second, asks for fewer).
  int32_t stepsWithoutFrame = kStepsWithoutFrame;
  int32_t steps = 0;  // of the running block since the last frame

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

// Running script blocks by entry slot.
// Runs the block of entry slot `slot` until its end, a command that quits,
// changes the game state to the logo or sets the StopFlag, or a fault.
// Slot 0 runs only while the StopFlag is set; a slot at or beyond the entry
// count runs nothing. `stepsWithoutFrame` instructions with no frame shown
// between them are a fault (an endless loop).
void RunScript(int slot);
// A command whose work is worth many instructions (a whole picture built)
// counts as that many towards the endless-block guard.
void ChargeScriptSteps(int32_t steps);
