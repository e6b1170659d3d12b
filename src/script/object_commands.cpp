// Map objects: opening, closing and removing doors, gates and other props.
#include "script/command_handlers.h"

namespace {

constexpr uint8_t kStepFrames = 3;  // a fresh animation step
constexpr int32_t kFarAway = 9999;

// Reads the object number itself, so the handlers pass only the state. A number without an object
// still consumes its operand.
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
  // The object keeps its slot and state, so the numbers of the others do not shift.
  if (MapObject* o = ObjectAt(ReadValueOperand())) o->x = o->y = kFarAway;
}

void SetObjectState() {
  // Both operands are read before the lookup, which keeps pc right when the object does not exist.
  const int32_t n = ReadValueOperand(), state = ReadValueOperand();
  if (MapObject* o = ObjectAt(n)) o->state = static_cast<uint8_t>(state);
}
