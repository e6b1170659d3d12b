// Who is in the demo's cast: how each character looks, which motion every
// animation code shows, and the action table the game reads from "all.tx_".
#include "mkdemo/cast_members.h"

#include "mkdemo/system_palette.h"

namespace {

using namespace syscol;

// Animation codes every fighting figure has, and the motions they show.
const std::vector<CastAnimation> kFighterAnimations = {
    {0, Move::Standing},        {1, Move::Stance},       {40, Move::Walk},         {41, Move::FightMove},
    {3, Move::Struck},          {4, Move::StruckBody},   {5, Move::HeavyBlow},     {6, Move::Lying},
    {7, Move::GettingUp},       {8, Move::Dash},         {10, Move::Jump},         {11, Move::KilledAgainstWall},
    {12, Move::SideStepRight},  {13, Move::SideStepLeft}, {14, Move::Throw},       {15, Move::Swing},
    {22, Move::Guard},          {26, Move::Roll},        {27, Move::FlyingKick},   {28, Move::PickUp},
};

// Action slot -> (code, move kind, arc).
std::vector<CastAction> FighterActions(int rollMoveKind) {
  // Slots 2, 9 and 25 show codes 40, 41 and 22; elsewhere slot and code are equal. Each code used
  // here has its row in kFighterAnimations, so a new slot may need a motion there as well. Only
  // slots 10 and 27, the jump and the flying kick, carry the arc flag. The roll takes its move
  // kind from the caller: 1 for the hero, 2 for the foes. Its cast is needed because braces refuse
  // to narrow an int variable.
  return {{0, 0, 0, 0},   {1, 1, 0, 0},   {2, 40, 1, 0},  {3, 3, 0, 0},   {4, 4, 0, 0},
          {5, 5, 2, 0},   {6, 6, 0, 0},   {7, 7, 0, 0},   {8, 8, 1, 0},   {9, 41, 1, 0},
          {10, 10, 1, 1}, {11, 11, 0, 0}, {12, 12, 1, 0}, {13, 13, 1, 0}, {14, 14, 0, 0},
          {15, 15, 0, 0}, {25, 22, 0, 0}, {26, 26, static_cast<int8_t>(rollMoveKind), 0}, {27, 27, 1, 1}, {28, 28, 0, 0}};
}

// Slot 1 shows code 0, because kTownAnimations has no stance under code 1. The other slots have
// the same entries as the fighters' slots 0 to 7.
const std::vector<CastAction> kTownActions = {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 40, 1, 0}, {3, 3, 0, 0},
                                              {4, 4, 0, 0}, {5, 5, 2, 0}, {6, 6, 0, 0}, {7, 7, 0, 0}};

// Habits are appended to these rows under codes 19 to 29, so a new common code should stay clear
// of those. The tables are filled during static initialisation, so DemoCast must not be called
// from another source file's static initialiser.
const std::vector<CastAnimation> kTownAnimations = {{0, Move::Standing}, {40, Move::Walk},     {3, Move::Struck},
                                                    {4, Move::StruckBody}, {5, Move::HeavyBlow}, {6, Move::Lying},
                                                    {7, Move::GettingUp}};

// The hero's special moves: slots 0..9 show codes 30..39.
const std::vector<CastAnimation> kHeroSpecials = {{30, Move::Jab},       {31, Move::SpinKick},     {32, Move::Uppercut},
                                                  {33, Move::FlyingKick}, {34, Move::RisingDragon}, {35, Move::Sweep},
                                                  {36, Move::Elbow},     {37, Move::FrontKick},    {38, Move::DashPunch},
                                                  {39, Move::DoublePalm}};

