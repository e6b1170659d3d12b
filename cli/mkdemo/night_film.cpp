/*
 * Paints any moment of the two night films from scratch, as a function of time alone. OpeningFilm
 * and EndingFilm fill in a timetable and the lettering; PaintNight turns these into the moon's
 * height and the strengths of halo, words and overall light, then gives each pixel the nearest
 * layer it hits: water, village, far hills or sky with moon. The falling star and the words go
 * over that, and the overall light is applied last so that fades darken everything. Only the star
 * list is kept between calls, and it does not change once made, so frames may be painted in any
 * order.
 */
#include "mkdemo/night_film.h"

#include <algorithm>
#include <cmath>

#include "mkdemo/lettering.h"
#include "mkdemo/synth.h"

namespace {

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double k) { return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k}; }
// Adds light without a ceiling; sums may pass 255 and are clipped only in Byte.
Rgb Add(Rgb a, Rgb b, double k) { return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k}; }

// An eased step from 0 to 1, flat at both ends. An empty or reversed span becomes a hard switch at
// `to`, which also avoids dividing by zero.
double Smooth(double from, double to, double t) {
  if (to <= from) return t >= to ? 1 : 0;
  const double k = std::clamp((t - from) / (to - from), 0.0, 1.0);
  return k * k * (3 - 2 * k);
}

constexpr Rgb kSkyTop{6, 8, 28}, kSkyLow{38, 40, 84}, kDusk{70, 52, 96};
constexpr Rgb kMoon{252, 246, 222}, kMoonShade{214, 206, 188}, kGlow{150, 165, 215};
constexpr Rgb kHill{10, 12, 26}, kNearHill{5, 6, 14}, kWater{8, 12, 34}, kWindow{255, 196, 110};
constexpr Rgb kGold{255, 222, 150};
constexpr double kMoonRadius = 19, kHaloRadius = 54, kMoonX = 160, kMoonHighY = 70, kMoonLowY = 215;
constexpr int kShore = 200;  // the water begins here
constexpr int kStars = 150;

// Stays between 162 and 190, above the shore at 200. The moon starts at 215 with its top at 196,
// so its disc is wholly hidden until it climbs.
double FarHills(double x) { return 176 + 9 * std::sin(x * 0.019 + 1.3) + 5 * std::sin(x * 0.061 + 0.4); }

struct Star {
  double x, y, bright, rate, phase;
};

// The fixed seed gives the same sky in every frame and run. Values are drawn in the order written,
// b first, so reordering them changes the picture. Squaring b favours faint stars: 0.5 gives a
// brightness of 0.4375.
const std::vector<Star>& Stars() {
  static const std::vector<Star> stars = [] {
    std::vector<Star> s;
    Rng rng(1997);
    for (int i = 0; i < kStars; ++i) {
      const double b = rng.Uniform();
      s.push_back({rng.Uniform() * kFilmWidth, rng.Uniform() * 170, 0.25 + 0.75 * b * b, 1 + 3 * rng.Uniform(),
                   6.3 * rng.Uniform()});
    }
    return s;
  }();
  return stars;
}

// The village on the near shore: its houses' walls and roofs, with a few
// lit windows.
struct House {
  double left, width, wall, roof;
  bool lit;
};
constexpr House kHouses[] = {{14, 34, 10, 9, true},   {52, 26, 8, 8, false}, {84, 40, 12, 10, true},
                             {214, 30, 9, 8, true},   {250, 42, 12, 10, false}, {296, 30, 10, 9, true}};

// True (and whether it is a lit window) when (x, y) is part of a house.
bool InHouse(double x, double y, bool& window) {
  // window is written only when a house is hit, so the caller must set it to false beforehand.
  for (const House& h : kHouses) {
    const double base = kShore, eave = base - h.wall, top = eave - h.roof, mid = h.left + h.width / 2;
    if (y >= eave && y < base && x >= h.left && x < h.left + h.width) {
      // Panes are 3 pixels wide and 4 high, repeating every 10 pixels: the first house, 34 wide
      // from x 14, gets them at x 19, 29 and 39.
      window = h.lit && y > eave + 2 && y < eave + 6 && std::fmod(x - h.left, 10) > 5 && std::fmod(x - h.left, 10) < 8;
      return true;
    }
    // A roof whose eaves sweep up at their ends.
    if (y >= top && y < eave) {
      // Half the roof's width grows from 0.22 of the house's at the ridge to 0.58 plus 5 pixels at
      // the eaves: for the first house from 7.5 to 24.7, well past its wall at 17.
      const double k = (y - top) / h.roof, half = h.width * 0.22 + (h.width * 0.36 + 5) * std::pow(k, 0.7);
      const double lift = std::pow(std::abs(x - mid) / (half + 0.01), 6) * 3;
      if (std::abs(x - mid) < half && y >= top + lift * (1 - k)) {
        window = false;
        return true;
      }
    }
  }
  return false;
}

