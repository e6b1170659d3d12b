#pragma once
// The small pictures and sounds that make a fight readable: the puff where
// a shot stops, the spark where a blow lands or is blocked, the shadow
// under every figure, and the sounds of blows heard where they land.
#include <cstdint>

#include "actors/actor.h"
#include "map/map.h"
#include "sprites/sprite_bank.h"

constexpr int kPuffRecords = 16;
constexpr int kSparkHeight = 70;  // a blow's spark shows this far above the feet

struct ImpactPuff {
  uint8_t inUse = 0;
  int32_t x = 0;
  int32_t y = 0;
  uint8_t tick = 0;
  uint8_t frame = 0;
};

struct EffectState {
  ImpactPuff puffs[kPuffRecords];
  uint8_t sparkTick[kActorSlots] = {};
  uint8_t sparkFrame[kActorSlots] = {};
};
extern EffectState g_effects;

void ResetEffects();
// A puff at a map position; with all 16 showing, none.
void addImpactPuff(int x, int y);
// Once per frame, after the actors: each puff shows 14 pictures of 2 frames.
void drawImpactPuffs();
// With each drawn actor: the spark of its last blow, six pictures of 2
// frames. A foe whose guard blocked the blow strikes back when it ends.
void drawHitSpark(Actor& a);
// Once per frame, before the actors.
void drawShadows();
// Frame `frame` of a bank with its hot spot at map position (x, y).
void DrawOnMap(const SpriteBank& bank, int frame, int x, int y);
// Sound effect n heard where the map position shows on the screen.
void PlayOnMap(int effect, int x, int y);

// The fight's sound effects.
constexpr int kSwordSound = 5;      // a sword's striking frame
constexpr int kClubSound = 6;       // a club's striking frame
constexpr int kComboSound = 10;     // a combo's finishing move starts
constexpr int kBlowSound = 11;      // a blow lands, a prop breaks
constexpr int kGunSound = 4;
constexpr int kRicochetSound = 54;  // a shot stopped by a wall or by armour
