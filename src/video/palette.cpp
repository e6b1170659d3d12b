/*
 * Builds palettes in memory and passes them to the display through SetPaletteRange. Each fade step
 * starts again from the caller's palette, copies it into the shared fadeWork buffer, moves it some
 * units towards a colour or towards grey, and hands the result on to be copied into
 * g_palette.display. The greyscale flag acts at that last point, so it greys fades and colour
 * cycling too. The fades return only after their last step.
 */
#include "video/palette.h"

#include <cstring>

#include "common/files.h"
#include "common/frame_loop.h"
#include "common/paths.h"
#include "platform/platform.h"
#include "video/display.h"

PaletteState g_palette;

void ResetPalette() { g_palette = PaletteState{}; }

const uint8_t kFadeCurve[64] = {0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  2,  2,  3,  3,  4,  5,
                                5,  6,  7,  8,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 19, 20,
                                21, 22, 24, 25, 26, 28, 29, 30, 32, 33, 34, 36, 37, 39, 40, 42,
                                43, 45, 46, 48, 49, 51, 52, 53, 55, 56, 58, 59, 61, 62, 63, 63};

namespace {

uint8_t Toward(uint8_t value, int target) {
  if (value > target) return value - 1;
  if (value < target) return value + 1;
  return value;
}

// Moves every component of the fade work palette one unit per step towards
// a uniform colour, never past it.
void StepTowardColour(int steps, const int (&target)[3]) {
  // Components that have arrived stay put, so surplus steps do no harm; 252 steps take 255 down to
  // 63 and hold it there.
  for (int step = 0; step < steps; ++step)
    for (int i = 0; i < 768; ++i) g_palette.fadeWork[i] = Toward(g_palette.fadeWork[i], target[i % 3]);
}

// The same towards each entry's own grey level.
void StepTowardGrey(int steps, const int (&levels)[256]) {
  for (int step = 0; step < steps; ++step)
    for (int i = 0; i < 768; ++i) g_palette.fadeWork[i] = Toward(g_palette.fadeWork[i], levels[i / 3]);
}

// The weights add up to 100, so a level never exceeds the largest component: 63, 0, 0 gives 2457 /
// 100 = 24.
void GreyLevels(const uint8_t* palette, int (&levels)[256]) {
  for (int e = 0; e < 256; ++e)
    levels[e] = (39 * palette[e * 3] + 50 * palette[e * 3 + 1] + 11 * palette[e * 3 + 2]) / 100;
}

void ComposeAndPresentIfWindowed() {
  if (g_display.mode == kDisplayWindowed) {
    ComposeFrame();
    PresentFrame();
  }
}

}  // namespace

void LoadPaletteFile(const char* fileName) {
  PathBuffer path;
  DataPath(path, kDirCdData, fileName);
  FILE* f = OpenChecked(path, "rb");
  uint8_t bytes[768];
  size_t n = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  // Entries 0..127 of the file are skipped. A short file replaces only the bytes it has, and one
  // of 384 bytes or fewer changes nothing.
  if (n > 384) std::memcpy(g_palette.working + 384, bytes + 384, n - 384);
}

void SetPaletteRange(int first, int last, const uint8_t* palette) {
  if (g_palette.greyscale) {
    int levels[256];
    // The levels are worked out before anything moves, because palette may be fadeWork itself. All
    // 768 bytes are read here, even for a narrow range.
    GreyLevels(palette, levels);
    std::memmove(g_palette.fadeWork, palette, 768);
    StepTowardGrey(63, levels);
    palette = g_palette.fadeWork;
  }
  if (first < 0) first = 0;
  if (last > 255) last = 255;
  if (first <= last) std::memmove(g_palette.display + first * 3, palette + first * 3, (last - first + 1) * 3);
  // In full screen the palette is the hardware's and changes what is shown at
  // once; in a window the new colours show with the next present.
  if (g_display.mode == kDisplayFullScreen && g_display.up) platform::ShowPalette(g_palette.display);
}

void FadeStep(int red, int green, int blue, int steps, const uint8_t* palette) {
  const int target[3] = {red, green, blue};
  std::memmove(g_palette.fadeWork, palette, 768);
  StepTowardColour(steps, target);
  SetPaletteRange(0, 255, g_palette.fadeWork);
}

void GreyStep(int steps, const uint8_t* palette) {
  int levels[256];
  GreyLevels(palette, levels);
  std::memmove(g_palette.fadeWork, palette, 768);
  StepTowardGrey(steps, levels);
  SetPaletteRange(0, 255, g_palette.fadeWork);
}

void FadeFromColour(int red, int green, int blue, int delay, const uint8_t* palette) {
  if (g_display.mode == kDisplayFullScreen) {
    // The palette reaches the fade colour before the frame is presented, so the picture is not
    // seen in its own colours first.
    FadeStep(red, green, blue, 4 * kFadeCurve[63], palette);
    PresentFrame();
  } else {
    delay >>= 2;
  }
  // Odd k only, 32 steps; the last, k = 1, has curve value 0 and so sets the palette exactly as
  // given.
  for (int k = 63; k >= 1; k -= 2) {
    FadeStep(red, green, blue, 4 * kFadeCurve[k], palette);
    ComposeAndPresentIfWindowed();
    BusyWait(delay);
  }
}

void FadeToColour(int red, int green, int blue, int delay, const uint8_t* palette) {
  if (g_display.mode == kDisplayFullScreen) {
    FadeStep(red, green, blue, 4 * kFadeCurve[0], palette);
    PresentFrame();
  } else {
    delay >>= 2;
  }
  // Even k only: k = 32 gives 4 * 21 = 84 units, so a component of 200 fading to 0 stands at 116.
  for (int k = 0; k <= 62; k += 2) {
    FadeStep(red, green, blue, 4 * kFadeCurve[k], palette);
    ComposeAndPresentIfWindowed();
    BusyWait(delay);
  }
}

void FadeToGrey(int delay, const uint8_t* palette) {
  for (int k = 0; k <= 62; k += 2) {
    ComposeAndPresentIfWindowed();
    GreyStep(kFadeCurve[k], palette);
    BusyWait(delay);
  }
}

void FadeFromGrey(int delay, const uint8_t* palette) {
  for (int k = 63; k >= 1; k -= 2) {
    ComposeAndPresentIfWindowed();
    GreyStep(kFadeCurve[k], palette);
    BusyWait(delay);
  }
}

void SetEdgeColours() {
  uint8_t* p = g_palette.working;
  p[0] = p[1] = p[2] = 0;
  p[765] = p[766] = p[767] = 255;
}

void CyclePalette() {
  uint8_t* p = g_palette.working;
  // Entries 122..126 rotate down by one. Entry 127 is the scratch place: it takes the old 122,
  // which the loop's last copy brings into 126, so its own colour is lost.
  std::memcpy(p + 127 * 3, p + 122 * 3, 3);
  for (int e = 122; e <= 126; ++e) std::memcpy(p + e * 3, p + (e + 1) * 3, 3);
  SetPaletteRange(0, 255, p);
}
