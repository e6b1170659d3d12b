#pragma once
// Sprite banks: ".dat" files of up to 1000 sprite frames, loaded whole into
// one block that the drawers point into.
#include <cstdint>

#include "common/bytes.h"
#include "sprites/draw.h"

constexpr int kBankFrames = 1000;

struct SpriteBank {
  uint8_t* block = nullptr;                 // every frame back to back; the bank is freed through it
  int32_t count = 0;                        // frames in the file
  const uint8_t* frames[kBankFrames] = {};  // frame i inside the block; null past the count
};

// Frees the bank's previous block, reads "CDDATA\<fileName>" and fills the
// frame table. More than 1000 frames, a truncated file or a frame whose rows
// run past its size stop the program with a message.
void LoadSystemSprite(SpriteBank& bank, const char* fileName);
// The loader's work on a file already in memory (also used by the data
// tools): frees the previous block, then reads the frames.
void ReadSpriteBank(ByteReader& in, SpriteBank& bank);
void FreeSpriteBank(SpriteBank& bank);
// Frame i, `size` bytes at `frame`, is a header and rows that fit; the
// reader's failure otherwise.
void CheckFrame(const ByteReader& in, int i, const uint8_t* frame, uint32_t size);
// Frame i of the bank, or null when the bank has no such frame.
const uint8_t* BankFrame(const SpriteBank& bank, int i);
// Frame i with its hot spot at screen point (x, y); nothing when there is no such frame.
void DrawBankFrame(const SpriteBank& bank, int i, int x, int y);
// Frame i's size and hot spot; all zero when there is no such frame.
SpriteFrameHeader BankFrameHeader(const SpriteBank& bank, int i);

// The banks the game loads once at start-up and frees when it ends: the
// system banks, then the item icons and the interface's digits.
struct SystemSprites {
  SpriteBank shadow;   // "shadow.dat": the shadow under characters
  SpriteBank shared;   // "New2.dat": pictures shared by several screens
  SpriteBank sparks;   // "effc.dat": hit sparks
  SpriteBank puffs;    // "effd.dat": impact puffs
  SpriteBank board;    // "Board.dat": pictures shared by several screens
  SpriteBank items;    // "sitem.dat": frame n is the icon of item number n
  SpriteBank itemsLit; // "uitem.dat": the same icons lit (worn, or the quest item)
  SpriteBank digits;   // "new4.dat": frames 0..9 the digits of the interface's numbers
  SpriteBank timeUnits; // "time.dat": the signs of hours, minutes and seconds
  SpriteBank menu;     // "NMenu.dat": the interface's small pictures (12: a volume tick)
  SpriteBank gauges;   // "new3.dat": 1 the health gauge, 2 the energy gauge
  SpriteBank stripIcons; // "item3.dat": the equipment strip's icons (item n at n, from 36 at n + 1)
  SpriteBank enemyFaces; // "BFace.dat": the foes' small faces
};
extern SystemSprites g_sprites;

// Loads the start-up banks in their order.
void LoadStartupSprites();
// Frees them; safe to call again.
void FreeSystemSprites();