Rgb Sky(double y) {
  // The sixth power keeps the dusk near the horizon: halfway down its weight is about 0.005, at
  // the shore 0.35.
  const double k = std::clamp(y / 200, 0.0, 1.0);
  return Add(Mix(kSkyTop, kSkyLow, k * k), kDusk, 0.35 * std::pow(k, 6));
}

// The stars' light at time t, one value a pixel: a point each, with a
// small cross for the brightest.
std::vector<double> Starlight(double t) {
  // Built once a frame, so that a pixel needs one lookup and not a pass over all the stars.
  std::vector<double> light(static_cast<size_t>(kFilmWidth) * kFilmHeight);
  auto put = [&](int x, int y, double v) {
    if (x >= 0 && y >= 0 && x < kFilmWidth && y < kFilmHeight) light[static_cast<size_t>(y) * kFilmWidth + x] += v;
  };
  for (const Star& s : Stars()) {
    const double v = s.bright * (0.75 + 0.25 * std::sin(t * s.rate + s.phase));
    const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
    put(x, y, v);
    // Tests the star's steady brightness and not the twinkling v, or the cross would blink on and
    // off. Its arms may leave the picture, which put ignores.
    if (s.bright > 0.7)
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) put(x + dx, y + dy, 0.3 * v);
  }
  return light;
}

// The moon's light at distance d from its centre: the disc with a darker
// limb and its seas, the glow about it and the halo's ring, reddish inside
// and bluish outside.
Rgb Moonlight(Rgb c, double dx, double dy, double halo) {
  const double d = std::hypot(dx, dy);
  if (d < kMoonRadius + 1) {
    // Softens the rim: full moon up to 18.5 from the centre, half at 19, none from 19.5. The disc
    // replaces c, so it hides the stars behind it.
    const double edge = std::clamp(kMoonRadius + 0.5 - d, 0.0, 1.0);
    Rgb m = Mix(kMoon, kMoonShade, std::pow(d / kMoonRadius, 4) * 0.6);
    const double seas = std::exp(-std::pow(std::hypot(dx + 6, dy + 4) / 6, 2)) +
                        0.8 * std::exp(-std::pow(std::hypot(dx - 5, dy - 6) / 5, 2)) +
                        0.6 * std::exp(-std::pow(std::hypot(dx - 7, dy + 7) / 4, 2));
    m = Mix(m, kMoonShade, std::min(1.0, seas) * 0.55);
    return Mix(c, m, edge);
  }
  c = Add(c, kGlow, 0.55 * std::exp(-(d - kMoonRadius) / 16));
  const double ring = std::exp(-std::pow((d - kHaloRadius) / 4.5, 2)) * halo;
  // Runs from -1 at distance 49 to 1 at 59, taking red from 230 down to 150 and blue from 140 up
  // to 240 across the ring.
  const double tint = std::clamp((d - kHaloRadius) / 5, -1.0, 1.0);
  return Add(c, {190 - 40 * tint, 185, 190 + 50 * tint}, 0.5 * ring);
}

Rgb Water(double x, double y, double t, double moonY, double halo) {
  const double depth = (y - kShore) / (kFilmHeight - kShore);
  Rgb c = Mix(Add(kWater, kSkyLow, 0.35), kWater, depth);
  // The moon's path on the water, broken by the ripples.
  const double up = std::clamp((kMoonLowY - 10 - moonY) / 50, 0.0, 1.0);
  const double spread = 5 + depth * 22;
  const double ripple = 0.5 + 0.5 * std::sin(y * 1.7 + t * 3.1 + std::sin(x * 0.3 + t));
  const double path = std::exp(-std::pow((x - kMoonX) / spread, 2)) * ripple * up;
  c = Add(c, kMoon, 0.6 * path * (1 - 0.5 * depth));
  // The ring is mirrored as two upright bands, 54 pixels to either side of the moon's column.
  const double ringRow = std::exp(-std::pow(std::abs(x - kMoonX) - kHaloRadius, 2) / 30) * halo * up;
  return Add(c, {150, 150, 200}, 0.12 * ringRow * ripple);
}

