/*
 * Builds a JSON text by appending formatted pieces to one string, then writes it to a file.
 * StateText opens the object and runs the Add functions in turn; each closes its section with a
 * comma for the next, except AddVariables, which must stay last. g_dump keeps the first text
 * taken, so WriteStateDump can still write it after the globals it was read from are gone, while
 * WriteStateNow builds a new text and leaves g_dump alone.
 */
#include "shell/dump_state.h"

#include <cstdarg>
#include <cstdio>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/drops.h"
#include "actors/inventory.h"
#include "actors/items.h"
#include "actors/shots.h"
#include "common/format.h"
#include "common/variables.h"
#include "map/map.h"
#include "platform/platform.h"
#include "script/runtime.h"
#include "shell/game_state.h"
#include "sound/sound.h"

namespace {

// `taken` tells whether `text` holds a summary; once set, later calls of TakeStateDump change
// nothing.
struct StateDump {
  std::string text;
  bool taken = false;
};
StateDump g_dump;

// Every script variable that is not 0, by number.
void AddVariables(std::string& out) {
  out += "  \"vars\": {";
  const char* separator = "";
  for (int n = 0; n < kVariableCount; ++n) {
    // A number missing from "vars" therefore means 0 to whoever reads the file.
    if (!g_variables.values[n]) continue;
    out += Format("%s\"%d\": %d", separator, n, g_variables.values[n]);
    separator = ", ";
  }
  out += "}\n";
}

void AddHero(std::string& out) {
  const Actor& h = PlayerActor();
  out += Format("  \"hero\": {\"x\": %d, \"y\": %d, \"dir\": %d, \"hp\": %d, \"hpMax\": %d, \"anim\": %d, \"mode\": %d, ", h.x,
      h.y, h.dir, h.hp, h.hpMax, h.anim, h.mode);
  out += Format("\"energy\": %d, \"energyMax\": %d, \"exp\": %d, \"level\": %d},\n", h.energy, h.energyMax, h.exp, h.level);
}

// The map actors and the passers-by on the map, by slot.
void AddActors(std::string& out) {
  out += "  \"actors\": [";
  const char* separator = "";
  for (int slot = 1; slot < ActorCount(); ++slot) {
    const Actor& a = g_actors.actors[slot];
    // Only passer slots are dropped when absent; other slots are listed whatever their hp, so a
    // reader can find the dead ones too. Slot 0 is not part of this list.
    if (IsPasserSlot(slot) && a.hp <= kAbsent) continue;
    out += Format("%s\n    {\"slot\": %d, \"charId\": %d, \"x\": %d, \"y\": %d, \"hp\": %d, \"mode\": %d, ", separator, slot,
        a.charId, a.x, a.y, a.hp, a.mode);
    out += Format("\"member\": %d, \"battleOut\": %d, \"anim\": %d, \"ring\": %d, \"blowStreak\": %d}", g_battle.member[slot],
        a.battleOut, a.anim, a.ring, a.blowStreak);
    separator = ",";
  }
  out += "],\n";
}

void AddEquipment(std::string& out) {
  // Names match slots by position. If kEquipSlots grows, a name must be added here, or the new
  // entry is a null pointer handed to %s.
  static const char* const kSlotNames[kEquipSlots] = {"weapon", "gear", "wear"};
  out += Format("  \"money\": %d,\n  \"weaponKind\": %d,\n  \"equipment\": {", GetScriptVariable(0),
      g_combat.weaponKind);
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    const EquipSlot& s = g_inventory.slots[slot];
    out += Format("%s\"%s\": ", slot ? ", " : "", kSlotNames[slot]);
    // A negative kind marks an empty slot. Its key is still written, with null, so the object has
    // the same keys in each dump.
    out += s.kind < 0 ? "null" : Format("{\"row\": %d, \"uses\": %d}", s.index, s.usesLeft);
  }
  out += "},\n  \"inventory\": [";
  const char* separator = "";
  for (int row = 0; row < kInventoryRows; ++row) {
    const InventoryRow& r = g_inventory.rows[row];
    // A negative index marks an unused row. `equipped` runs parallel to `rows`, so both are read
    // with the same number.
    if (r.index < 0) continue;
    out += Format("%s{\"category\": %d, \"row\": %d, \"item\": %d, \"uses\": %d, \"equipped\": %d}", separator,
        r.category, r.index, ItemNumber(r.category, r.index), r.uses, g_inventory.equipped[row]);
    separator = ", ";
  }
  out += Format("],\n  \"questItem\": %d,\n", g_inventory.questItem);
}

// Drops still lying about and shots in flight.
void AddDropsAndShots(std::string& out) {
  out += "  \"drops\": [";
  const char* separator = "";
  for (int i = 0; i < kDropRecords; ++i) {
    const ItemDrop& d = g_drops.drops[i];
    // A negative lifetime marks a free record; a drop at exactly 0 is still listed.
    if (d.lifetime < 0) continue;
    out += Format("%s{\"index\": %d, \"x\": %d, \"y\": %d, \"lifetime\": %d, \"kind\": %d, \"value\": %d}",
        separator, i, d.x, d.y, d.lifetime, d.kind, d.value);
    separator = ", ";
  }
  out += "],\n  \"shots\": [";
  // Reset for the second array: after any drop it holds a comma, which would otherwise come before
  // the first shot and break the JSON.
  separator = "";
  for (const Shot& s : g_shots.shots) {
    if (!s.inUse) continue;
    out += Format("%s{\"owner\": %d, \"dir\": %d, \"x\": %d, \"y\": %d, \"startX\": %d, \"startY\": %d}",
        separator, s.owner, s.dir, s.x, s.y, s.startX, s.startY);
    separator = ", ";
  }
  out += "],\n";
}

std::string StateText() {
  std::string out;
  out += Format("{\n  \"gameState\": %d,\n  \"frames\": %d,\n", g_loop.gameState, platform::FramesShown());
  out += Format("  \"playTime\": %u,\n", g_loop.totalPlayTime);
  out += Format("  \"map\": %d,\n  \"phase\": %d,\n", g_map.mapNumber, MapPhase(g_map.mapNumber));
  out += Format("  \"battle\": %d,\n", g_battle.active ? 1 : 0);
  AddHero(out);
  AddActors(out);
  AddEquipment(out);
  AddDropsAndShots(out);
  out += Format("  \"sound\": {\"effectVolume\": %d, \"musicVolume\": %d, \"tune\": %d, \"ambientLoop\": %d},\n",
      g_sound.effectVolume, g_sound.musicVolume, g_sound.tune, g_sound.ambientLoop);
  AddVariables(out);
  out += "}\n";
  return out;
}

bool WriteText(const std::string& text, const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "w");
  if (!f) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose comes first in the condition so that the file is closed even after a short write. Its
  // result counts too, because buffered text may reach the disk, and fail, only then.
  return std::fclose(f) == 0 && written;
}

}  // namespace

void TakeStateDump() {
  if (g_dump.taken) return;
  g_dump.text = StateText();
  g_dump.taken = true;
}

bool WriteStateDump(const std::string& file) {
  TakeStateDump();
  return WriteText(g_dump.text, file);
}

bool WriteStateNow(const std::string& file) { return WriteText(StateText(), file); }

bool HeroPositionNow(int& x, int& y) {
  // On false, x and y keep whatever the caller had in them.
  if (g_loop.gameState != kStatePlay) return false;
  x = PlayerActor().x;
  y = PlayerActor().y;
  return true;
}
