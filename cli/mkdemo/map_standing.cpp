// What stands on the demo maps: houses, trees, bushes, rocks, walls and the
// town gate, the well, fences, lamps, market stalls and the smith's anvil
// and hearth. Each is drawn into the picture and the overlay with its
// ground line, and blocks its footprint.
#include <algorithm>
#include <cmath>

#include "mkdemo/map_painters.h"
#include "mkdemo/sprite_art.h"

namespace {

using mapcol::Ramp;

constexpr int kWallHeight = 84;  // a house's front wall

// Distance d is 0 in the middle and 1 on the rim. The dither level is full up to d = 2/3 and then
// falls to 0, which gives the shadow a soft edge.
void ShadeEllipse(MapArt& art, double cx, double cy, double rx, double ry, int steps) {
  for (int y = static_cast<int>(cy - ry); y <= cy + ry; ++y)
    for (int x = static_cast<int>(cx - rx); x <= cx + rx; ++x) {
      const double d = std::hypot((x - cx) / rx, (y - cy) / ry);
      if (d < 1 && Dither(x, y, std::min(1.0, (1 - d) * 3))) art.Shade(x, y, steps);
    }
}

// The shadow something round casts east of x0 on its ground line: an
// ellipse `offset` to the east by day, stretched eastwards by a low sun.
void CastShadow(MapArt& art, double x0, double base, double offset, double rx, double ry) {
  const double length = art.ShadowLength();
  // The centre moves by the same amount the radius grows, so the western edge moves only with the
  // offset. With offset 10 and rx 20, length 1 spans x0 - 10 to x0 + 30, and length 2 spans x0 to
  // x0 + 80.
  ShadeEllipse(art, x0 + offset * length + rx * (length - 1), base, rx * length, ry, 2);
}

// Blobs of foliage: each pixel takes the blob it lies deepest in, lit from the upper left.
struct Blob {
  // Centre and radius in pixels; the radius is a divisor in Foliage, so it must not be 0.
  double x, y, r;
};

// Walks the box round all the blobs and calls put(x, y, v) for each covered pixel, v being its
// brightness. The caller picks the colour ramp and the ground line, which lets trees and bushes
// share this code.
template <class Put>
void Foliage(const MapArt& art, const std::vector<Blob>& blobs, int salt, Put put) {
  // The box starts inside out, so an empty list of blobs draws nothing.
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const Blob& b : blobs) {
    left = std::min(left, b.x - b.r);
    right = std::max(right, b.x + b.r);
    top = std::min(top, b.y - b.r);
    bottom = std::max(bottom, b.y + b.r);
  }
  for (int y = static_cast<int>(top); y <= bottom; ++y)
    for (int x = static_cast<int>(left); x <= right; ++x) {
      // Starting at 0 leaves `in` null for a pixel outside all the blobs. Inside, depth is 1 at a
      // blob's centre and 0 on its edge: 6 pixels from the centre of a blob of radius 10 it is 1 -
      // 36/100 = 0.64.
      double depth = 0;
      const Blob* in = nullptr;
      for (const Blob& b : blobs) {
        const double d = 1 - ((x - b.x) * (x - b.x) + (y - b.y) * (y - b.y)) / (b.r * b.r);
        if (d > depth) depth = d, in = &b;
      }
      // Noise nudges the depth before the cut at 0.04, so the outline crumbles like leaves instead
      // of following a clean circle.
      const double ragged = 0.12 * (art.Noise(x, y, 3, salt) - 0.5);
      if (!in || depth + ragged < 0.04) continue;
      // Within a circle -(dx + dy) reaches at most r times the square root of 2, hence the 1.41.
      // Brightness therefore runs from about 0.92 at the upper left to 0.08 at the lower right.
      const double lit = 0.5 + 0.42 * (-(x - in->x) - (y - in->y)) / (in->r * 1.41);
      const double clumps = 0.3 * (art.Noise(x, y, 4, salt + 1) - 0.5) + 0.15 * (art.Noise(x, y, 1.6, salt + 2) - 0.5);
      // A shallow pixel becomes a dark rim. Depth is the greatest over the blobs, so no rim shows
      // where another blob covers the pixel more deeply. The last term darkens the crown by up to
      // 0.1 towards its foot.
      const double v = depth < 0.12 ? lit * 0.45 : lit + clumps - 0.1 * (y - top) / (bottom - top);
      put(x, y, v);
    }
}

// One middle blob of 0.7 r with `count` smaller ones round it, at 0.25 to 0.5 r from the centre
// and 0.45 to 0.65 r in radius. Angle, distance and size come from hashes of the index and the
// salt, so callers mix the position into the salt to vary the shape from place to place.
std::vector<Blob> Crown(const MapArt& art, double cx, double cy, double r, int count, int salt) {
  std::vector<Blob> blobs{{cx, cy, r * 0.7}};
  for (int i = 0; i < count; ++i) {
    // The remainder of 628, divided by 100, is an angle from 0 to 6.27, very nearly a full turn in
    // radians.
    const double a = (art.Hash(i, 1, salt) % 628) / 100.0, d = r * (0.25 + 0.25 * (art.Hash(i, 2, salt) % 100) / 100.0);
    blobs.push_back({cx + std::cos(a) * d, cy + std::sin(a) * d * 0.75, r * (0.45 + 0.2 * (art.Hash(i, 3, salt) % 100) / 100.0)});
  }
  return blobs;
}

