#pragma once
// What the screens around play share: their sprite banks, the keys they
// answer to, and the end of each pass of their own loops.
#include <cstdint>

#include "sprites/sprite_bank.h"

// Loaded by the screen that shows them and freed when it ends; the
// character bank stays loaded once the title has loaded it.
struct ScreenBanks {
  SpriteBank title;       // "Ntitle.dat": the title picture and its overlay
  SpriteBank entries;     // "start.dat": the title's entries, normal and lit
  SpriteBank characters;  // "char.dat"
  SpriteBank systemRows;  // "Midium.dat": the system menu's rows, normal and lit
  SpriteBank slotRows;    // "NLsave.dat": the save slots' rows
  SpriteBank soundRows;   // "nsound.dat": the sound options' two rows, normal and lit
  SpriteBank store;       // "NStore.dat": the store's goods panel, cursor and menu rows
};
extern ScreenBanks g_screens;

// Frees every bank (shutdown and tests).
void ResetScreens();

// The keys a screen reads this pass (from the pressed table, which is
// cleared whole once a key was found in it).
// Up and Down move a cursor, which is heard.
struct ScreenKeys {
  bool up, down, enter, escape, left, right;
};
ScreenKeys ReadScreenKeys();

// The screens' sounds, heard at the centre.
constexpr int kCursorSound = 3;
constexpr int kChoiceSound = 28;
void PlayScreenSound(int effect);

// The end of a pass: the frame composed, the text requests drawn, the frame
// presented, and the wait for the next frame (t0: the pass's start).
void FinishScreenFrame(uint32_t t0);
