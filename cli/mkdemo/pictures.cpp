// The start logo and the title backdrop: a moon in its halo (the game's
// name means "lunar halo") and a calm evening over hills and water.
#include <algorithm>
#include <cmath>

#include "formats/pcx.h"
#include "mkdemo/canvas.h"
#include "mkdemo/demo.h"
#include "mkdemo/scenery.h"

namespace {

constexpr int kW = 640;
constexpr int kH = 480;

// The canvas holds palette indices, so it must be written with the palette it was painted for. The
// file is a PCX whatever its name ends in.
bool WritePicture(const Demo& demo, const char* name, const Canvas& c, const Palette& p) {
  return WriteDemoFile(demo, std::string("CDDATA/") + name, EncodePcx(c.width, c.height, c.pixels.data(), p.rgb));
}

// Lettering with a soft dark shadow, centred on x.
void Title(Canvas& c, const Unifont& font, int centreX, int y, const std::string& text, int scale, uint8_t ink,
           uint8_t shadow) {
  // The shadow goes first so that the letters cover it; its offset grows with the scale, 3 pixels
  // at scale 5 and 2 at scale 2.
  int x = centreX - c.TextWidth(font, text, scale) / 2;
  c.Text(font, x + scale / 2 + 1, y + scale / 2 + 1, text, scale, shadow);
  c.Text(font, x, y, text, scale, ink);
}

bool MakeLogo(const Demo& demo) {
  // The ramps fill entries 1 to 143 without a gap, and the index sums below rely on these starts
  // and lengths. The halo ramp begins with the night sky's last colour.
  Palette p;
  p.Ramp(1, 63, 2, 3, 14, 18, 26, 58);        // night sky, top to bottom
  p.Ramp(64, 32, 18, 26, 58, 190, 205, 250);  // halo glow
  p.Ramp(96, 16, 150, 140, 110, 255, 248, 214);  // moon
  p.Ramp(112, 16, 120, 110, 90, 255, 244, 220);  // lettering
  p.Ramp(128, 16, 60, 70, 110, 255, 255, 255);   // stars
  Canvas c(kW, kH);
  const Moon moon{{320, 176}, 62, 128, 14};
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      double halo = moon.Halo(x, y);
      // Maps rows 0 to 479 onto entries 1 to 63.
      uint8_t sky = static_cast<uint8_t>(1 + y * 62 / (kH - 1));
      c.Set(x, y, halo > 0.06 ? static_cast<uint8_t>(64 + std::min(31.0, halo * 31)) : sky);
      // Hashing the pixel's number scatters the stars the same way in every run. About one pixel
      // in 900 is chosen, the quotient picks one of 16 brightnesses, and the halo test keeps stars
      // out of the glow.
      uint32_t h = Hash(static_cast<uint32_t>(y * kW + x));
      if (halo < 0.03 && h % 900 == 0) c.Set(x, y, static_cast<uint8_t>(128 + h / 900 % 16));
      // Comes last so that the disc covers halo and sky; Surface has to stay within 0 to 1 to keep
      // to entries 96 to 111.
      if (moon.Distance(x, y) <= moon.radius) c.Set(x, y, static_cast<uint8_t>(96 + moon.Surface(x, y) * 15));
    }
  }
  Title(c, demo.unifont, kW / 2, 318, "달무리", 5, 127, 0);
  Title(c, demo.unifont, kW / 2, 412, "D A L M U R I", 2, 118, 0);
  return WritePicture(demo, "logo2.dat", c, p);
}

bool MakeBackdrop(const Demo& demo) {
  const int horizon = 330;
  const Palette p = BackdropPalette();
  Canvas c(kW, kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      uint8_t colour;
      if (y < horizon) {
        colour = static_cast<uint8_t>(1 + y * 47 / horizon);
        // Shades the disc from 127 at its top to 120 at its bottom.
        if (std::hypot(x - 470.0, y - 120.0) < 26) colour = static_cast<uint8_t>(117 + 10 - (y - 94) * 4 / 26);
        // The three ridges are tested from far to near, each overwriting the last. Each has its
        // own band of entries: this one gives 49 at row 200 and 59 at row 329.
        if (y >= Ridge(x, 250, 40, 0.7)) colour = static_cast<uint8_t>(49 + (y - 200) * 11 / 130);
        if (y >= Ridge(x, 288, 34, 2.1)) colour = static_cast<uint8_t>(61 + (y - 240) * 11 / 90);
        if (y >= Ridge(x + 900, 322, 22, 5.3)) colour = static_cast<uint8_t>(73 + (y - 280) * 11 / 50);
      } else {
        // The sky mirrored in still water, with faint ripples.
        int mirror = 2 * horizon - y;
        // Brightest at the horizon and darker towards the viewer: row 330 gives 116, row 405 gives
        // 99 and row 479 is clamped to 85.
        int shade = 85 + std::clamp(31 - (y - horizon) * 31 / (kH - horizon) - 5 + (mirror * 5 / horizon), 0, 31);
        // Dividing x by 23 makes each ripple a dash 23 pixels long; the cap keeps it within the
        // water's entries.
        if (Hash(static_cast<uint32_t>(y * 7 + x / 23)) % 9 == 0) shade = std::min(shade + 2, 116);
        colour = static_cast<uint8_t>(shade);
        // The disc's reflection, on rows 401 to 449 only, narrows from under 14 pixels either side
        // to under 8. The hash drops about a third of the rows to break it up.
        if (std::abs(x - 470) < 22 - (y - horizon) / 8 && y - horizon > 190 - 120 && y - horizon < 240 - 120 &&
            Hash(static_cast<uint32_t>(y)) % 3 != 0)
          colour = static_cast<uint8_t>(120);
      }
      c.Set(x, y, colour);
    }
  }
  return WritePicture(demo, "batang.pat", c, p);
}

}  // namespace

// The backdrop is not made if the logo fails.
bool MakePictures(const Demo& demo) { return MakeLogo(demo) && MakeBackdrop(demo); }
