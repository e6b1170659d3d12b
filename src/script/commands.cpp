// The command table in opcode order (the comment at the end of a line is
// the opcode of its first entry). Opcodes without a command take no
// operands and do nothing.
#include "script/commands.h"

#include "actors/actors.h"
#include "actors/animation.h"
#include "script/command_handlers.h"
#include "script/runtime.h"

namespace {

// Opcodes without a command still get a callable function; its loop runs zero times.
constexpr auto None = ReadValuesOnly<0>;
// The operand must be read even though it is dropped, or the script would take it for the next
// opcode.
constexpr auto OneValue = ReadValuesOnly<1>;

// Commands that nothing in the game depends on.
constexpr auto Nop = OneValue, SetArea = ReadValuesOnly<4>, ResetArea = None, MarkArea = None;

// An entry's position is its opcode, so inserting or dropping one shifts every command after it;
// None holds the place of an unused opcode. The row marked 11 has four entries, 11 to 14, so the
// next starts at 15. A handler may serve two opcodes, as Choose2 does at 48 and 58.
constexpr ScriptCommand kCommands[kCommandCount] = {
    Talk, ChangeMap, Wait, PlaceActor, CameraFollow, WalkTo, BattleStart, BattleEnd,     // 0
    PlayAnimation, TurnTo, PlayAnimationFacing,                                          // 8
    StepCommand<5, false>, StepCommand<3, false>, StepCommand<7, false>, StepCommand<1, false>,  // 11
    RemoveActor, OpenObject, HideActor, ShowActor, Act<1>, Act<2>, Act<3>, Act<4>,       // 15
    None, None, None, None, StopActor, FaceActor, None, None,                            // 23
    TalkFollow, StandActor, Wander, PlayTune, StopSound,                                 // 31
    StepCommand<4, false>, StepCommand<6, false>, StepCommand<2, false>, StepCommand<0, false>,  // 36
    StepCommand<5, true>, StepCommand<1, true>, StepCommand<3, true>, StepCommand<7, true>,      // 40
    StepCommand<4, true>, StepCommand<6, true>, StepCommand<2, true>, StepCommand<0, true>,      // 44
    Choose2, None, PlaySound, PanBetween, Roam, Ending, SetAllPhases, HaltActor,         // 48
    FadeOut, FadeIn, Choose2, Choose3, None, None, None, None,                           // 56
    None, None, Nop, ShowFaceCommand, None, None, SetArea, ResetArea,                           // 64
    MarkArea, None, SetPhaseSection, OpenObject, Revive, PlayMovie, GreyFadeOut, GreyFadeIn,  // 72
    GreyOn, GreyOff, RandomRange, TalkStill, OpenStoreCommand, GiveItemCommand, Nop, SetHeroForm,  // 80
    SetWeapon, MiniGameCommand, SetPhaseBase, RespawnPassers, PlayLoop, ShakeOn, ShakeOff, RemoveObject,  // 88
    SetObjectState120, FaceDirection, FaceActorNow, CloseObject, CloseObjectAnimated,    // 96
    ShowQuestItem, HideQuestItem, SetObjectState, CopyActorPlace, SetChainLeader,        // 101
};

}  // namespace

void RegisterScriptCommands() {
  // Copies the table into the script state, which is how these handlers become reachable from
  // outside.
  for (int op = 0; op < kCommandCount; ++op) g_script.commands[op] = kCommands[op];
}

Actor* ActorAt(int32_t n) { return n >= 0 && n < kActorSlots ? &g_actors.actors[n] : nullptr; }

MapObject* ObjectAt(int32_t n) { return n >= 0 && n < kMapObjects ? &g_map.objects[n] : nullptr; }

// The extra operands are read even when the actor is null, so the script position moves by the
// same amount either way. Values not asked for stay 0: ReadActorAnd(1) reads two operands and
// leaves values[1] at 0. The limit of 2 is the size of the array.
NamedActor ReadActorAnd(int extra) {
  const int32_t number = ReadValueOperand();
  NamedActor named{number, ActorAt(number), {}};
  for (int k = 0; k < extra && k < 2; ++k) named.values[k] = ReadValueOperand();
  return named;
}

