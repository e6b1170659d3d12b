// Faces: the portraits beside the dialogue box ("GFace.dat") and the foes'
// small faces on the battle bar ("BFace.dat"), each cut from the same
// figure the character's sprites are drawn from and enlarged, so that a
// player knows who is speaking or fighting. "GFace.dat" has the layout of
// a sprite bank.

#include "mkdemo/bank_frames.h"
#include "mkdemo/face_cuts.h"
#include "mkdemo/item_pen.h"
#include "mkdemo/panel_art.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"

using namespace syscol;

namespace {

// Portrait n shows character kSpeakers[n]: the hero, the townspeople, the
// gang's boss, then the ferryman, the monk, the father and the great chief.
constexpr int kSpeakers[] = {101, 10, 11, 12, 13, 14, 15, 16, 20, 24, 30, 68, 17, 18, 19, 66};
// The small face of each foe, by the game's table of character numbers.
constexpr struct {
  int face, charId;
} kFoeFaces[] = {{8, 65}, {9, 66}, {10, 67}, {11, 68}, {12, 69}, {17, 75}, {20, 84}};
constexpr int kSmallFaces = 36;

}  // namespace

Canvas Framed(const Canvas& cut, int border) {
  Canvas c(cut.width + 2 * border, cut.height + 2 * border);
  NavyPanel(c, 0, 0, c.width, c.height);
  for (int y = 0; y < cut.height; ++y)
    for (int x = 0; x < cut.width; ++x)
      if (const uint8_t px = cut.Get(x, y)) c.Set(x + border, y + border, px);
  return c;
}


bool MakeFaces(const Demo& demo) {
  Frames portraits, small;
  for (int charId : kSpeakers)
    if (!AddFrame(portraits, Framed(HeadCut(charId, 26, 4), 4), 0, 0, "GFace.dat")) return false;
  for (int face = 0; face < kSmallFaces; ++face) {
    Canvas c(1, 1);
    for (const auto& f : kFoeFaces)
      if (f.face == face) c = Framed(HeadCut(f.charId, 13, 2), 1);
    if (!AddFrame(small, c, c.width / 2, c.height / 2 + 2, "BFace.dat")) return false;
  }
  return WriteBank(demo, "GFace.dat", portraits) && WriteBank(demo, "BFace.dat", small);
}