// The material of a house's front wall at (x, y), `fromTop` pixels below its top.
uint8_t WallColour(const MapArt& art, int wall, int left, int right, int x, int y, int fromTop, int base) {
  // Tested before the material, so plaster, plank and stone walls share the same footing.
  if (y >= base - 8) {  // a stone footing
    // A negative tone from Blocks marks a joint and has to be replaced before it reaches the ramp;
    // the other callers do the same.
    const double b = Blocks(art, x, y, 16, 8, 60);
    return RampColour(mapcol::kStone, b < 0 ? 0.15 : b - 0.1, x, y);
  }
  const double eave = fromTop < 10 ? -0.25 * (10 - fromTop) / 10 : 0;  // the roof's shadow
  if (wall == 0) {  // plaster in a timber frame
    // Posts 6 pixels wide start at 0, 72, 144 and so on from the left corner. The right corner
    // gets its own post, since the width need not be a multiple of 72.
    const bool post = x - left < 6 || right - x <= 6 || (x - left) % 72 < 6 || (fromTop >= 4 && fromTop < 10);
    if (post) return RampColour(mapcol::kWood, 0.22 + 0.1 * (x - left < 3) + eave, x, y);
    return RampColour(mapcol::kPlaster, 0.62 + 0.12 * (art.Noise(x, y, 6, 61) - 0.5) + eave, x, y);
  }
  if (wall == 1) {  // planks
    // Planks are 8 pixels high, and the last row of each is the dark gap below it.
    const int plank = fromTop / 8;
    if (fromTop % 8 == 7) return RampColour(mapcol::kWood, 0.08, x, y);
    // Sampling x slowly and y quickly stretches the noise into streaks along the plank.
    const double grain = 0.12 * (art.Noise(x * 0.25, y * 3, 4, 62) - 0.5);
    // The hash takes the plank's number and the house's left edge but not x, so a plank keeps one
    // tone over its whole length.
    return RampColour(mapcol::kWood, 0.42 + 0.2 * (art.Hash(plank, left, 63) % 100) / 100.0 + grain + eave, x, y);
  }
  const double b = Blocks(art, x, y, 22, 12, 64);  // stone
  return RampColour(mapcol::kStone, b < 0 ? 0.2 : b + 0.1 + eave, x, y);
}

// A window pane at (x, y) from its top-left corner: dark by day, lamplight
// behind it after dark, brightest low down where the lamp stands.
uint8_t Glass(const MapArt& art, int x, int y, int h) {
  if (!art.LampsLit()) {
    if (x + y == 12 || x + y == 14) return RampColour(mapcol::kDark, 0.85, x, y);  // a glint
    return RampColour(mapcol::kDark, 0.3 + 0.35 * y / h, x, y);
  }
  // Halfway down a pane 26 high the level is 0.4 + 0.6 * 13 / 26 = 0.7, so lamplight outweighs
  // ember there.
  const double glow = 0.4 + 0.6 * y / h;
  return Dither(x, y, glow) ? mapcol::kLamplight : mapcol::kEmber;
}

// `left` and `top` mark the glass area of 26 by 26; the frame adds 2 pixels around it and the sill
// takes 3 rows below. `base` is the house's ground line and does not affect the position.
void Window(MapArt& art, int left, int top, int base, bool flowers) {
  const int w = 26, h = 26;
  for (int y = top - 2; y < top + h + 3; ++y)
    for (int x = left - 2; x < left + w + 2; ++x) {
      // Rows below the glass also count as frame, so the sill has to be tested before it.
      const bool frame = x < left || x >= left + w || y < top || y >= top + h || x == left + w / 2 || y == top + h / 2;
      uint8_t c;
      if (y >= top + h) c = RampColour(mapcol::kPlaster, 0.9, x, y);  // the sill
      else if (frame) c = RampColour(mapcol::kWood, 0.18, x, y);
      else c = Glass(art, x - left, y - top, h);
      art.Stand(x, y, c, base);
    }
  if (!flowers) return;
  static const int kColours[] = {mapcol::kFlowerRed, mapcol::kFlowerPink, mapcol::kFlowerYellow};
  for (int x = left - 2; x < left + w + 2; ++x) {
    art.Stand(x, top + h + 3, RampColour(mapcol::kWood, 0.3, x, 0), base);
    art.Stand(x, top + h + 4, RampColour(mapcol::kWood, 0.3, x, 0), base);
    const uint32_t hsh = art.Hash(x, top, 65);
    // One hash decides both height and colour. With 6 the pixel sits on the lower row, and 6 % 3
    // == 0 makes it a flower, colour 6 / 3 % 3 = 2, yellow. With 7 it sits one row higher and is a
    // leaf, as are about two in three.
    art.Stand(x, top + h + 2 - static_cast<int>(hsh % 2), hsh % 3 ? RampColour(mapcol::kLeaf, 0.6, x, 0) : kColours[hsh / 3 % 3], base);
  }
}

void Door(MapArt& art, int left, int base) {
  const int w = 48, h = 72;
  for (int y = base - h; y < base; ++y)
    for (int x = left; x < left + w; ++x) {
      const bool frame = x < left + 4 || x >= left + w - 4 || y < base - h + 4;
      const double v = frame ? 0.2 : ((x - left) % 10 == 4 ? 0.15 : 0.45 + 0.1 * art.Noise(x * 0.3, y * 2, 5, 66));
      art.Stand(x, y, RampColour(mapcol::kWood, v, x, y), base);
    }
  art.Stand(left + w - 12, base - h / 2, mapcol::kFlowerYellow, base);
  art.Stand(left + w - 12, base - h / 2 + 1, mapcol::kFlowerOrange, base);
  // The step lies south of the ground line and flat, so it is laid with Ground, which takes no
  // ground line.
  for (int y = base; y < base + 5; ++y)  // a step in front
    for (int x = left - 4; x < left + w + 4; ++x) art.Ground(x, y, RampColour(mapcol::kStone, 0.6 - 0.1 * (y - base), x, y));
}

