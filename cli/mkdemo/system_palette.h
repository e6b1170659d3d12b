#pragma once
// The demo's system colours, entries 128..255 of "G.pal": ramps of eight
// from dark to light that characters, panels and effects draw with.
#include "mkdemo/canvas.h"

namespace syscol {
constexpr int kGrey = 128;
constexpr int kGold = 136;
constexpr int kHeroDot = 138;  // the hero on the battle minimap
constexpr int kSkin = 144;
constexpr int kBrown = 152;
constexpr int kRed = 160;
constexpr int kOrange = 168;
constexpr int kGreen = 176;
constexpr int kTeal = 184;
constexpr int kBlue = 192;
constexpr int kNavy = 200;
constexpr int kPurple = 208;
constexpr int kPink = 216;
constexpr int kKhaki = 224;
constexpr int kCrimson = 232;
constexpr int kFoeDot = 239;    // other actors on the battle minimap
constexpr int kWhiteAlt = 240;  // stands for 255 while a fade is prepared
constexpr int kPanel = 241;     // 241..253: panel and text colours
constexpr int kBlackAlt = 254;  // stands for 0 while a fade is prepared
constexpr int kWhite = 255;
}  // namespace syscol

Palette SystemPalette();
