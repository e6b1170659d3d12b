#pragma once
// The drawings of the item icons, grouped by the kind of thing: each draws
// one item, or a family of items told apart by a shape.
#include "mkdemo/item_pen.h"
#include "mkdemo/system_palette.h"

// Weapons.
struct BladeShape {
  double length;            // from the guard to the tip
  double width;             // at the guard
  double flare = 0;         // the blade widens by this share toward the tip
  double curve = 0;         // the tip bends back toward the spine
  double edgePoint = 0.3;   // share of the length over which each side
  double spinePoint = 0.3;  //   narrows into the tip
  int steel = syscol::kGrey;
  int tone = 0;               // shifts the levels of the blade and the grip
  int guard = syscol::kGold;  // also the pommel
  double guardHalf = 3.5;
  int grip = syscol::kBrown;
  double gripLength = 6;
  bool wrapped = false;  // a cord wound round the grip
};
void Blade(Pen& p, const BladeShape& s);
void Star(Pen& p, int points, double outer, double inner, double turn, int tone);
struct PistolShape {
  double barrel;
  int trim;  // ramp of the cylinder and the trigger guard
  int grip;
};
void Pistol(Pen& p, const PistolShape& s);
void LongGun(Pen& p, bool doubleBarrel);
struct ClubShape {
  int ramp;
  int tone;
  double width;
  bool pipe;  // hollow, with a joint; otherwise a grip and a strap
};
void Club(Pen& p, const ClubShape& s);
void Plank(Pen& p);
void Hammer(Pen& p);
void Dynamite(Pen& p, bool clock);
void BombBox(Pen& p);
void Grenade(Pen& p);

// Things to wear.
struct ShoeShape {
  int ramp;
  int tone;
  double shaft;   // height of the leg above the foot; 0 for a low shoe
  double upturn;  // how far the toe curls up
  int sole;
  double soleHeight;
  bool laces = false;
  bool pair = true;
};
void Shoe(Pen& p, const ShoeShape& s);
void Sandals(Pen& p);
struct GarmentShape {
  int ramp;
  int tone;
  double length;  // from the shoulders to the hem
  int collar;     // ramp of the collar band and the ties
  bool rainbowSleeves = false;
  bool emblem = false;  // a gold roundel on the chest and shoulders, a belt
  bool plates = false;  // rows of laced plates
  int skirt = -1;       // ramp of a long skirt under a short jacket
};
void Garment(Pen& p, const GarmentShape& s);
struct GloveShape {
  int ramp;
  int tone;
  int cuff;
  bool studs = false;
  bool mitt = false;  // a boxing glove
};
void Glove(Pen& p, const GloveShape& s);
void Topknot(Pen& p);
void ConicalHat(Pen& p);
void Gat(Pen& p);

// Goods, food and treasures.
void ClockFace(Pen& p, Point centre, double r);
void PocketWatch(Pen& p);
void Telescope(Pen& p);
struct BottleShape {
  int glass;
  int tone;
  double rx, ry;  // the body
  double bulb;    // radius of an upper bulb (a gourd bottle); 0 for none
  double neck;    // length of the neck
  bool label = false;  // a square body with a red-cross label
  bool sparkles = false;
};
void Bottle(Pen& p, const BottleShape& s);
void Ointment(Pen& p);
void HerbPacket(Pen& p);
void Ribs(Pen& p);
void SweetPotato(Pen& p);
void Cabbage(Pen& p);
void Cucumber(Pen& p);
void Pancake(Pen& p);
void DriedFish(Pen& p);
void Antler(Pen& p);
void Ginseng(Pen& p);
void GoldPig(Pen& p);
void Hairpin(Pen& p);
void Crown(Pen& p);
void Vase(Pen& p);
void Necklace(Pen& p);
void Coins(Pen& p);