// Shared by houses, the gate and the well: `roof` is 0 for red tiles, 1 for slate and 2 for
// thatch. `t` runs from 0 at the ridge to 1 at the eave, and `sideDistance` is the distance in
// pixels to the nearer slanting edge.
uint8_t RoofColour(const MapArt& art, int roof, int x, int y, int ridge, double t, double sideDistance) {
  const Ramp ramp = roof == 0 ? mapcol::kRoofRed : roof == 1 ? mapcol::kRoofSlate : mapcol::kThatch;
  const int fromRidge = y - ridge;
  double v = 0.68 - 0.3 * t;
  if (sideDistance < 4) v -= 0.25;  // the hips fall away from the light
  if (roof == 2) {  // thatch: straw streaks and a thick rounded eave
    v += 0.22 * (art.Noise(x * 1.5, y * 0.2, 3, 67) - 0.5) + 0.1 * (art.Noise(x, y, 2, 68) - 0.5);
    // The darkening starts at 0.2 where t is 0.88 and reaches 0.5 at the eave, which makes the
    // edge look rounded.
    if (t > 0.88) v -= 0.2 + 0.3 * (t - 0.88) / 0.12;
    return RampColour(ramp, v, x, y);
  }
  // The cap is six rows: five lighter ones, then a dark one that sets it off from the tiles.
  if (fromRidge < 6) return RampColour(ramp, v + 0.15 - (fromRidge == 5 ? 0.3 : 0), x, y);  // the ridge cap
  // Rows of tiles are 9 pixels high and counted from below the cap: 20 pixels under the ridge is
  // row 1, pixel 5 within it.
  const int row = (fromRidge - 6) / 9, inRow = (fromRidge - 6) % 9;
  // Odd rows shift by 7, half a tile, so the joints do not line up from row to row.
  const int column = (x + (row & 1) * 7) / 14;
  if (inRow >= 7) v -= 0.3;                                 // the shadow under the next row
  else if ((x + (row & 1) * 7) % 14 == 0) v -= 0.2;         // the joint between tiles
  else v += 0.08 * (art.Hash(column, row, 69) % 3) - 0.05;  // tile to tile
  // Set last, because it replaces whatever the tile pattern worked out.
  if (t > 0.94) v = 0.12;                                   // the eave's edge
  return RampColour(ramp, v, x, y);
}

void Chimney(MapArt& art, int left, int ridge, int base) {
  for (int y = ridge - 24; y < ridge + 18; ++y)
    for (int x = left; x < left + 18; ++x) {
      const double b = Blocks(art, x, y, 9, 6, 70);
      const double v = y < ridge - 20 ? 0.8 : b < 0 ? 0.2 : b + (x < left + 4 ? 0.1 : -0.05);
      art.Stand(x, y, RampColour(mapcol::kStone, v, x, y), base);
    }
}

}  // namespace

// Gives the tone of a masonry pixel, or -1 on a joint. Other tones stay between 0.3 and 0.85, so
// the sign alone tells the two apart. The pattern hangs on picture coordinates, not on the object,
// so pieces with the same block size and salt continue each other's courses.
double Blocks(const MapArt& art, int x, int y, int w, int h, int salt) {
  // Rounding down instead of towards zero keeps blocks the same size at negative coordinates. For
  // 20 by 7 blocks, (25, 10) lies in row 1, is shifted to 35, and so falls in column 1 at (15, 3)
  // within the block.
  const int row = static_cast<int>(std::floor(double(y) / h));
  const int shifted = x + (row & 1) * w / 2;
  const int column = static_cast<int>(std::floor(double(shifted) / w));
  const int lx = shifted - column * w, ly = y - row * h;
  if (lx == 0 || ly == 0) return -1;
  const double tone = 0.4 + 0.3 * (art.Hash(column, row, salt) % 100) / 100.0;
  // The top row of a block catches the light and its bottom row is darker, so courses look raised.
  return tone + (ly == 1 ? 0.15 : ly == h - 1 ? -0.1 : 0);
}

// Paints from back to front: shadow, wall, door and windows, roof, chimney. The roof must follow
// the wall because it hangs over the wall's top 12 rows.
void PaintHouse(MapArt& art, const RecipeStep& step) {
  const int left = step.numbers[0], base = SnapBase(step.numbers[1]), w = step.numbers[2], depth = step.numbers[3];
  const int roof = RecipeWordIndex(step, 0), wall = RecipeWordIndex(step, 1);
  // With a base of 580 and a depth of 100, the wall starts at 496, the ridge lies at 396 and the
  // eave ends at 508.
  const int wallTop = base - kWallHeight, ridge = wallTop - depth, eave = wallTop + 12;
  // The shadow on the ground to the right: a wedge widening towards the front.
  for (int y = base - depth; y < base + 4; ++y) {
    // Before the light's length is applied, the reach grows from 6 at the back to nearly 28 at the
    // front, then shrinks by 7 a row to close the wedge. At depth 100, row 50 gives 6 + 11 = 17. A
    // depth of 0 never reaches the division.
    const int reach = static_cast<int>(art.ShadowLength() * (y < base ? 6 + 22 * (y - (base - depth)) / depth : 28 - 7 * (y - base)));
    for (int x = left + w; x < left + w + reach; ++x)
      if (Dither(x, y, x < left + w + reach - 3 ? 0.9 : 0.45)) art.Shade(x, y, 2);
  }
  for (int y = wallTop; y < base; ++y)
    for (int x = left; x < left + w; ++x) art.Stand(x, y, WallColour(art, wall, left, left + w, x, y, y - wallTop, base), base);
  const int doorLeft = left + w / 2 - 24;
  Door(art, doorLeft, base);
  const int windowTop = wallTop + 22;
  for (int side : {-1, 1}) {
    // Wall left between the door and the corner, less a margin of 20; a window takes 62 of it. A
    // house 220 wide has 86 - 20 = 66 on either side, so one window each. Too little room, even a
    // negative amount, gives none.
    const int room = side < 0 ? doorLeft - left - 20 : left + w - (doorLeft + 48) - 20;
    for (int i = 0; i < room / 62; ++i) {
      // The two offsets differ because x is a window's left edge; with the frames counted, both
      // sides leave 20 pixels beside the door.
      const int x = side < 0 ? doorLeft - 48 - 62 * i : doorLeft + 48 + 22 + 62 * i;
      Window(art, x, windowTop, base, art.Hash(x, base, 71) % 2 == 0);
    }
  }
  // How far each end of the ridge is drawn in. At a quarter of the width or less, the ridge keeps
  // at least half the house's width, so the two slopes never cross.
  const int inset = std::min(w / 4, depth / 2);
  for (int y = ridge; y < eave; ++y) {
    const double t = double(y - ridge) / (eave - ridge);
    // For a house at 120, 220 wide and 100 deep, the inset is 50: the ridge runs from 160 to 300,
    // and the eave widens to about 110 to 350.
    const int from = left - 10 + static_cast<int>((1 - t) * inset), to = left + w + 10 - static_cast<int>((1 - t) * inset);
    for (int x = from; x < to; ++x) art.Stand(x, y, RoofColour(art, roof, x, y, ridge, t, std::min(x - from, to - 1 - x)), base);
  }
  // Only tiled roofs may have one, and the hash of the position grants it to about half of them.
  // It comes after the roof, as its lower part stands on the tiles.
  if (roof != 2 && art.Hash(left, base, 72) % 2) Chimney(art, left + w * 2 / 3, ridge + 8, base);
  // Blocks the ground the house covers, `depth` behind the ground line, not the taller area its
  // picture fills.
  art.BlockBox(left, base - depth, left + w, base);
}

