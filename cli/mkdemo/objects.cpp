// The demo's map objects, "ALL.OS_" at the root of the data tree: a door
// that swings open, a burning brazier, a crate that breaks, a rug that
// lies under everything and a hammer lying in the grass, catching the
// moonlight.
#include <algorithm>
#include <cmath>

#include "formats/object_archive.h"
#include "mkdemo/demo.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"

namespace {

constexpr int kDoor = 100;
constexpr int kBrazier = 101;
constexpr int kCrate = 102;
constexpr int kRug = 103;
constexpr int kHammer = 104;

bool AddFrame(ArchiveKind& kind, const Canvas& c) {
  ArchiveFrame f{static_cast<int16_t>(c.width), static_cast<int16_t>(c.height), 0, 0, {}};
  if (!CanvasRuns(c, "object kind " + std::to_string(kind.kind), f.runs)) return false;
  kind.frames.push_back(std::move(f));
  return true;
}

// The whole sequence: every frame once, in order.
void PlayAll(ArchiveKind& kind) {
  std::vector<int16_t> steps;
  for (size_t i = 0; i < kind.frames.size(); ++i) steps.push_back(static_cast<int16_t>(i));
  kind.sequences.push_back(steps);
}

// The door leaf turns on its left hinge: it narrows frame by frame and
// uncovers the dark doorway.
Canvas Door(int step) {
  const int w = 48, h = 72, frame = 4;
  Canvas c(w, h);
  c.Rect(0, 0, w, h, syscol::kGrey + 3);
  c.Rect(frame, frame, w - 2 * frame, h - frame, syscol::kNavy);
  const int leaf = static_cast<int>(std::lround((w - 2 * frame) * std::cos(step * M_PI / 8.5)));
  for (int x = 0; x < leaf; ++x) {
    double light = step == 0 ? 0.55 : 0.3 + 0.3 * x / std::max(1, leaf);
    for (int y = frame; y < h; ++y) c.Set(frame + x, y, x % 10 == 9 ? syscol::kBrown + 1 : Shade(syscol::kBrown, light));
  }
  if (leaf > 10) c.Disc(frame + leaf - 6, h / 2, 2, syscol::kGold + 6);
  return c;
}

// A stone bowl on a post with a flame that flickers through four shapes.
Canvas Brazier(int step) {
  static const double kSway[4] = {0, 1.5, -1, 0.8};
  static const double kHeight[4] = {22, 19, 24, 20};
  const int w = 24, h = 56, bowl = 24;
  Canvas c(w, h);
  c.Rect(10, bowl, 4, h - bowl, syscol::kBrown + 2);
  c.Rect(4, bowl - 4, 16, 5, syscol::kGrey + 4);
  for (int y = 0; y < bowl - 4; ++y)
    for (int x = 0; x < w; ++x) {
      double up = (bowl - 4 - y) / kHeight[step];  // 0 at the bowl, 1 at the tip
      double half = 7 * std::sqrt(std::max(0.0, 1 - up)) * (1 - 0.3 * up);
      double dx = x - 12 - kSway[step] * up * up;
      if (up >= 1 || std::abs(dx) > half) continue;
      double heat = 1 - std::abs(dx) / (half + 0.5) * 0.7 - up * 0.4;
      c.Set(x, y, heat > 0.75 ? syscol::kGold + 7 : heat > 0.45 ? syscol::kOrange + 6 : syscol::kRed + 5);
    }
  return c;
}

// A crate of planks: whole, cracked, bursting, and a heap of splinters.
Canvas Crate(int step) {
  const int side = 40;
  Canvas c(side, side);
  if (step < 2) {
    c.Rect(0, 0, side, side, syscol::kBrown + 1);
    c.Rect(2, 2, side - 4, side - 4, syscol::kBrown + 4);
    for (int i = 2; i < side - 2; ++i) c.Set(i, i, syscol::kBrown + 2);
    for (int y = 10; y < side; y += 10) c.Rect(2, y, side - 4, 1, syscol::kBrown + 2);
    if (step == 1)
      for (int i = 0; i < 14; ++i) c.Set(18 + (i % 3) - 1 + i / 5, 6 + 2 * i, syscol::kNavy);
    return c;
  }
  static const int kPieces[6][4] = {{2, 14, 12, 4}, {22, 8, 14, 4}, {8, 26, 4, 10},
                                    {26, 24, 10, 4}, {14, 18, 4, 8}, {30, 32, 6, 3}};
  for (const auto& p : kPieces) {
    int y = step == 2 ? p[1] : side - 4 - p[3] / 2 - (p[0] % 3);
    c.Rect(p[0], y, p[2], std::min(p[3], side - y), syscol::kBrown + 4);
  }
  return c;
}

// A round rug with a gold border and a purple field.
Canvas Rug() {
  const int w = 80, h = 40;
  Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double d = std::hypot((x - 39.5) / 40, (y - 19.5) / 20);
      if (d >= 1) continue;
      bool border = d > 0.82 || std::abs(d - 0.5) < 0.05;
      c.Set(x, y, border ? syscol::kGold + 4 : Shade(syscol::kPurple, 0.35 + 0.2 * ((x / 6 + y / 4) % 2)));
    }
  return c;
}

