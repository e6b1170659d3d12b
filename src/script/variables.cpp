/*
 * Holds the rules for reading, writing and resetting the script variables, among them the map
 * phases that start at kVarPhaseBase. The snapshot is a full copy, taken by
 * ClearVariablesAndSnapshot and put back by RestoreVariableSnapshot.
 */
#include "script/variables.h"

#include <algorithm>
#include <cstring>

#include "script/runtime.h"

namespace {

constexpr int kSectionSize = 200;
constexpr int kLastSectionPhase = 245;

bool HasPhase(int map) { return map >= 0 && map < kVariableCount - kVarPhaseBase; }

int SectionBase(const Settings& s) {
  // In this mode sections 2, 3 and 4 give 200, 400 and 600, and others give 0.
  if (s.gameMakingMode) return s.eventSection >= 2 && s.eventSection <= 4 ? (s.eventSection - 1) * kSectionSize : 0;
  // Event 450 is in section 2 and gives 400; event 850 would be section 4 and falls back to 0.
  int section = s.eventNumber / kSectionSize;
  return section >= 0 && section <= 3 ? section * kSectionSize : 0;
}

}  // namespace

int32_t GetScriptVariable(int n) { return n >= 0 && n < kVariableCount ? g_script.variables[n] : 0; }

void SetScriptVariable(int n, int32_t value) {
  if (n >= 0 && n < kVariableCount) g_script.variables[n] = value;
}

int32_t MapPhase(int map) { return HasPhase(map) ? g_script.variables[kVarPhaseBase + map] : 0; }

void ClearScriptVariables() { std::memset(g_script.variables, 0, sizeof g_script.variables); }

void ClearVariablesAndSnapshot(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, kVariableCount - 1);
  for (int n = first; n <= last; ++n) g_script.variables[n] = 0;
  // Copies all variables, not just the cleared range, and does so even when the range is empty.
  std::memcpy(g_script.snapshot, g_script.variables, sizeof g_script.snapshot);
}

void RestoreVariableSnapshot() { std::memcpy(g_script.variables, g_script.snapshot, sizeof g_script.variables); }

void StartScriptVariables(const Settings& s) {
  ClearScriptVariables();
  int base = SectionBase(s);
  for (int n = kVarPhaseBase; n <= kLastSectionPhase; ++n) g_script.variables[n] = base;
  // Must follow the loop, which would overwrite this map's phase with the section base.
  if (s.gameMakingMode && HasPhase(s.mapNumber)) g_script.variables[kVarPhaseBase + s.mapNumber] = s.eventNumber;
}
