/*
 * Draws a number digit by digit from the units leftwards, and the time signs, each as one frame of
 * a sprite bank.
 */
#include "ui/numbers.h"

#include <cstdlib>

#include "sprites/sprite_bank.h"

namespace {

constexpr int kDigitStep = 11;

}  // namespace

void DrawNumber(int x, int y, int value, int digits) {
  // The sign is dropped: -7 in two digits is drawn as 07.
  int rest = std::abs(value);
  for (int i = digits - 1; i >= 0; --i) {
    DrawBankFrame(g_sprites.digits, rest % 10, x + 5 + kDigitStep * i, y + 8);
    rest /= 10;
  }
}

void DrawTimeUnit(int x, int y, int unit) { DrawBankFrame(g_sprites.timeUnits, unit, x, y); }