// Takes a by value, so the shared table passed in stays unchanged. A code present in both lists
// would appear twice, because nothing is merged or replaced.
std::vector<CastAnimation> Join(std::vector<CastAnimation> a, const std::vector<CastAnimation>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each code named in specialEntries needs a row in specials or kFighterAnimations; nothing here
// checks it. The prop fields are not listed and so keep their defaults, which mark the member as a
// figure.
CastMember Fighter(int charId, const Look& look, const std::vector<CastAnimation>& specials,
                   const std::vector<CastAction>& specialEntries, int rollMoveKind) {
  return {charId, look, Join(kFighterAnimations, specials), FighterActions(rollMoveKind), specialEntries};
}

// Habits become animations only: they get no action slot, and the list of specials stays empty.
CastMember Townsperson(int charId, const Look& look, const std::vector<CastAnimation>& habits) {
  return {charId, look, Join(kTownAnimations, habits), kTownActions, {}};
}

// Each case sets only what differs between the forms. What it leaves out, such as the sleeves of
// forms 0 and 2, keeps the default of Look. Any form other than 0 or 1 gets the red vest.
Look HeroLook(int form) {
  Look l;
  l.hair = kNavy;
  l.shoes = kBrown;
  switch (form) {
    case 0:  // shirt sleeves and blue trousers
      l.shirt = kGrey;
      l.trousers = kBlue;
      l.belt = kBrown;
      break;
    case 1:  // the travelling coat
      l.shirt = kBrown;
      l.sleeves = kBrown;
      l.trousers = kKhaki;
      l.belt = kNavy;
      break;
    default:  // the fighter's red vest and headband
      l.shirt = kCrimson;
      l.trousers = kNavy;
      l.hat = Hat::Bandana;
      l.hatColour = kRed;
      l.belt = kGold;
      break;
  }
  return l;
}

// Slot s shows code 30 + s, matching the rows of kHeroSpecials. Slots 3 and 4, the flying kick and
// the rising dragon, get move kind 1 and the arc flag; slot 8, the dash punch, gets move kind 1
// without the arc. So slot 3 becomes {3, 33, 1, 1} and slot 8 {8, 38, 1, 0}. Reordering
// kHeroSpecials means changing these slot numbers too.
std::vector<CastAction> HeroSpecialEntries() {
  std::vector<CastAction> e;
  for (int s = 0; s < 10; ++s) {
    const bool arc = s == 3 || s == 4;
    e.push_back({s, static_cast<int16_t>(30 + s), static_cast<int8_t>(arc || s == 8 ? 1 : 0), static_cast<int8_t>(arc)});
  }
  return e;
}

// The hero armed: the rows his weapon set holds.
CastMember ArmedHero(int form, int weapon) {
  // Indexed without a range check, so weapon must be 0 to 3. The order here also decides which
  // character id each weapon gets.
  static constexpr Held kWeapons[] = {Held::Sword, Held::Rifle, Held::Pistol, Held::Club};
  Look l = HeroLook(form);
  l.held = kWeapons[weapon];
  const std::vector<CastAnimation> rows = {{0, Move::Standing}, {1, Move::Stance},    {40, Move::Walk},
                                           {41, Move::FightMove}, {22, Move::Guard},  {3, Move::Struck},
                                           {15, Move::Swing},    {19, Move::WeaponSwing}, {20, Move::AimPistol},
                                           {21, Move::AimRifle}};
  // Four ids per form: form 2 with the rifle, weapon 1, is 115 + 8 + 1 = 124, and the range runs
  // from 115 to 126. With a fifth weapon the ids of neighbouring forms would collide unless the
  // factor 4 grew too. Actions and specials stay empty, so these members supply animations alone.
  return {115 + 4 * form + weapon, l, rows, {}, {}};
}

// Sets the four fields that all callers choose; the rest stays at the defaults of Look until the
// caller changes it. The foes start from here as well.
Look Townsfolk(int shirt, int trousers, int hair, HairStyle style) {
  Look l;
  l.shirt = shirt;
  l.trousers = trousers;
  l.hair = hair;
  l.hairStyle = style;
  return l;
}

std::vector<CastMember> Townspeople() {
  Look oldMan = Townsfolk(kPurple, kPurple, kGrey, HairStyle::Bald);
  oldMan.stooped = true;
  oldMan.skirt = kPurple;
  oldMan.sleeves = kPurple;
  oldMan.held = Held::Cane;
  Look woman = Townsfolk(kPink, kRed, kBrown, HairStyle::Bun);
  woman.skirt = kRed;
  woman.girth = 0.9;
  Look merchant = Townsfolk(kOrange, kBrown, kNavy, HairStyle::Short);
  merchant.girth = 1.35;
  merchant.hat = Hat::Wide;
  merchant.hatColour = kKhaki;
  merchant.apron = kGrey;
  Look child = Townsfolk(kGreen, kKhaki, kBrown, HairStyle::Short);
  child.scale = 0.72;
  Look guard = Townsfolk(kTeal, kNavy, kNavy, HairStyle::Cropped);
  guard.sleeves = kTeal;
  guard.hat = Hat::Helmet;
  guard.hatColour = kGrey;
  guard.held = Held::Spear;
  guard.belt = kBrown;
  Look farmer = Townsfolk(kGreen, kBrown, kNavy, HairStyle::Short);
  farmer.hat = Hat::Wide;
  farmer.hatColour = kGold;
  // Kang the smith: a blue work shirt under a leather apron, a grey headcloth.
  Look smith = Townsfolk(kBlue, kNavy, kNavy, HairStyle::Cropped);
  smith.girth = 1.25;
  smith.hat = Hat::Bandana;
  smith.hatColour = kGrey;
  smith.apron = kBrown;
  smith.belt = kBrown;
  Look scholar = Townsfolk(kTeal, kTeal, kNavy, HairStyle::Long);
  scholar.sleeves = kTeal;
  scholar.skirt = kTeal;
  Look girl = Townsfolk(kGold, kBlue, kBrown, HairStyle::Long);
  girl.scale = 0.85;
  girl.skirt = kBlue;
  // The hero's grandmother: a white jacket over a long dark skirt.
  Look grandmother = Townsfolk(kGrey, kNavy, kGrey, HairStyle::Bun);
  grandmother.stooped = true;
  grandmother.skirt = kNavy;
  grandmother.sleeves = kGrey;
  // The ferryman: a peaked straw hat, a short indigo jacket, his oar.
  Look ferryman = Townsfolk(kBlue, kKhaki, kNavy, HairStyle::Cropped);
  ferryman.sleeves = kBlue;
  ferryman.hat = Hat::Straw;
  ferryman.hatColour = kGold;
  ferryman.belt = kBrown;
  ferryman.held = Held::Oar;
  // The shrine's old monk: a grey robe to the ankles, a shaved head, beads.
  Look monk = Townsfolk(kGrey, kGrey, kSkin, HairStyle::Shaved);
  monk.stooped = true;
  monk.sleeves = kGrey;
  monk.skirt = kGrey;
  monk.belt = kCrimson;
  monk.beads = kBrown;
  monk.shoes = kKhaki;
  // The hero's father: older than Kang, grey and bearded, a smith's clothes
  // worn thin and patched after ten years at the bandits' forge.
  Look father = Townsfolk(kKhaki, kBrown, kGrey, HairStyle::Short);
  father.girth = 1.1;
  father.sleeves = kKhaki;
  father.apron = kBrown;
  father.patches = kGrey;
  father.beard = kGrey;
  father.belt = kNavy;
  Look passer = Townsfolk(kKhaki, kBrown, kBrown, HairStyle::Short);
  passer.hat = Hat::Cap;
  passer.hatColour = kTeal;
  // Each id occurs once in the whole cast, so a new one has to avoid those of the hero, the foes
  // and the props. A habit's code has meaning only together with its character: 20 is a yawn for
  // the farmer but a wave for the merchant.
  return {
      Townsperson(10, oldMan, {{19, Move::StrokeBeard}}),
      Townsperson(11, woman, {{19, Move::Fan}}),
      Townsperson(12, farmer, {{19, Move::WipeBrow}, {20, Move::Yawn}}),
      Townsperson(13, smith, {{19, Move::RubHands}, {20, Move::LookAround}}),
      Townsperson(14, scholar, {{19, Move::Nod}, {20, Move::StrokeBeard}}),
      Townsperson(15, girl, {{19, Move::Wave}, {20, Move::Hop}}),
      Townsperson(16, grandmother, {{19, Move::Fan}}),
      Townsperson(17, ferryman, {{19, Move::ShiftSpear}, {20, Move::LookAround}}),
      Townsperson(18, monk, {{19, Move::Nod}, {20, Move::RubHands}}),
      Townsperson(19, father, {{19, Move::StrokeBeard}, {20, Move::WipeBrow}}),
      Townsperson(20, merchant, {{20, Move::Wave}, {21, Move::LookAround}, {22, Move::RubHands}, {23, Move::Nod}}),
      Townsperson(24, child, {{19, Move::Hop}, {24, Move::Spin}, {25, Move::Wave}, {29, Move::JumpForJoy}}),
      Townsperson(30, guard, {{19, Move::ShiftSpear}, {20, Move::Yawn}}),
      Townsperson(kPasserBy, passer, {}),
  };
}

std::vector<CastMember> Foes() {
  Look rifleman = Townsfolk(kKhaki, kGreen, kNavy, HairStyle::Cropped);
  rifleman.hat = Hat::Helmet;
  rifleman.hatColour = kGreen;
  rifleman.sleeves = kKhaki;
  rifleman.held = Held::Rifle;
  Look gunman = Townsfolk(kNavy, kGrey, kNavy, HairStyle::Cropped);
  gunman.held = Held::Pistol;
  gunman.belt = kBrown;
  Look brawler = Townsfolk(kCrimson, kBrown, kNavy, HairStyle::Bald);
  brawler.girth = 1.25;
  Look knifer = Townsfolk(kPurple, kNavy, kNavy, HairStyle::Long);
  knifer.held = Held::Knife;
  Look thug = Townsfolk(kOrange, kKhaki, kBrown, HairStyle::Cropped);
  thug.held = Held::Club;
  thug.hat = Hat::Bandana;
  thug.hatColour = kGreen;
  Look boss = Townsfolk(kNavy, kNavy, kGrey, HairStyle::Cropped);
  boss.scale = 1.12;
  boss.girth = 1.3;
  boss.sleeves = kNavy;
  boss.belt = kCrimson;
  // The great chief of the northern hills: a head taller than his men, a
  // bearskin over his mail, a black beard and a broad blade.
  Look greatChief = Townsfolk(kGrey, kNavy, kNavy, HairStyle::Long);
  greatChief.scale = 1.2;
  greatChief.girth = 1.45;
  greatChief.sleeves = kGrey;
  greatChief.mantle = kBrown;
  greatChief.beard = kNavy;
  greatChief.belt = kGold;
  greatChief.shoes = kBrown;
  greatChief.held = Held::Broadsword;
  // Codes from 30 up are reused from foe to foe: 30 aims the rifle for the rifleman but is a hook
  // for the boss. Each entry list must therefore be read with the rows beside it. The knifer's
  // flurry and the two charges are the only specials here with move kind 1.
  return {
      Fighter(75, rifleman, {{30, Move::AimRifle}, {31, Move::ButtStrike}, {32, Move::FrontKick}},
              {{0, 30, 0, 0}, {1, 31, 0, 0}, {2, 32, 0, 0}}, 2),
      Fighter(84, gunman, {{30, Move::AimPistol}, {31, Move::Jab}, {32, Move::Hook}}, {{0, 30, 0, 0}, {1, 31, 0, 0}, {2, 32, 0, 0}},
              2),
      Fighter(65, brawler, {{30, Move::Jab}, {31, Move::Hook}, {32, Move::FrontKick}, {33, Move::Uppercut}},
              {{0, 30, 0, 0}, {1, 31, 0, 0}, {2, 32, 0, 0}, {3, 33, 0, 0}}, 2),
      Fighter(67, knifer, {{30, Move::Slash}, {31, Move::Stab}, {19, Move::Flurry}, {32, Move::Jab}},
              {{0, 30, 0, 0}, {1, 31, 0, 0}, {2, 19, 1, 0}, {3, 32, 0, 0}}, 2),
      Fighter(69, thug, {{30, Move::WeaponSwing}, {31, Move::Hook}, {32, Move::SpinKick}, {33, Move::Jab}},
              {{0, 30, 0, 0}, {1, 31, 0, 0}, {2, 32, 0, 0}, {3, 33, 0, 0}}, 2),
      Fighter(66, greatChief,
              {{30, Move::WeaponSwing}, {19, Move::Whirl}, {23, Move::Slam}, {42, Move::Charge}, {31, Move::Slash}, {32, Move::Combo}},
              {{0, 30, 0, 0}, {1, 19, 0, 0}, {2, 23, 0, 0}, {3, 42, 1, 0}, {4, 31, 0, 0}, {5, 32, 0, 0}}, 2),
      Fighter(68, boss, {{30, Move::Hook}, {19, Move::Combo}, {23, Move::Slam}, {42, Move::Charge}, {31, Move::Jab}},
              {{0, 30, 0, 0}, {1, 19, 0, 0}, {2, 23, 0, 0}, {3, 42, 1, 0}, {4, 31, 0, 0}}, 2),
  };
}

}  // namespace

// Builds the list afresh on each call, in a fixed order: hero forms, armed hero, townspeople,
// foes, props.
std::vector<CastMember> DemoCast() {
  std::vector<CastMember> cast;
  for (int form = 0; form < 3; ++form) cast.push_back(Fighter(101 + form, HeroLook(form), kHeroSpecials, HeroSpecialEntries(), 1));
  for (int form = 0; form < 3; ++form)
    for (int weapon = 0; weapon < 4; ++weapon) cast.push_back(ArmedHero(form, weapon));
  for (CastMember& m : Townspeople()) cast.push_back(m);
  for (CastMember& m : Foes()) cast.push_back(m);
  for (int i = 0; i < 3; ++i) {
    // A prop still gets one standing row and one action for slot 0, with a default Look. The loop
    // number gives both the id, 500 to 502, and the PropKind, so the order of that enum decides
    // which id shows which prop.
    CastMember prop{500 + i, Look{}, {{0, Move::Standing}}, {{0, 0, 0, 0}}, {}};
    prop.prop = true;
    prop.propKind = static_cast<PropKind>(i);
    cast.push_back(prop);
  }
  return cast;
}