// A smith's hammer dropped on its side in the grass: the iron head at the
// left, the handle with its carved letters running down to the right, and
// the moon glinting on the head, so that it is seen from afar.
Canvas Hammer() {
  const int w = 48, h = 32;
  Canvas c(w, h);
  for (int y = 23; y < 29; ++y)  // its shadow, thin enough to let the grass through
    for (int x = 6; x < 46; ++x)
      if (std::hypot((x - 26) / 20.0, (y - 26) / 3.0) < 1 && (x + y) % 2) c.Set(x, y, syscol::kNavy);
  c.Line({17, 17}, {44, 25}, 3.6, syscol::kBrown + 2);
  c.Line({17, 16}, {44, 24}, 1.4, syscol::kBrown + 5);
  for (int i = 0; i < 4; ++i) c.Set(26 + 4 * i, 20 + i, syscol::kBrown);  // the carving
  c.Polygon({{3, 11}, {20, 6}, {24, 18}, {7, 23}}, syscol::kGrey + 3);
  c.Polygon({{3, 11}, {20, 6}, {21, 10}, {4, 15}}, syscol::kGrey + 6);
  c.Line({3, 12}, {7, 22}, 1.6, syscol::kGrey + 1);  // the striking face
  for (int d = -4; d <= 4; ++d) {  // the glint
    c.Set(15 + d, 8, syscol::kWhite);
    c.Set(15, 8 + d, syscol::kWhite);
  }
  c.Rect(14, 7, 3, 3, syscol::kGold + 7);
  return c;
}

template <class Draw>
bool MakeKind(std::vector<ArchiveKind>& kinds, int number, int frames, Draw draw) {
  ArchiveKind kind;
  kind.kind = number;
  for (int i = 0; i < frames; ++i)
    if (!AddFrame(kind, draw(i))) return false;
  PlayAll(kind);
  kinds.push_back(std::move(kind));
  return true;
}

}  // namespace

bool MakeObjectArchive(const Demo& demo) {
  std::vector<ArchiveKind> kinds;
  bool ok = MakeKind(kinds, kDoor, 5, Door) && MakeKind(kinds, kBrazier, 4, Brazier) &&
            MakeKind(kinds, kCrate, 4, Crate) && MakeKind(kinds, kRug, 1, [](int) { return Rug(); }) &&
            MakeKind(kinds, kHammer, 1, [](int) { return Hammer(); });
  return ok && WriteDemoFile(demo, "ALL.OS_", EncodeObjectArchive(kinds));
}
