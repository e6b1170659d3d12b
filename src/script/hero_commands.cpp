// The hero's form (his character and animations) and the weapon he holds.
#include "actors/actors.h"
#include "actors/combat.h"
#include "actors/hero.h"
#include "script/command_handlers.h"

namespace {

constexpr int kLastWeaponKind = 4;

}  // namespace

void SetHeroForm() {
  const int32_t form = ReadValueOperand();
  if (form < 0 || form >= kHeroForms) return;
  g_actors.heroForm = static_cast<uint8_t>(form);
  ReloadHeroSet();
}

void SetWeapon() {
  const int32_t kind = ReadValueOperand();
  const bool armed = kind >= 1 && kind <= kLastWeaponKind;
  g_combat.weaponKind = static_cast<int8_t>(armed ? kind : 0);
  if (armed) LoadWeaponSet(kind);
}
