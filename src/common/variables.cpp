/*
 * Keeps the script variables in one global array beside a snapshot of the same size. Single reads
 * and writes are range-checked, while taking and restoring the snapshot copy the whole array.
 * Starting a game zeroes the values and then fills in map phases, leaving the snapshot as it was.
 */
#include "common/variables.h"

#include <algorithm>
#include <cstring>

ScriptVariables g_variables;

namespace {

constexpr int kSectionSize = 200;
constexpr int kLastSectionPhase = 245;

bool HasPhase(int map) { return map >= 0 && map < kVariableCount - kVarPhaseBase; }

// Event number 450 gives section 2 and base 400; 800 and above fall back to 0. In game-making
// mode, sections 2, 3 and 4 give 200, 400 and 600.
int SectionBase(const Settings& s) {
  if (s.gameMakingMode) return s.eventSection >= 2 && s.eventSection <= 4 ? (s.eventSection - 1) * kSectionSize : 0;
  int section = s.eventNumber / kSectionSize;
  return section >= 0 && section <= 3 ? section * kSectionSize : 0;
}

}  // namespace

int32_t GetScriptVariable(int n) { return n >= 0 && n < kVariableCount ? g_variables.values[n] : 0; }

void SetScriptVariable(int n, int32_t value) {
  if (n >= 0 && n < kVariableCount) g_variables.values[n] = value;
}

int32_t MapPhase(int map) { return HasPhase(map) ? g_variables.values[kVarPhaseBase + map] : 0; }

void ResetScriptVariables() { g_variables = ScriptVariables{}; }

void ClearScriptVariables() { std::memset(g_variables.values, 0, sizeof g_variables.values); }

// When first exceeds last after clamping, nothing is cleared, but the snapshot is still taken.
void ClearVariablesAndSnapshot(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, kVariableCount - 1);
  for (int n = first; n <= last; ++n) g_variables.values[n] = 0;
  TakeVariableSnapshot();
}

void TakeVariableSnapshot() { std::memcpy(g_variables.snapshot, g_variables.values, sizeof g_variables.snapshot); }

void RestoreVariableSnapshot() { std::memcpy(g_variables.values, g_variables.snapshot, sizeof g_variables.values); }

void StartScriptVariables(const Settings& s) {
  ClearScriptVariables();
  int base = SectionBase(s);
  for (int n = kVarPhaseBase; n <= kLastSectionPhase; ++n) g_variables.values[n] = base;
  // Has to follow the loop, which would otherwise overwrite the start map's phase with the base.
  if (s.gameMakingMode && HasPhase(s.mapNumber)) g_variables.values[kVarPhaseBase + s.mapNumber] = s.eventNumber;
}
