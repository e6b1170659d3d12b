/*
 * Fills the five banks of the shared g_sprites at start-up and frees the same five at the end, so
 * a bank added to one list belongs in the other too.
 */
#include "sprites/system_sprites.h"

SystemSprites g_sprites;

void LoadStartupSprites() {
  LoadSystemSprite(g_sprites.shadow, "shadow.dat");
  LoadSystemSprite(g_sprites.shared, "New2.dat");
  LoadSystemSprite(g_sprites.sparks, "effc.dat");
  LoadSystemSprite(g_sprites.puffs, "effd.dat");
  LoadSystemSprite(g_sprites.board, "Board.dat");
}

void FreeSystemSprites() {
  FreeSpriteBank(g_sprites.shadow);
  FreeSpriteBank(g_sprites.shared);
  FreeSpriteBank(g_sprites.sparks);
  FreeSpriteBank(g_sprites.puffs);
  FreeSpriteBank(g_sprites.board);
}
