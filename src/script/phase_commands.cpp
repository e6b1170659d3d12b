// The map phases as the story moves on, and random numbers for scripts.
#include <cstdint>

#include "common/random.h"
#include "script/command_handlers.h"
#include "script/variables.h"

namespace {

constexpr int kLastPhase = 290;         // map 190
constexpr int kLastSectionPhase = 245;  // map 145
constexpr int kSectionSize = 200;

// Writes every variable from kVarPhaseBase up to and including `last`.
void SetPhases(int last, int32_t value) {
  for (int v = kVarPhaseBase; v <= last; ++v) SetScriptVariable(v, value);
}

}  // namespace

void SetAllPhases() { SetPhases(kLastPhase, ReadValueOperand()); }

// Sections 2 and 3 both start the phases at 400.
void SetPhaseSection() {
  const int32_t section = ReadValueOperand();
  // The operand is already read here, so an ignored section still leaves the program counter at
  // the next instruction.
  if (section < 1 || section > 4) return;
  const int32_t base = section == 1 ? kSectionSize : section == 4 ? 3 * kSectionSize : 2 * kSectionSize;
  SetPhases(kLastPhase, base);
}

void SetPhaseBase() {
  const int32_t section = ReadValueOperand();
  if (section < 0 || section > 3) ScriptFault("phase section %d (sections are 0 to 3)", section);
  // Section 3 gives 600 and section 0 gives 0; the phases of maps 146 to 190 keep their values.
  SetPhases(kLastSectionPhase, section * kSectionSize);
}

void RandomRange() {
  const int32_t low = ReadValueOperand(), high = ReadValueOperand();
  if (high < low) {
    SetScriptVariable(kVarResult, 0);
    return;
  }
  // Both bounds can be drawn, hence the + 1. The full int32 range spans 4294967296 values, which
  // needs 64 bits.
  const int64_t span = static_cast<int64_t>(high) - low + 1;
  // A wider span is cut to INT32_MAX, so the values furthest above `low` do not come up.
  const int draw = Random(span > INT32_MAX ? INT32_MAX : static_cast<int>(span));
  SetScriptVariable(kVarResult, static_cast<int32_t>(low + draw));
}