uint8_t Byte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

// The values follow NightFilm's field order, so a change there must be made here too. The halo
// starts at 5.5 s, before the moon stops at 7.5.
NightFilm OpeningFilm(const Unifont& font) {
  return {13.3, 0.8, 7.5, 5.5, 9.5, 8.5, 10.5, -1, 1.0, LetterMask(font, "달무리", {3.0, 4.0, 4}, 3)};
}

NightFilm EndingFilm(const Unifont& font) {
  return {8.0, -1, 0, -1, 0, 3.0, 4.5, 1.2, 1.5, LetterMask(font, "1장 끝", {2.0, 2.6, 2}, 3)};
}

void PaintNight(const NightFilm& film, double t, std::vector<uint8_t>& rgb) {
  rgb.resize(static_cast<size_t>(kFilmWidth) * kFilmHeight * 3);
  const double moonY = kMoonLowY + (kMoonHighY - kMoonLowY) * Smooth(film.riseFrom, film.riseTo, t);
  const double halo = Smooth(film.haloFrom, film.haloTo, t);
  const double words = Smooth(film.wordsFrom, film.wordsTo, t);
  const double light = Smooth(0, 1, t) * (1 - Smooth(film.length - film.fadeOut, film.length, t));
  // A start of -1 puts the whole crossing before time 0. It lasts 0.9 s, so a start between -0.9
  // and 0 would still show its end.
  const double starK = (t - film.starAt) / 0.9;  // the falling star's way, 0 .. 1
  const int wordsLeft = (kFilmWidth - film.words.width) / 2, wordsTop = 150 - film.words.height / 2;
  const std::vector<double> stars = Starlight(t);
  for (int py = 0; py < kFilmHeight; ++py)
    for (int px = 0; px < kFilmWidth; ++px) {
      const double x = px + 0.5, y = py + 0.5;
      bool window = false;
      Rgb c;
      // Tested from near to far, first hit wins; the moon is painted only in the sky branch, which
      // is what lets it rise from behind the hills.
      if (y >= kShore) c = Water(x, y, t, moonY, halo);
      else if (InHouse(x, y, window)) c = window ? Mix(kNearHill, kWindow, 0.8 + 0.2 * std::sin(t * 2 + x)) : kNearHill;
      else if (y >= FarHills(x)) c = Add(kHill, kGlow, 0.05 * Smooth(kMoonLowY, kMoonHighY, moonY));
      else c = Moonlight(Add(Sky(y), {235, 235, 255}, stars[static_cast<size_t>(py) * kFilmWidth + px]), x - kMoonX, y - moonY, halo);
      if (starK > 0 && starK < 1 && y < kShore) {
        // A short bright head and a fading tail along its way.
        const double hx = 250 - 120 * starK, hy = 24 + 50 * starK;
        // The star moves along (-120, 50), whose length is 130: `along` is the distance behind the
        // head, `across` the distance off the line. Halfway, with the head at (190, 49), the point
        // (202, 44) has along 13 and across 0.
        const double along = ((hx - x) * -120 + (hy - y) * 50) / 130, across = std::abs((x - hx) * 50 + (y - hy) * 120) / 130;
        if (along >= 0 && along < 28 && across < 1.2)
          c = Add(c, {255, 250, 230}, (1 - along / 28) * (1.2 - across) * std::sin(starK * 3.14159));
      }
      // These run past the mask on every side, so the lookups below depend on Get accepting such
      // positions and answering 0.
      const int wx = px - wordsLeft, wy = py - wordsTop;
      if (words > 0 && film.words.Get(wx, wy)) c = Mix(c, kGold, words);
      else if (words > 0 && (film.words.Get(wx + 1, wy + 1) || film.words.Get(wx - 1, wy) || film.words.Get(wx, wy - 1)))
        c = Mix(c, {20, 16, 30}, 0.6 * words);
      uint8_t* out = &rgb[(static_cast<size_t>(py) * kFilmWidth + px) * 3];
      out[0] = Byte(c.r * light);
      out[1] = Byte(c.g * light);
      out[2] = Byte(c.b * light);
    }
}