// All proportions follow from the size r. At 30 the trunk is 10 wide and 24 high, and the crown's
// centre lies 40.5 above the ground line.
void PaintTree(MapArt& art, const RecipeStep& step) {
  const int x0 = step.numbers[0], base = SnapBase(step.numbers[1]), r = step.numbers[2];
  const int trunkW = std::max(6, r / 3), trunkH = r * 4 / 5;
  CastShadow(art, x0, base - 2, r * 0.4, r * 1.05, r * 0.38);
  // The trunk rises r / 2 above its nominal height, so its end disappears behind the crown, which
  // is painted afterwards.
  for (int y = base - trunkH - r / 2; y < base; ++y) {
    // The lowest four rows widen by 1 to 4 pixels on each side, like roots.
    const int flare = y > base - 5 ? (y - (base - 5)) : 0;
    for (int x = x0 - trunkW / 2 - flare; x < x0 + trunkW / 2 + flare; ++x) {
      const double across = double(x - (x0 - trunkW / 2 - flare)) / (trunkW + 2 * flare);
      art.Stand(x, y, RampColour(mapcol::kWood, 0.5 - 0.4 * across + 0.15 * (art.Noise(x * 2, y * 0.4, 3, 73) - 0.5), x, y), base);
    }
  }
  const double cy = base - trunkH - r * 0.55;
  Foliage(art, Crown(art, x0, cy, r, 6, x0 * 7 + base), 74, [&](int x, int y, double v) {
    art.Stand(x, y, RampColour(mapcol::kLeaf, v, x, y), base);
  });
  // Only the trunk and 3 pixels beside it block; the ground under the crown stays open.
  art.BlockBox(x0 - trunkW / 2 - 3, base - 8, x0 + trunkW / 2 + 3, base);
}

void PaintPine(MapArt& art, const RecipeStep& step) {
  const int x0 = step.numbers[0], base = SnapBase(step.numbers[1]), r = step.numbers[2];
  const int trunkH = r / 2, height = r * 3;
  CastShadow(art, x0, base - 2, r * 0.35, r * 0.9, r * 0.3);
  for (int y = base - trunkH; y < base; ++y)
    for (int x = x0 - 3; x < x0 + 3; ++x) art.Stand(x, y, RampColour(mapcol::kWood, x < x0 ? 0.35 : 0.15, x, y), base);
  // Three tiers, each a jagged triangle wider at its foot.
  for (int tier = 0; tier < 3; ++tier) {
    // Each tier is height / 2 tall but starts only height / 4 above the last, so neighbours
    // overlap by half. For r = 20 the tiers are 30 high with feet 15 apart, and the later, higher
    // ones are painted over the lower.
    const int foot = base - trunkH - tier * height / 4, top = foot - height / 2;
    const double half = r * (1.0 - 0.22 * tier);
    for (int y = top; y < foot; ++y) {
      const double t = double(y - top) / (foot - top);
      // The noise depends on the row alone, so both sides jut out together. Multiplying it by t
      // keeps the tip sharp.
      const double reach = half * t + 3 * (art.Noise(x0, y, 3, 75 + tier) - 0.5) * t;
      for (int x = static_cast<int>(x0 - reach); x <= x0 + reach; ++x) {
        // The added 1 keeps the division valid at the tip, where the reach is 0.
        const double side = (x - x0) / (reach + 1);
        const bool needles = (art.Hash(x, y, 76) % 5) == 0;
        const double v = 0.55 - 0.35 * side - 0.3 * t * t + (needles ? -0.15 : 0);
        art.Stand(x, y, RampColour(mapcol::kFoliage, v, x, y), base);
      }
    }
  }
  art.BlockBox(x0 - 6, base - 8, x0 + 6, base);
}

