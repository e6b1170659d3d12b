#pragma once
// Palettes: the working palette that picture loaders fill, the palette on
// the display, the fades, greyscale and colour cycling.
#include <cstdint>

constexpr int kFadeModeNormal = 20;
constexpr int kFadeModePreparing = 10;

// The game's fades: to and from white (63 on the 0..63 colour scale) at 63
// ms a step, quick ones at 40 ms a step.
constexpr int kFadeWhite = 63;
constexpr int kFadeDelayMs = 63;
constexpr int kQuickFadeMs = 40;

struct PaletteState {
  uint8_t working[768] = {};
  uint8_t fadeWork[768] = {};
  uint8_t display[768] = {};  // what the screen shows (or will at the next present)
  uint8_t greyscale = 0;
  int32_t fadeMode = kFadeModeNormal;
  uint8_t colourCycling = 0;
};
extern PaletteState g_palette;

// Every palette black, no fade or cycling under way.
void ResetPalette();

extern const uint8_t kFadeCurve[64];

// Reads bytes 384..767 of a CDDATA palette file into entries 128..255.
void LoadPaletteFile(const char* fileName);
// Makes entries first..last of `palette` current (through grey when the flag is set).
void SetPaletteRange(int first, int last, const uint8_t* palette);
void FadeStep(int red, int green, int blue, int steps, const uint8_t* palette);
void GreyStep(int steps, const uint8_t* palette);
void FadeFromColour(int red, int green, int blue, int delay, const uint8_t* palette);
void FadeToColour(int red, int green, int blue, int delay, const uint8_t* palette);
void FadeToGrey(int delay, const uint8_t* palette);
void FadeFromGrey(int delay, const uint8_t* palette);
void SetEdgeColours();
void CyclePalette();
