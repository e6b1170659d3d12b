/*
 * Draws the displays laid over the world from the current state of the hero, the inventory, the
 * battle and the dialogue. DrawPanelPictures is the shared core: DrawStatusPanel adds key polling
 * and the inventory panel for passes that take input, while DrawWorldWithPanel puts the world
 * behind it and the numbers on it. Gauge lengths come from GaugeFill. The two battle drawers
 * return at once outside a battle, and BattleFigures works out the numbers for one of them.
 */
#include "ui/status_panel.h"

#include <algorithm>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/draw_world.h"
#include "actors/inventory.h"
#include "actors/items.h"
#include "common/variables.h"
#include "input/input.h"
#include "sprites/faces.h"
#include "sprites/sprite_bank.h"
#include "text/dialogue.h"
#include "ui/inventory_panel.h"
#include "ui/numbers.h"

namespace {

constexpr int kPanelFrame = 10, kBattleBarFrame = 11;  // "new4.dat"
constexpr int kHealthGauge = 1, kEnergyGauge = 2;      // "new3.dat"
constexpr int kMenuIcon = 3, kFaceGauge = 9;           // "NMenu.dat"
constexpr int kQuestSlotFrame = 5;                     // "New2.dat"
constexpr int kFirstFacedChar = 43, kLastFacedChar = 100;
constexpr int kFacesShown = 9;
constexpr int kGoneHp = -999;  // hp at or below: taken off the field
constexpr int kShownMax = 999;

int FrameWidth(const SpriteBank& bank, int frame) { return BankFrameHeader(bank, frame).width; }

void DrawGaugeFrame(const SpriteBank& bank, int frame, int x, int y, int value, int max) {
  DrawGauge(x, y, BankFrame(bank, frame), GaugeFill(FrameWidth(bank, frame), value, max));
}

}  // namespace

// Rounds down and stops at the full width: 50 of 80 on a 120-wide gauge fills 75 pixels, 90 of 80
// fills 120. The product is taken in long long so that large values can't overflow int.
int GaugeFill(int width, int value, int max) {
  if (max <= 0 || value <= 0) return 0;
  return static_cast<int>(std::min<long long>(width, static_cast<long long>(width) * value / max));
}

// The ranges are tested from the top down, so only 75 .. 77 can reach the last table. 86 gives
// face 21 and 100 gives 35; 65 gives 8 and 74 gives 17.
int EnemyFace(int charId) {
  if (charId < kFirstFacedChar || charId > kLastFacedChar) return kNoEnemyFace;
  if (charId >= 86) return charId - 65;
  if (charId >= 82) return 20;
  if (charId >= 78) return 19;
  if (charId >= 65 && charId <= 74) return charId - 57;
  // 255 is kNoEnemyFace, so a gap in the table comes back as no face.
  static constexpr uint8_t kFew[] = {
      0,   255, 255, 255, 255, 1,   255, 255, 255, 255, 255, 2, 3, 255, 255,  // 43 .. 57
      4,   255, 5,   6,   7,   6,   6,                                          // 58 .. 64
  };
  if (charId <= 64) return kFew[charId - kFirstFacedChar];
  static constexpr uint8_t kLate[] = {17, 18, 17};  // 75 .. 77
  return kLate[charId - 75];
}

std::array<int, kBattleFigures> BattleFigures() {
  const Actor& hero = PlayerActor();
  const EquipSlot* slots = g_inventory.slots;
  // A negative kind marks an empty slot: its row stays null and adds nothing to the sums below.
  const WeaponItem* w = slots[kWeaponSlot].kind >= 0 ? WeaponRow(slots[kWeaponSlot].index) : nullptr;
  const GearItem* f = slots[kGearSlot].kind >= 0 ? GearRow(slots[kGearSlot].index) : nullptr;
  const WearItem* g = slots[kWearSlot].kind >= 0 ? WearRow(slots[kWearSlot].index) : nullptr;
  const int w1 = w ? w->modifiers[0] : 0, w2 = w ? w->modifiers[1] : 0, w3 = w ? w->modifiers[2] : 0;
  const int f1 = f ? f->flyingKick : 0, f2 = f ? f->risingDragon : 0, f3 = f ? f->oneShot : 0;
  const int g1 = g ? g->modifiers[0] : 0, g2 = g ? g->modifiers[1] : 0;
  // A modifier point counts 25 in a, b and c but 100 in d; the wear slot adds to a and d only.
  const int a = 25 * (w1 + f1 + g1) + hero.statA;
  const int b = 25 * (w2 + f2) + hero.statB;
  const int c = 25 * (w3 + f3) + hero.statC;
  const int d = 100 * g2 + hero.statD;
  // The level's bonus is nothing at level 1; at level 3 it is 2 * 4 = 8 on the first figure, then
  // 10, 12, 14 and 16 on the others.
  const int l = hero.level - 1, level = hero.level;
  std::array<int, kBattleFigures> v = {a + l * (level + 1), (b + a + c) / 3 + l * (level + 2), b + l * (level + 3),
                                       c + l * (level + 4), d + l * (level + 5)};
  // Three digits show them; below zero shows as none.
  for (int& x : v) x = std::clamp(x, 0, kShownMax);
  return v;
}