void PaintBush(MapArt& art, const RecipeStep& step) {
  const int x0 = step.numbers[0], base = SnapBase(step.numbers[1]), r = step.numbers[2];
  CastShadow(art, x0, base - 1, r * 0.3, r * 1.1, r * 0.35);
  // Decided once for the whole bush from its position; then about one pixel in 53 turns red,
  // unless it lies in shade.
  const bool berries = art.Hash(x0, base, 77) % 2;
  Foliage(art, Crown(art, x0, base - r * 0.75, r, 4, x0 * 3 + base), 78, [&](int x, int y, double v) {
    uint8_t c = RampColour(mapcol::kFoliage, v + 0.1, x, y);
    if (berries && art.Hash(x, y, 79) % 53 == 0 && v > 0.3) c = mapcol::kFlowerRed;
    art.Stand(x, y, c, base);
  });
  art.BlockBox(x0 - r * 2 / 3, base - 10, x0 + r * 2 / 3, base);
}

void PaintRock(MapArt& art, const RecipeStep& step) {
  const int x0 = step.numbers[0], base = SnapBase(step.numbers[1]), r = step.numbers[2];
  const double cx = x0, cy = base - r * 0.55;
  CastShadow(art, x0, base - 1, r * 0.35, r * 1.1, r * 0.3);
  for (int y = static_cast<int>(cy - r); y < base; ++y)
    for (int x = static_cast<int>(cx - r * 1.2); x <= cx + r * 1.2; ++x) {
      const double a = std::atan2(y - cy, x - cx);
      // The edge depends on the direction from the centre, which gives a lumpy outline, and the
      // salt includes x0 so that rocks at different x differ.
      const double edge = r * (0.85 + 0.25 * art.Noise(a * 6 + 10, 0, 1, 80 + x0));
      // The divisors make the rock wider than tall. The loop stops at the ground line, which cuts
      // its underside flat.
      const double d = std::hypot((x - cx) / 1.15, (y - cy) / 0.85);
      if (d > edge) continue;
      double v = 0.5 + 0.4 * (-(x - cx) - (y - cy)) / (r * 1.6) + 0.15 * (art.Noise(x, y, 3, 81) - 0.5);
      if (d > edge - 1.5) v -= 0.3;
      if (art.Noise(x, y, 6, 82) > 0.78 && art.Noise(x, y, 2, 83) > 0.6) v -= 0.25;  // cracks and pits
      art.Stand(x, y, RampColour(mapcol::kStone, v, x, y), base);
    }
  art.BlockBox(x0 - r, base - r / 2, x0 + r, base);
}

// Draws just two directions. Equal y values make an east-west wall; anything else runs north-south
// at the first x, and the second x is not used.
void PaintWall(MapArt& art, const RecipeStep& step) {
  const int height = 56, thickness = 20;
  const auto& n = step.numbers;
  if (n[1] == n[3]) {  // running east-west: the face and the cap
    const int base = SnapBase(n[1]), left = std::min(n[0], n[2]), right = std::max(n[0], n[2]);
    // With a base of 300 the cap fills rows 224 to 243 and the face 244 to 299.
    for (int y = base - height - thickness; y < base; ++y)
      for (int x = left; x < right; ++x) {
        const bool cap = y < base - height;
        const double b = cap ? Blocks(art, x, y, 30, thickness / 2, 84) : Blocks(art, x, y, 26, 13, 85);
        const double v = cap ? (b < 0 ? 0.45 : b + 0.3) : (b < 0 ? 0.12 : b - 0.05 + (y < base - height + 3 ? -0.2 : 0));
        art.Stand(x, y, RampColour(mapcol::kStone, v, x, y), base);
      }
    for (int y = base; y < base + 5; ++y)
      for (int x = left; x < right; ++x)
        if (Dither(x, y, 1 - (y - base) / 5.0)) art.Shade(x, y, 2);
    art.BlockBox(left, base - thickness, right, base);
    return;
  }
  // Running north-south: the cap seen from above, the face at its south end.
  const int x0 = n[0] - thickness / 2, top = std::min(n[1], n[3]), bottom = SnapBase(std::max(n[1], n[3]));
  for (int y = top - height; y < bottom; ++y)
    for (int x = x0; x < x0 + thickness; ++x) {
      const bool face = y >= bottom - height;
      // On the cap the block's width and height swap roles compared with the east-west wall,
      // because the stones lie along the other direction.
      const double b = face ? Blocks(art, x, y, 26, 13, 85) : Blocks(art, x, y, thickness / 2, 30, 84);
      double v = face ? (b < 0 ? 0.12 : b - 0.05) : (b < 0 ? 0.45 : b + 0.3);
      if (!face && (x == x0 || x == x0 + thickness - 1)) v = 0.1;
      // A cap pixel belongs to the ground 56 rows below it, so the ground line moves south along
      // the wall: with the south end at 400, row 300 takes 356 before snapping. Using the south
      // end throughout would place the whole length at its front.
      art.Stand(x, y, RampColour(mapcol::kStone, v, x, y), face ? bottom : SnapBase(std::min(y + height, bottom)));
    }
  for (int y = top; y < bottom; ++y)
    for (int x = x0 + thickness; x < x0 + thickness + 8; ++x)
      if (Dither(x, y, 1 - (x - x0 - thickness) / 8.0)) art.Shade(x, y, 2);
  art.BlockBox(x0, top, x0 + thickness, bottom);
}

