#pragma once
// The 900 script variables, shared by every script and kept with the game: 0 money,
// 1 battle status, 2 the result of the last command that returns one,
// 100 + m the phase of map m, 301..399 the current map's scratch values.
#include <cstdint>

#include "common/settings.h"

constexpr int kVariableCount = 900;
constexpr int kVarMoney = 0;
constexpr int kVarBattleStatus = 1;
constexpr int kVarResult = 2;
constexpr int kVarPhaseBase = 100;

struct ScriptVariables {
  int32_t values[kVariableCount] = {};
  // What the game maker's script reload goes back to: the values as the
  // current map was entered.
  int32_t snapshot[kVariableCount] = {};
};
extern ScriptVariables g_variables;

// All 0, the snapshot too.
void ResetScriptVariables();

// Reads 0 and ignores writes outside 0..899.
int32_t GetScriptVariable(int n);
void SetScriptVariable(int n, int32_t value);
void ClearScriptVariables();
// The phase of map m (variable 100 + m); 0 for a map without one.
int32_t MapPhase(int map);

// Clears first..last (clamped to 0..899), then copies every variable into
// the snapshot.
void ClearVariablesAndSnapshot(int first, int last);
// Copies every variable into the snapshot.
void TakeVariableSnapshot();
// Copies the snapshot back over the variables.
void RestoreVariableSnapshot();

// The variables at game start: all 0, the phases of maps 0..145 at the base
// of the event section the settings choose (in game-making mode also the
// start map's phase set to the event number).
void StartScriptVariables(const Settings& settings);