void DrawStatusPanel() {
  PollKeyEdges();
  DrawPanelPictures();
  RunInventoryPanel();
}

void DrawPanelPictures() {
  const Actor& hero = PlayerActor();
  DrawBankFrame(g_sprites.digits, kPanelFrame, 250, 421 + BankFrameHeader(g_sprites.digits, kPanelFrame).hotY);
  DrawBankFrame(g_sprites.shared, kQuestSlotFrame, 462, 447);
  DrawGaugeFrame(g_sprites.gauges, kHealthGauge, 301, 441, hero.hp, hero.hpMax);
  DrawGaugeFrame(g_sprites.gauges, kEnergyGauge, 300, 464, hero.energy, hero.energyMax);
  // A number outside the item range leaves the quest slot empty and keeps the frame index in
  // bounds.
  if (const int quest = g_inventory.questItem; quest >= 0 && quest < kItemNumbers)
    DrawBankFrame(g_sprites.itemsLit, quest, 458, 450);
  DrawEquipmentStrip();
  // In a battle the icon sits 72 pixels higher.
  DrawBankFrame(g_sprites.menu, kMenuIcon, 502, g_battle.active ? 320 : 392);
}

void DrawWorldWithPanel() {
  DrawWorld();
  DrawPanelPictures();
  DrawStatusNumbers();
}

void DrawStatusNumbers() {
  const Actor& hero = PlayerActor();
  DrawNumber(74, 426, hero.level, 3);
  DrawNumber(64, 445, hero.exp, 5);
  DrawNumber(31, 463, GetScriptVariable(0), 6);
}

void DrawBattleFigures() {
  if (!g_battle.active) return;
  static constexpr int kX[kBattleFigures] = {346, 413, 481, 537, 589};
  const std::array<int, kBattleFigures> v = BattleFigures();
  for (int k = 0; k < kBattleFigures; ++k) DrawNumber(kX[k], 22, v[k], 3);
}

void DrawEnemyFaces() {
  if (!g_battle.active) return;
  DrawBankFrame(g_sprites.digits, kBattleBarFrame, 320, BankFrameHeader(g_sprites.digits, kBattleBarFrame).hotY);
  int shown = 0;
  for (int slot = 1; slot < g_map.mapActorCount && shown < kFacesShown; ++slot) {
    const Actor& a = g_actors.actors[slot];
    // A foe with hp from -998 to 0 still passes and keeps its face; only its gauge is left out
    // below.
    if (!g_battle.member[slot] || a.hp <= kGoneHp || a.onScreen != 1 || a.battleOut < 0) continue;
    const int face = EnemyFace(a.charId);
    // Skipped before `shown` goes up, so foes without a picture leave no gap in the row.
    if (face == kNoEnemyFace || !BankFrame(g_sprites.enemyFaces, face)) continue;
    DrawBankFrame(g_sprites.enemyFaces, face, 30 + 40 * shown, 20);
    if (a.hp > 0) DrawGaugeFrame(g_sprites.menu, kFaceGauge, 15 + 40 * shown, 35, a.hp, a.hpMax);
    ++shown;
  }
}

void DrawFacePortrait() {
  // Worked out afresh on every call, so the mark falls once the portrait is gone or the box is no
  // longer open.
  g_dialogue.portraitShown = g_faces.portrait && g_dialogue.subState == kDialogueOpen;
  if (g_dialogue.portraitShown) DrawFrame(114, 130, g_faces.portrait);
}