void PaintGate(MapArt& art, const RecipeStep& step) {
  const int x0 = step.numbers[0], base = SnapBase(step.numbers[1]), opening = step.numbers[2];
  const int pillarW = 40, pillarH = 108;
  // x0 is the middle of the opening and the pillars stand outside it: an opening of 80 puts them
  // at x0 - 80 and x0 + 40.
  const int leftPillar = x0 - opening / 2 - pillarW, rightPillar = x0 + opening / 2;
  for (int px : {leftPillar, rightPillar}) {
    for (int y = base - pillarH; y < base; ++y)
      for (int x = px; x < px + pillarW; ++x) {
        const double b = Blocks(art, x, y, 20, 14, 86);
        const double v = (b < 0 ? 0.15 : b + 0.05) + (x < px + 4 ? 0.15 : x >= px + pillarW - 4 ? -0.15 : 0);
        art.Stand(x, y, RampColour(mapcol::kStone, v, x, y), base);
      }
    // Each pillar blocks on its own; a single box under the lintel would close the passage.
    art.BlockBox(px, base - 24, px + pillarW, base);
  }
  // The lintel with its little roof spanning both pillars.
  const int roofTop = base - pillarH - 20, beamTop = base - pillarH + 6;
  // The roof covers the top 6 rows of the pillars, so it has to come after them.
  for (int y = roofTop; y < beamTop; ++y) {
    const double t = double(y - roofTop) / (beamTop - roofTop);
    const int from = leftPillar - 8 + static_cast<int>((1 - t) * 14), to = rightPillar + pillarW + 8 - static_cast<int>((1 - t) * 14);
    for (int x = from; x < to; ++x) art.Stand(x, y, RoofColour(art, 1, x, y, roofTop, t, std::min(x - from, to - 1 - x)), base);
  }
  for (int y = beamTop; y < beamTop + 18; ++y)
    for (int x = leftPillar + pillarW; x < rightPillar; ++x) {
      const bool board = std::abs(x - x0) < 34 && y > beamTop + 3 && y < beamTop + 15;
      const uint8_t c = board ? (std::abs(x - x0) > 31 || y == beamTop + 4 || y == beamTop + 14
                                     ? RampColour(mapcol::kWood, 0.1, x, y)
                                     : static_cast<uint8_t>(mapcol::kCanvasCream))
                              : RampColour(mapcol::kWood, y < beamTop + 3 ? 0.6 : 0.3, x, y);
      art.Stand(x, y, c, base);
    }
  // A few dark strokes on the board, like painted letters.
  for (int i = 0; i < 4; ++i)
    for (int y = beamTop + 7; y < beamTop + 12; ++y) art.Stand(x0 - 21 + i * 13 + (y % 2), y, mapcol::kDark.first + 1, base);
}

namespace {

// The water down the well, (dx, dy) from its middle: after dark the moon
// lies in it, wavering, with a thin ring of its halo.
uint8_t WellWater(const MapArt& art, int dx, int dy, int fromTop, double ry) {
  if (art.LampsLit()) {
    // The moon's centre lies a little right of the middle and one row up. Odd rows shift by a
    // pixel, which makes it waver, and the factor 1.6 flattens it as seen at a slant.
    const double d = std::hypot(dx - 5 + (dy % 2), (dy + 1) * 1.6);
    if (d < 4.5) return d < 3 ? mapcol::kMoonWhite : mapcol::kMoonPale;
    if (std::abs(d - 9) < 0.8 && Dither(dx, dy, 0.6)) return mapcol::kMoonPale;
  }
  // Brightens from 0.1 at the far edge to 0.6 over the full height of the ellipse; halfway down it
  // is 0.35.
  return RampColour(mapcol::kDeep, 0.1 + 0.5 * fromTop / (2 * ry), dx, dy);
}

}  // namespace

void PaintWell(MapArt& art, const RecipeStep& step) {
  const int x0 = step.numbers[0], base = SnapBase(step.numbers[1]);
  const double cy = base - 16, rx = 30, ry = 15;
  CastShadow(art, x0, base - 4, 12, 40, 14);
  for (int y = static_cast<int>(cy - ry - 10); y < base; ++y)
    for (int x = x0 - 32; x <= x0 + 32; ++x) {
      // Two equal ellipses, the foot on the ground and the rim 10 pixels higher. Testing the rim's
      // first puts water and rim stones in front, and the foot's ellipse fills in the outer wall
      // below them.
      const double outer = std::hypot((x - x0) / rx, (y - cy) / ry);
      const double top = std::hypot((x - x0) / rx, (y - cy + 10) / ry);
      if (top < 0.72) art.Stand(x, y, WellWater(art, x - x0, y - (cy - 10), y - (cy - 10 - ry), ry), base);
      else if (top < 1) {
        const double a = std::atan2(y - cy + 10, x - x0);
        // The angle is scaled to about 44 stones round the rim. A pixel is a joint if adding 0.06
        // carries it past a whole number: 3.95 does, 3.90 does not.
        const bool joint = static_cast<int>((a + M_PI) * 7) != static_cast<int>((a + M_PI) * 7 + 0.06);
        art.Stand(x, y, RampColour(mapcol::kStone, joint ? 0.2 : 0.75 - 0.2 * (y > cy - 10), x, y), base);
      } else if (outer < 1 && y > cy - 10) {
        const double b = Blocks(art, x, y, 12, 5, 87);
        art.Stand(x, y, RampColour(mapcol::kStone, b < 0 ? 0.15 : b - 0.1, x, y), base);
      }
    }
  for (int px : {x0 - 28, x0 + 24})  // posts, beam, roof
    for (int y = base - 76; y < base - 20; ++y)
      for (int x = px; x < px + 5; ++x) art.Stand(x, y, RampColour(mapcol::kWood, x == px ? 0.5 : 0.25, x, y), base);
  for (int y = base - 74; y < base - 70; ++y)
    for (int x = x0 - 28; x < x0 + 29; ++x) art.Stand(x, y, RampColour(mapcol::kWood, 0.35, x, y), base);
  for (int y = base - 72; y < base - 44; ++y) art.Stand(x0, y, RampColour(mapcol::kSand, 0.3, x0, y), base);  // the rope
  // The bucket begins on the row where the rope ends.
  for (int y = base - 44; y < base - 36; ++y)
    for (int x = x0 - 4; x < x0 + 5; ++x) art.Stand(x, y, RampColour(mapcol::kWood, y == base - 44 ? 0.1 : 0.5, x, y), base);
  for (int y = base - 98; y < base - 74; ++y) {
    const double t = double(y - (base - 98)) / 24;
    const int from = x0 - 40 + static_cast<int>((1 - t) * 12), to = x0 + 41 - static_cast<int>((1 - t) * 12);
    for (int x = from; x < to; ++x) art.Stand(x, y, RoofColour(art, 0, x, y, base - 98, t, std::min(x - from, to - 1 - x)), base);
  }
  art.BlockBox(x0 - 32, base - 30, x0 + 32, base);
}

