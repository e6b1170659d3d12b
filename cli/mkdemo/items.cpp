// The item icons: "sitem.dat" has the icon of every item number, "uitem.dat"
// the same icon lit up (an equipped or a quest item), "item3.dat" a smaller
// one for the equipment strip. Item numbers no item uses get an empty frame.
#include "mkdemo/bank_frames.h"
#include "mkdemo/item_art.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"

using namespace syscol;

namespace {

// The number of item numbers, 0 to 72, and so the frame count of the two large icon banks. An
// entry in kItemArt numbered 73 or more would never be drawn unless this grows with it.
constexpr int kItemNumbers = 73;
constexpr int kIconSide = 32;
constexpr int kSmallSide = 24;
// The strip's bank has an unused frame after the weapons.
constexpr int kFirstWorn = 36;

// The families' members.
constexpr BladeShape kDagger{.length = 13, .width = 4};
// In these descriptions a member that is not named keeps the default of its struct, so each line
// lists just what sets the item apart. The named members have to stay in the order the struct
// declares them, or the initialiser does not compile.
constexpr BladeShape kEbonySword{.length = 20, .width = 3.4, .edgePoint = 0.08, .spinePoint = 0.08, .tone = -3,
                                 .guard = kGrey, .guardHalf = 2.5, .grip = kGrey, .gripLength = 7};
constexpr BladeShape kKatana{.length = 21, .width = 3, .curve = 2.5, .edgePoint = 0.15, .spinePoint = 0.03,
                             .guardHalf = 3, .grip = kNavy, .gripLength = 7, .wrapped = true};
constexpr BladeShape kSabre{.length = 18, .width = 4.5, .flare = 0.5, .curve = 3, .spinePoint = 0.08};
constexpr PistolShape kRevolver{.barrel = 10, .trim = kGrey, .grip = kBrown};
constexpr PistolShape kSpecialPistol{.barrel = 14, .trim = kGold, .grip = kKhaki};
constexpr ClubShape kIronPipe{.ramp = kGrey, .tone = 0, .width = 4.5, .pipe = true};
constexpr ClubShape kBaton{.ramp = kGrey, .tone = -1, .width = 4, .pipe = false};
constexpr ShoeShape kSock{
    .ramp = kGrey, .tone = 2, .shaft = 11, .upturn = 6, .sole = kGrey, .soleHeight = 0, .pair = false};
constexpr ShoeShape kRubberShoes{.ramp = kGrey, .tone = 2, .shaft = 0, .upturn = 4, .sole = kGrey, .soleHeight = 0};
constexpr ShoeShape kCombatBoots{
    .ramp = kGrey, .tone = -1, .shaft = 11, .upturn = 0, .sole = kBrown, .soleHeight = 2.5, .laces = true};
constexpr GarmentShape kWhiteJacket{.ramp = kGrey, .tone = 2, .length = 14, .collar = kGrey};
constexpr GarmentShape kSilkHanbok{
    .ramp = kPink, .tone = 1, .length = 9, .collar = kPurple, .rainbowSleeves = true, .skirt = kCrimson};
constexpr GarmentShape kOvercoat{.ramp = kBlue, .tone = 0, .length = 23, .collar = kGrey};
constexpr GarmentShape kArmour{.ramp = kGrey, .tone = 0, .length = 18, .collar = kRed, .plates = true};
constexpr GarmentShape kDragonRobe{.ramp = kRed, .tone = 0, .length = 23, .collar = kRed, .emblem = true};
constexpr GloveShape kWorkGloves{.ramp = kGrey, .tone = 2, .cuff = kBlue};
constexpr GloveShape kLeatherGloves{.ramp = kBrown, .tone = 1, .cuff = kBrown};
constexpr GloveShape kBoxingGloves{.ramp = kRed, .tone = 1, .cuff = kGrey, .mitt = true};
constexpr GloveShape kStuddedGloves{.ramp = kGrey, .tone = -2, .cuff = kGrey, .studs = true};
constexpr BottleShape kPotion{.glass = kTeal, .tone = 2, .rx = 9, .ry = 8.5, .bulb = 0, .neck = 8, .sparkles = true};
constexpr BottleShape kGourd{.glass = kOrange, .tone = 0, .rx = 8, .ry = 7.5, .bulb = 5, .neck = 2};
constexpr BottleShape kMedicine{.glass = kOrange, .tone = -1, .rx = 6.5, .ry = 8, .bulb = 0, .neck = 4, .label = true};

using Drawing = void (*)(Pen&);

// Ties an item number to the function that paints it. `draw` is a plain function pointer, so the
// lambdas in the table can't capture anything and name their shape constant directly.
struct ItemArt {
  int number;
  Drawing draw;
};

// Entries are found by `number`, not by position, so their order is free and gaps are allowed: 17
// to 34 have no entry and come out as the clear pixel. If a number stood here twice, the first
// entry would win.
const ItemArt kItemArt[] = {
    {0, Plank},
    {1, [](Pen& p) { Blade(p, kDagger); }},
    {2, [](Pen& p) { Star(p, 4, 14, 3.2, -90, -1); }},
    {3, [](Pen& p) { Star(p, 8, 12.5, 6, -67.5, 1); }},
    {4, [](Pen& p) { Blade(p, kEbonySword); }},
    {5, [](Pen& p) { Blade(p, kKatana); }},
    {6, [](Pen& p) { Blade(p, kSabre); }},
    {7, [](Pen& p) { Dynamite(p, false); }},
    {8, Grenade},
    {9, [](Pen& p) { Pistol(p, kRevolver); }},
    {10, [](Pen& p) { Pistol(p, kSpecialPistol); }},
    {11, [](Pen& p) { LongGun(p, false); }},
    {12, [](Pen& p) { LongGun(p, true); }},
    {13, [](Pen& p) { Club(p, kIronPipe); }},
    {14, [](Pen& p) { Club(p, kBaton); }},
    {15, [](Pen& p) { Dynamite(p, true); }},
    {16, Hammer},
    {35, BombBox},
    {36, [](Pen& p) { Shoe(p, kSock); }},
    {37, Sandals},
    {38, [](Pen& p) { Shoe(p, kRubberShoes); }},
    {39, [](Pen& p) { Shoe(p, kCombatBoots); }},
    {40, [](Pen& p) { Garment(p, kWhiteJacket); }},
    {41, [](Pen& p) { Garment(p, kSilkHanbok); }},
    {42, [](Pen& p) { Garment(p, kOvercoat); }},
    {43, [](Pen& p) { Garment(p, kArmour); }},
    {44, [](Pen& p) { Garment(p, kDragonRobe); }},
    {45, [](Pen& p) { Glove(p, kWorkGloves); }},
    {46, [](Pen& p) { Glove(p, kLeatherGloves); }},
    {47, [](Pen& p) { Glove(p, kBoxingGloves); }},
    {48, [](Pen& p) { Glove(p, kStuddedGloves); }},
    {49, Topknot},
    {50, ConicalHat},
    {51, Gat},
    {52, PocketWatch},
    {53, Telescope},
    {54, [](Pen& p) { Bottle(p, kPotion); }},
    {55, [](Pen& p) { Bottle(p, kGourd); }},
    {56, Ointment},
    {57, [](Pen& p) { Bottle(p, kMedicine); }},
    {58, HerbPacket},
    {59, Ribs},
    {60, SweetPotato},
    {61, Cabbage},
    {62, Cucumber},
    {63, Pancake},
    {64, DriedFish},
    {65, Antler},
    {66, Ginseng},
    {67, GoldPig},
    {68, Hairpin},
    {69, Crown},
    {70, Vase},
    {71, Necklace},
    {72, Coins},
};

// The item's icon `side` pixels square, or a single clear pixel for a number
// no item uses.
Canvas Drawn(int number, int side) {
  for (const ItemArt& art : kItemArt)
    if (art.number == number) {
      // The painter learns the size through the pen's canvas alone, so one function serves both
      // the 32 pixel icon and the 24 pixel one.
      Canvas c(side, side);
      Pen pen(c);
      art.draw(pen);
      return c;
    }
  // The caller still adds this pixel as a frame. Skipping it would shift the frames of the items
  // that follow.
  return Canvas(1, 1);
}

// Takes its canvas by value, as Lit does, so both can start from the same bare drawing.
Canvas Outlined(Canvas c) {
  Outline(c, Tone(kGrey, 0));
  return c;
}

// One level brighter within each ramp, ringed in gold.
Canvas Lit(Canvas c) {
  // The low three bits are the place within a ramp of eight, so 5 becomes 6 while 7 stays, as one
  // more step would land in the next ramp. This relies on the ramps starting at multiples of
  // eight. Clear pixels lie below kGrey and are left alone.
  for (uint8_t& px : c.pixels)
    if (px >= kGrey && px < kWhiteAlt && (px & 7) < 7) ++px;
  // The rings come after the brightening, which would otherwise shift the orange one too. The gold
  // is laid first, so that the second call works on a shape that already includes it.
  Outline(c, Tone(kGold, 7));
  Outline(c, Tone(kOrange, 4));
  return c;
}

// The icons' hot spot lies inside them, so that an icon drawn at the
// inventory's and the store's places sits in their boxes.
constexpr int kIconHot = 8;
bool AddIcon(Frames& frames, const Canvas& c, const char* bank) { return AddFrame(frames, c, kIconHot, kIconHot, bank); }
// The strip's icons have their hot spot at the top-left corner, unlike the large ones at 8, 8.
bool AddStripIcon(Frames& frames, const Canvas& c) { return AddFrame(frames, c, 0, 0, "item3.dat"); }

}  // namespace

// Fills the three banks side by side and writes them when every frame has been made, so a failed
// frame leaves none of the files written. In the two large banks the frame index is the item
// number. The strip's bank runs one ahead from item 36 on: item 35 is frame 35, the spare is frame
// 36 and item 40 is frame 41.
bool MakeItemIcons(const Demo& demo) {
  Frames normal, lit, small;
  for (int number = 0; number < kItemNumbers; ++number) {
    // The spare has to go in before item 36 adds its own frame.
    if (number == kFirstWorn && !AddStripIcon(small, Canvas(1, 1))) return false;
    const Canvas icon = Drawn(number, kIconSide);
    // The small icon is painted anew at its own size, not scaled down from the large one.
    if (!AddIcon(normal, Outlined(icon), "sitem.dat") || !AddIcon(lit, Lit(icon), "uitem.dat") ||
        !AddStripIcon(small, Outlined(Drawn(number, kSmallSide))))
      return false;
  }
  return WriteBank(demo, "sitem.dat", normal) && WriteBank(demo, "uitem.dat", lit) &&
         WriteBank(demo, "item3.dat", small);
}
