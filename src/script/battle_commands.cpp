// Battles: the script starts one, the fight runs by itself, and the script
// ends it once the battle variable says how it went.
#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/drops.h"
#include "actors/foes.h"
#include "actors/inventory.h"
#include "actors/shots.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/map.h"
#include "map/minimap.h"
#include "script/command_handlers.h"
#include "script/operands.h"
#include "script/runtime.h"
#include "sound/sound.h"

namespace {

constexpr uint8_t kGoneStepFrames = 3;
constexpr int32_t kMinimapWork = 10000;  // instructions the minimap's building is worth
constexpr int kFightSting = 28;

// Doors and props left standing or shut vanish for the fight.
void ClearTheField() {
  for (int i = 0; i < g_map.objectCount && i < kMapObjects; ++i) {
    MapObject& o = g_map.objects[i];
    if (o.state != kObjectFixed && o.state != kObjectClosing) continue;
    o.state = kObjectGone;
    o.timer = kGoneStepFrames;
  }
}

// Only the hero's armed form fights with his equipment; in the others it
// comes off for the fight.
void EquipForTheFight() {
  if (g_actors.heroForm == kEquippedForm) {
    ArmWithEquippedWeapon();
    return;
  }
  for (int slot = 0; slot < kEquipSlots; ++slot) TakeOff(slot);
}

}  // namespace

void BattleStart() {
  g_battle.active = 1;
  SetScriptVariable(1, 0);
  g_battle.memberCount = 0;
  startBattleMembers();
  g_sound.tuneAfterBattle = g_sound.tune;
  PollEditorKeys();
  g_battle.tacticsTimer = kStartTactics;
  ++g_actors.progress;
  g_drops.count = 0;
  StopMusic();
  PlayEffect(kFightSting, 320, 240, 0);
  PlaySoundFolderMusic(kBattleMusic);
  BuildMinimap();
  ChargeScriptSteps(kMinimapWork);
  ClearTheField();
  EquipForTheFight();
}

void BattleEnd() {
  g_battle.active = 0;
  endBattleMembers();
  ClearKeyPresses();
  g_sound.tune = g_sound.tuneAfterBattle;
  SetScriptVariable(1, 0);
  g_combat.energySpin = 0;
  StopMusic();
  PlaySoundFolderMusic(kDayMusic);
  g_combat.weaponKind = 0;
  ClearDrops();
  ClearShots();
}

void SetChainLeader() {
  const int32_t slot = ReadValueOperand();
  if (slot >= 0 && slot < kActorSlots) g_combat.chainLeader = static_cast<int8_t>(slot);
}