void PaintFence(MapArt& art, const RecipeStep& step) {
  const auto& n = step.numbers;
  const int x1 = n[0], y1 = n[1], x2 = n[2], y2 = n[3];
  // `posts` counts the spans, so there is one post more than that. A fence 100 long gets 4 spans
  // and 5 posts. The minimum of 1 keeps `post` from dividing by zero on a very short fence.
  const int length = static_cast<int>(std::hypot(x2 - x1, y2 - y1)), posts = std::max(1, length / 22);
  // Multiplying before dividing puts the last post exactly on (x2, y2).
  auto post = [&](int i) { return std::make_pair(x1 + (x2 - x1) * i / posts, y1 + (y2 - y1) * i / posts); };
  for (int i = 0; i < posts; ++i) {  // the rails between posts, at two heights
    auto [ax, ay] = post(i);
    auto [bx, by] = post(i + 1);
    for (int k = 0; k <= 22; ++k) {
      // The ground line is taken afresh at each sample, so a slanting fence has the right depth
      // along its whole length.
      const int x = ax + (bx - ax) * k / 22, y = ay + (by - ay) * k / 22, base = SnapBase(y);
      for (int lift : {9, 18})
        for (int t = 0; t < 3; ++t)
          art.Stand(x, y - lift + t, RampColour(mapcol::kWood, t == 0 ? 0.7 : t == 1 ? 0.45 : 0.2, x, y), base);
    }
  }
  for (int i = 0; i <= posts; ++i) {
    auto [px, py] = post(i);
    for (int y = py - 26; y < py; ++y)
      for (int x = px - 2; x < px + 3; ++x) art.Stand(x, y, RampColour(mapcol::kWood, x < px ? 0.55 : 0.25, x, y), SnapBase(py));
  }
  art.Block(x1, y1, x2, y2);
}

// A pool of light on the ground round a lamp's foot, brightest in the
// middle and dithered out at the rim; what stands is left alone.
void LightPool(MapArt& art, int x0, int base, double rx) {
  // Keeps the proportion of the street lamp's pool, 70 by 34, at other sizes.
  const double ry = rx * 34 / 70;
  for (int y = static_cast<int>(base - ry); y <= base + ry; ++y)
    for (int x = static_cast<int>(x0 - rx); x <= x0 + rx; ++x) {
      const double d = std::hypot((x - x0) / rx, (y - base) / ry);
      if (d >= 1 || !art.Inside(x, y) || art.Standing(x, y)) continue;
      const double light = 4.2 * (1 - d);
      // The whole part of the light is applied outright and the fraction by dithering. At d = 0.4
      // the light is 2.52: two steps, and a third where the dither passes at 0.52. This hides the
      // rings between steps.
      const int steps = static_cast<int>(light) + Dither(x, y, light - std::floor(light));
      // Shade darkens with positive steps, so the light passes them as negative.
      if (steps > 0) art.Shade(x, y, -steps);
    }
}

void PaintLamp(MapArt& art, const RecipeStep& step) {
  const int x0 = step.numbers[0], base = SnapBase(step.numbers[1]);
  const bool lit = art.LampsLit();
  if (lit) LightPool(art, x0, base, 70);
  for (int y = base - 6; y < base; ++y)
    for (int x = x0 - 5; x < x0 + 5; ++x) art.Stand(x, y, RampColour(mapcol::kStone, 0.4, x, y), base);
  for (int y = base - 66; y < base - 6; ++y)
    for (int x = x0 - 2; x < x0 + 2; ++x) art.Stand(x, y, RampColour(mapcol::kDark, x < x0 ? 0.5 : 0.2, x, y), base);
  for (int y = base - 84; y < base - 64; ++y)
    for (int x = x0 - 7; x < x0 + 7; ++x) {
      // The middle column is a bar of the frame, and it splits the flame behind it in two.
      const bool frame = y < base - 80 || y >= base - 67 || x == x0 - 7 || x == x0 + 6 || x == x0;
      const bool flame = lit && std::hypot(x - x0 + 0.5, y - (base - 73)) < 3.5;
      const uint8_t glass = lit ? (flame ? mapcol::kFlame : mapcol::kLamplight)
                                : (y < base - 74 ? mapcol::kCanvasCream : mapcol::kFlowerYellow);
      art.Stand(x, y, frame ? RampColour(mapcol::kDark, 0.3, x, y) : glass, base);
    }
  art.BlockBox(x0 - 5, base - 6, x0 + 5, base);
}

