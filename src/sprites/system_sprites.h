#pragma once
// The banks the game loads once at start-up and frees when it ends.
#include "sprites/sprite_bank.h"

struct SystemSprites {
  SpriteBank shadow;   // "shadow.dat": the shadow under characters
  SpriteBank shared;   // "New2.dat": pictures shared by several screens
  SpriteBank sparks;   // "effc.dat": hit sparks
  SpriteBank puffs;    // "effd.dat": impact puffs
  SpriteBank board;    // "Board.dat": pictures shared by several screens
};
extern SystemSprites g_sprites;

// Loads the start-up banks in their order.
void LoadStartupSprites();
// Frees them; safe to call again.
void FreeSystemSprites();
