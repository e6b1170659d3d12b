/*
 * Draws puffs, hit sparks and shadows at map positions and gives other code the same map-to-screen
 * conversion for sprites and sounds. The draw calls also advance the animations, so calling one
 * twice in a frame doubles its speed. A finished spark can change the fight: a map actor that
 * blocked the blow then strikes back.
 */
#include "actors/effects.h"

#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/combat.h"
#include "common/random.h"
#include "map/view.h"
#include "sound/sound.h"

EffectState g_effects;

namespace {

constexpr int kTicksPerPicture = 2;
constexpr uint8_t kLastPuffPicture = 13;
constexpr uint8_t kSparkPictures = 6;  // then the same six for a blocked blow

void StrikeBack(Actor& a) {
  startSpecial(a, Random(a.specialCount));
  attackStart(a);
}

}  // namespace

void DrawOnMap(const SpriteBank& bank, int frame, int x, int y) {
  DrawBankFrame(bank, frame, x - g_view.cameraX, y - g_view.cameraY);
}

void PlayOnMap(int effect, int x, int y) { PlayEffect(effect, x - g_view.cameraX, y - g_view.cameraY, 0); }

void ResetEffects() { g_effects = EffectState{}; }

// Takes the first free record; when all are in use the new puff is dropped.
void addImpactPuff(int x, int y) {
  for (ImpactPuff& p : g_effects.puffs) {
    if (p.inUse) continue;
    p = {1, x, y, 0, 0};
    return;
  }
}

void drawImpactPuffs() {
  for (ImpactPuff& p : g_effects.puffs) {
    if (!p.inUse) {
      p.tick = p.frame = 0;
      continue;
    }
    if (++p.tick >= kTicksPerPicture) {
      p.tick = 0;
      // Fourteen pictures at two calls each make 28 draws. The last call frees the record but
      // still draws picture 13.
      if (++p.frame > kLastPuffPicture) {
        p.frame = kLastPuffPicture;
        p.inUse = 0;
      }
    }
    DrawOnMap(g_sprites.puffs, p.frame, p.x, p.y);
  }
}

void drawHitSpark(Actor& a) {
  const int slot = SlotOf(a);
  uint8_t& tick = g_effects.sparkTick[slot];
  uint8_t& frame = g_effects.sparkFrame[slot];
  // A hitX of 0 means no spark, and the counters go back to 0 for the next one.
  if (a.hitX == 0) {
    tick = frame = 0;
    return;
  }
  bool ended = false;
  if (++tick >= kTicksPerPicture) {
    tick = 0;
    if (++frame >= kSparkPictures) {
      frame = kSparkPictures - 1;
      ended = true;
    }
  }
  // A blocked blow uses pictures 6 to 11, an open hit 0 to 5.
  DrawOnMap(g_sprites.sparks, frame + (a.guardBlocked ? kSparkPictures : 0), a.hitX, a.hitY);
  if (!ended) return;
  // Clearing hitX ends the spark, so the counterblow below starts once per spark.
  a.hitX = 0;
  if (slot != kHeroSlot && a.guardBlocked) StrikeBack(a);
}

void drawShadows() {
  for (int slot = 0; slot < ActorCount(); ++slot) {
    const Actor& a = g_actors.actors[slot];
    // Covers passers as well as map actors; negative hp means no shadow.
    if (a.hp >= 0) DrawOnMap(g_sprites.shadow, 0, a.x, a.y);
  }
}