void PaintStall(MapArt& art, const RecipeStep& step) {
  const int left = step.numbers[0], base = SnapBase(step.numbers[1]), w = step.numbers[2];
  static const int kCloth[] = {mapcol::kFlowerRed, mapcol::kFlowerBlue, mapcol::kFlowerYellow, mapcol::kFlowerOrange};
  const uint8_t cloth = static_cast<uint8_t>(kCloth[RecipeWordIndex(step, 0)]);
  CastShadow(art, left + w / 2, base, 10, w / 2 + 14, 10);
  for (int y = base - 30; y < base; ++y)  // the table
    for (int x = left; x < left + w; ++x) {
      const double v = y < base - 24 ? 0.75 : (x - left) % 12 == 0 ? 0.1 : 0.35;
      art.Stand(x, y, RampColour(mapcol::kWood, v, x, y), base);
    }
  static const int kGoods[] = {mapcol::kFlowerRed, mapcol::kFlowerOrange, mapcol::kFlowerYellow, mapcol::kLeaf.first + 6};
  // Heaps are 6 wide and start 7 apart. The colour changes every 21 pixels from the left edge, so
  // offsets 6, 13 and 20 share one and 27 begins the next.
  for (int gx = left + 6; gx < left + w - 6; gx += 7) {  // heaps of fruit
    const uint8_t c = static_cast<uint8_t>(kGoods[(gx - left) / 21 % 4]);
    for (int y = base - 37; y < base - 30; ++y)
      for (int x = gx; x < gx + 6; ++x)
        if (std::hypot(x - gx - 2.5, y - (base - 33.5)) < 3.2)
          art.Stand(x, y, x - gx < 2 && y < base - 34 ? static_cast<uint8_t>(mapcol::kCanvasCream) : c, base);
  }
  for (int px : {left + 2, left + w - 6})
    for (int y = base - 86; y < base - 30; ++y)
      for (int x = px; x < px + 4; ++x) art.Stand(x, y, RampColour(mapcol::kWood, 0.3, x, y), base);
  // Painted after the posts, whose tops it covers.
  for (int y = base - 102; y < base - 80; ++y)  // the striped awning with a scalloped hem
    for (int x = left - 8; x < left + w + 8; ++x) {
      const int stripe = (x - left + 8) / 12;
      // A circle of radius 6 round each stripe's middle trims the hem. On the lowest three rows
      // the stripe's first column, 6 from the middle, falls outside it and leaves a notch between
      // scallops.
      if (y >= base - 84 && std::hypot((x - left + 8) % 12 - 6, y - (base - 84)) > 6) continue;
      const uint8_t c = stripe % 2 ? static_cast<uint8_t>(mapcol::kCanvasCream) : cloth;
      art.Stand(x, y, y < base - 99 ? RampColour(mapcol::kDark, 0.4, x, y) : c, base);
    }
  art.BlockBox(left, base - 30, left + w, base);
}

void PaintAnvil(MapArt& art, const RecipeStep& step) {
  const int x0 = step.numbers[0], base = SnapBase(step.numbers[1]);
  CastShadow(art, x0, base - 1, 6, 16, 5);
  for (int y = base - 14; y < base; ++y)  // the stump
    for (int x = x0 - 8; x < x0 + 8; ++x) art.Stand(x, y, RampColour(mapcol::kWood, x < x0 - 4 ? 0.55 : 0.3, x, y), base);
  // Fills one block of iron with a lit top row. The three calls below stack without gaps: the foot
  // ends where the stump begins, and the face ends where the waist begins.
  auto iron = [&](int left, int top, int w, int h, double v) {
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x) art.Stand(x, y, RampColour(mapcol::kDark, v + (y == top ? 0.35 : 0), x, y), base);
  };
  iron(x0 - 9, base - 18, 18, 4, 0.35);   // the foot
  iron(x0 - 5, base - 24, 10, 6, 0.25);   // the waist
  iron(x0 - 12, base - 30, 26, 6, 0.45);  // the face
  // The top edge sinks and the bottom edge rises with i, from four rows next to the face down to
  // one at i = 7.
  for (int i = 0; i < 10; ++i)            // the horn, tapering to the west
    for (int y = base - 30 + i / 3; y < base - 26 - i / 4; ++y) art.Stand(x0 - 13 - i, y, RampColour(mapcol::kDark, 0.5, x0, y), base);
  art.BlockBox(x0 - 9, base - 6, x0 + 9, base);
}

void PaintHearth(MapArt& art, const RecipeStep& step) {
  // Here x is the left edge, not the middle as for the anvil.
  const int left = step.numbers[0], base = SnapBase(step.numbers[1]), w = 44, h = 34;
  const bool lit = art.LampsLit();
  for (int y = base - h; y < base; ++y)
    for (int x = left; x < left + w; ++x) {
      const double b = Blocks(art, x, y, 11, 6, 91);
      // Below 1 inside the arch of the mouth. Its centre lies 6 above the ground line, so the
      // ellipse's lower part is cut off and the opening stands on the ground.
      const double mouth = std::hypot((x - left - w / 2.0) / 13, (y - (base - 6)) / 16.0);
      uint8_t c = RampColour(mapcol::kRoofRed, b < 0 ? 0.1 : b - 0.05, x, y);  // brick
      if (y < base - h + 4) c = RampColour(mapcol::kStone, 0.75, x, y);         // the stone top
      else if (mouth < 1) {                                                     // the coals in the mouth
        // Hottest in the middle and cooler towards the rim, with noise to break the bands into
        // single coals.
        const double heat = 1 - mouth + 0.3 * (art.Noise(x, y, 3, 92) - 0.5);
        c = lit ? (heat > 0.55 ? mapcol::kFlame : heat > 0.25 ? mapcol::kLamplight : mapcol::kEmber)
                : RampColour(mapcol::kRoofRed, heat > 0.4 ? 0.5 : 0.15, x, y);
      }
      art.Stand(x, y, c, base);
    }
  for (int y = base - h - 34; y < base - h; ++y)  // the flue
    for (int x = left + 8; x < left + 20; ++x) art.Stand(x, y, RampColour(mapcol::kDark, x < left + 11 ? 0.45 : 0.2, x, y), base);
  if (lit)
    for (int y = base; y < base + 14; ++y)  // the glow on the ground before it
      for (int x = left; x < left + w; ++x)
        if (Dither(x, y, 1 - (y - base) / 14.0)) art.Shade(x, y, -2);
  // Only a strip 8 deep at the foot blocks, however high the brickwork and the flue rise in the
  // picture.
  art.BlockBox(left, base - 8, left + w, base);
}
