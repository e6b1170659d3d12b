// Map objects (opening, closing and removing doors, gates and other props),
// map phases, the map change and the passers-by.
#include <cstdint>

#include "actors/actors.h"
#include "actors/walkers.h"
#include "common/random.h"
#include "common/variables.h"
#include "input/input.h"
#include "script/command_handlers.h"
#include "script/load_map.h"
#include "script/runtime.h"
#include "script/wait.h"
#include "sound/sound.h"
#include "video/palette.h"

namespace {

constexpr uint8_t kStepFrames = 3;  // a fresh animation step
constexpr int32_t kFarAway = 9999;

// Reads the object number as its one operand; a number without an object changes nothing. Without
// `restartStep` the timer keeps its count.
void SetState(uint8_t state, bool restartStep) {
  MapObject* o = ObjectAt(ReadValueOperand());
  if (!o) return;
  o->state = state;
  if (restartStep) o->timer = kStepFrames;
}

}  // namespace

void OpenObject() { SetState(kObjectOpening, true); }

void CloseObject() { SetState(kObjectClosing, false); }

void CloseObjectAnimated() { SetState(kObjectClosing, true); }

void SetObjectState120() { SetState(kObjectFixed, false); }

void RemoveObject() {
  // The record stays in the table with its state, so the other objects keep their numbers; only
  // its position changes.
  if (MapObject* o = ObjectAt(ReadValueOperand())) o->x = o->y = kFarAway;
}

void SetObjectState() {
  const int32_t n = ReadValueOperand(), state = ReadValueOperand();
  // Only the low byte is kept: 256 is stored as 0.
  if (MapObject* o = ObjectAt(n)) o->state = static_cast<uint8_t>(state);
}

namespace {

constexpr int kLastPhase = 290;         // map 190
constexpr int kLastSectionPhase = 245;  // map 145
constexpr int kSectionSize = 200;

// Goes through SetScriptVariable, which drops numbers outside the variable table instead of ending
// the block.
void SetPhases(int last, int32_t value) {
  for (int v = kVarPhaseBase; v <= last; ++v) SetScriptVariable(v, value);
}

}  // namespace

void SetAllPhases() { SetPhases(kLastPhase, ReadValueOperand()); }

// Sections 2 and 3 both start the phases at 400.
void SetPhaseSection() {
  const int32_t section = ReadValueOperand();
  if (section < 1 || section > 4) return;
  // Section 1 gives 200 and section 4 gives 600.
  const int32_t base = section == 1 ? kSectionSize : section == 4 ? 3 * kSectionSize : 2 * kSectionSize;
  SetPhases(kLastPhase, base);
}

void SetPhaseBase() {
  const int32_t section = ReadValueOperand();
  // ScriptFault does not return, so a bad section leaves the phases untouched.
  if (section < 0 || section > 3) ScriptFault("phase section %d (sections are 0 to 3)", section);
  SetPhases(kLastSectionPhase, section * kSectionSize);
}

void RandomRange() {
  const int32_t low = ReadValueOperand(), high = ReadValueOperand();
  // Equal bounds pass this test and give a span of 1; only reversed ones set the result to 0.
  if (high < low) {
    SetScriptVariable(kVarResult, 0);
    return;
  }
  const int64_t span = static_cast<int64_t>(high) - low + 1;
  const int draw = Random(span > INT32_MAX ? INT32_MAX : static_cast<int>(span));
  // The draw stays below the span, so the sum does not go past `high`.
  SetScriptVariable(kVarResult, static_cast<int32_t>(low + draw));
}

void ChangeMap() {
  // Both operands are read before the mode is checked, so the script carries on at the right place
  // when the change is skipped.
  const int32_t map = ReadValueOperand(), entry = ReadValueOperand();
  // While keys are recorded or played back the map stays as it is.
  if (g_input.recordingMode != kKeyModeLive) return;
  g_sound.ambientLoop = kNoAmbientLoop;
  g_palette.fadeMode = kFadeModePreparing;
  RunWaitFrame();
  FadeToColour(kFadeWhite, kFadeWhite, kFadeWhite, kFadeDelayMs, g_palette.working);
  StopAllSounds();
  LoadMap(map, entry);
  // Must come after LoadMap: RunScript clears the flag when it starts a block, so a block run
  // during the load would wipe it out. Once set, it makes Command end the block that asked for the
  // change.
  g_script.stopFlag = true;
  FlushKeys();
  Actor& hero = PlayerActor();
  hero.moveKind = 0;
  hero.animStarted = 0;
  PollPlayKeys();
}

void RespawnPassers() { spawnPasser(); }
