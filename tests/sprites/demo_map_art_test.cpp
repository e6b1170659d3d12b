// The demo maps' painting from small recipes: the time of day in the
// palette, the lamps and windows, the two kinds of bridge over the same
// ground, the moon on the water and in the sky, where the landings, the
// sky's edge and a fire pit let one walk, and the fire's cycling colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "mkdemo/map_painters.h"

namespace {

// A recipe written to a temporary file and read back.
bool ReadRecipeText(const std::string& text, MapRecipe& recipe, std::string& error) {
  char path[] = "/tmp/dalmuri_recipe_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return false;
  close(fd);
  std::ofstream(path) << text;
  const bool ok = ReadMapRecipe(path, recipe, error);
  std::remove(path);
  return ok;
}

MapArt Painted(const std::string& text) {
  MapRecipe recipe;
  std::string error;
  EXPECT_TRUE(ReadRecipeText(text, recipe, error)) << error;
  MapArt art(recipe.width, recipe.height, recipe.seed, recipe.light, recipe.cycle);
  PaintMap(recipe, art);
  return art;
}

bool Crosses(const LineSegment& l, double ax, double ay, double bx, double by) {
  auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
  };
  const double d1 = side(l.x1, l.y1, l.x2, l.y2, ax, ay), d2 = side(l.x1, l.y1, l.x2, l.y2, bx, by);
  const double d3 = side(ax, ay, bx, by, l.x1, l.y1), d4 = side(ax, ay, bx, by, l.x2, l.y2);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Whether a step from (ax, ay) to (bx, by) runs into a blocking line.
bool Blocked(const MapArt& art, int ax, int ay, int bx, int by) {
  return std::any_of(art.Blocking().begin(), art.Blocking().end(),
                     [&](const LineSegment& l) { return Crosses(l, ax, ay, bx, by); });
}

bool InRamp(uint8_t c, mapcol::Ramp r) { return c >= r.first && c < r.first + r.count; }

int CountOf(const MapArt& art, std::initializer_list<int> colours) {
  return static_cast<int>(std::count_if(art.Pixels().begin(), art.Pixels().end(), [&](uint8_t c) {
    return std::find(colours.begin(), colours.end(), c) != colours.end();
  }));
}

// How far up their ramps the pixels of a box lie, summed.
int Brightness(const MapArt& art, int left, int top, int w, int h) {
  int sum = 0;
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x) sum += art.Picture(x, y) - mapcol::kGrass.first;
  return sum;
}

const uint8_t* Rgb(const Palette& p, int entry) { return p.rgb + 3 * entry; }

// Red over blue: how warm a colour is.
double Warmth(const Palette& p, int entry) { return (Rgb(p, entry)[0] + 1.0) / (Rgb(p, entry)[2] + 1.0); }

TEST(DemoMapLight, SunsetWarmsTheLightAndCoolsTheShadeMoonlightIsBlue) {
  const Palette day = LitMapPalette(MapLight::Day), evening = LitMapPalette(MapLight::Evening),
                night = LitMapPalette(MapLight::Night);
  for (mapcol::Ramp r : {mapcol::kGrass, mapcol::kDirt, mapcol::kCobble, mapcol::kStone, mapcol::kPlaster}) {
    SCOPED_TRACE(r.first);
    const int dark = r.first, light = r.first + r.count - 1;
    EXPECT_LT(Warmth(evening, dark), Warmth(day, dark)) << "the shade is not cooler than by day";
    EXPECT_GT(Warmth(evening, light), Warmth(day, light) * 1.15) << "the light is not warmer than by day";
    EXPECT_GE(Rgb(night, light)[2], Rgb(night, light)[0]) << "the moonlight is not blue";
    for (int e = dark; e <= light; ++e) EXPECT_LT(Rgb(evening, e)[1], Rgb(day, e)[1]) << "the sun has not set";
  }
  // Lights on the map borrow the system colours, which every time of day keeps.
  const Palette system = SystemPalette();
  for (MapLight light : {MapLight::Day, MapLight::Evening, MapLight::Night})
    EXPECT_TRUE(std::equal(system.rgb + 3 * syscol::kGrey, system.rgb + 768, LitMapPalette(light).rgb + 3 * syscol::kGrey));
}

TEST(DemoMapLight, LampsAndWindowsBurnOnlyAfterTheDay) {
  const std::string scene = "size 420 200\nseed 3\nground grass\nlamp 60 100\nhouse 140 160 240 60 red plaster\n";
  const MapArt day = Painted(scene), evening = Painted("light evening\n" + scene),
               night = Painted("light night\n" + scene);
  EXPECT_EQ(CountOf(day, {mapcol::kFlame, mapcol::kLamplight, mapcol::kEmber}), 0);
  for (const MapArt* lit : {&evening, &night}) {
    EXPECT_GT(CountOf(*lit, {mapcol::kFlame}), 0) << "no flame in the lamp";
    // The windows glow (the lamp's glass is 12 x 12 at most).
    EXPECT_GT(CountOf(*lit, {mapcol::kLamplight, mapcol::kEmber}), 400);
    // The pool of light round the lamp's foot, and none far from it.
    EXPECT_GT(Brightness(*lit, 30, 102, 60, 20), Brightness(day, 30, 102, 60, 20) + 1000);
    EXPECT_EQ(Brightness(*lit, 20, 170, 40, 20), Brightness(day, 20, 170, 40, 20));
  }
}

TEST(DemoMapLight, TheLowSunStretchesShadowsEastward) {
  const std::string tree = "size 300 120\nseed 5\nground grass\ntree 80 100 20\n";
  const MapArt day = Painted(tree), evening = Painted("light evening\n" + tree);
  // East of the day's shadow the evening's still darkens the grass.
  EXPECT_LT(Brightness(evening, 130, 90, 30, 16), Brightness(day, 130, 90, 30, 16) - 100);
  EXPECT_EQ(Brightness(evening, 20, 90, 30, 16), Brightness(day, 20, 90, 30, 16)) << "a shadow fell west";
}

TEST(DemoMapBridge, StoneAndWoodCrossTheSameWay) {
  const std::string river = "size 300 300\nseed 7\nground grass\nriver 0 150 300 150 80\n";
  const MapArt stone = Painted(river + "bridge 100 90 100 120 stone\n");
  const MapArt wood = Painted(river + "bridge 100 90 100 120 wood\n");
  EXPECT_TRUE(InRamp(stone.Picture(150, 150), mapcol::kStone) || InRamp(stone.Picture(150, 150), mapcol::kFoliage));
  EXPECT_TRUE(InRamp(wood.Picture(150, 150), mapcol::kWood));
  // Where one can walk is the same whatever the bridge is made of.
  ASSERT_EQ(stone.Blocking().size(), wood.Blocking().size());
  for (size_t i = 0; i < stone.Blocking().size(); ++i) {
    const LineSegment &a = stone.Blocking()[i], &b = wood.Blocking()[i];
    EXPECT_TRUE(a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) << "line " << i;
  }
  // The stone bridge's pillars stand at its corners, over the figures behind them.
  EXPECT_TRUE(stone.Standing(104, 205));
  EXPECT_FALSE(wood.Standing(104, 205));
}

TEST(DemoMapMoon, TheMoonAndItsHaloLieOnWaterOnly) {
  const std::string pond = "size 300 200\nseed 9\nground grass\npond 150 100 70 45\n";
  const MapArt onWater = Painted(pond + "moon 150 100 10\n");
  EXPECT_EQ(onWater.Picture(150, 100), mapcol::kMoonWhite);
  EXPECT_GT(CountOf(onWater, {mapcol::kMoonPale}), 20) << "no halo";
  // Half over the grass: nothing of it lands there.
  const MapArt onGrass = Painted(pond + "moon 40 40 10\n");
  for (int y = 10; y < 70; ++y)
    for (int x = 10; x < 70; ++x) {
      const uint8_t c = onGrass.Picture(x, y);
      ASSERT_TRUE(c != mapcol::kMoonWhite && c != mapcol::kMoonPale) << x << "," << y;
    }
}

TEST(DemoMapMoon, InTheSkyTheMoonShinesInItsHaloAndLeavesTheHillAlone) {
  const std::string hill = "size 300 300\nseed 9\nlight night\nground grass\nsky night 0 120 300 120\n";
  const MapArt bare = Painted(hill), moon = Painted(hill + "moon 150 50 12\n");
  EXPECT_TRUE(InRamp(bare.Picture(150, 50), mapcol::kSky)) << "no night sky above the brow";
  EXPECT_GE(moon.Picture(150, 50), syscol::kGrey + 5) << "the disc is not bright";
  EXPECT_LT(moon.Picture(150, 50), syscol::kGrey + 8);
  // The ring of the halo is lit all round, 2.6 radii out.
  for (auto [x, y] : {std::pair{150 + 31, 50}, {150 - 31, 50}, {150, 50 - 31}, {150, 50 + 31}})
    EXPECT_TRUE(InRamp(moon.Picture(x, y), {syscol::kBlue, 8})) << x << "," << y;
  // Below the horizon the halo would reach the grass: it stays as it was.
  const MapArt low = Painted(hill + "moon 150 130 12\n");
  for (int y = 121; y < 180; ++y)
    for (int x = 100; x < 200; ++x) ASSERT_EQ(low.Picture(x, y), bare.Picture(x, y)) << x << "," << y;
}

TEST(DemoMapSky, TheBrowOfTheHillIsTheEdgeOfTheWalk) {
  const MapArt art = Painted("size 200 200\nseed 4\nground grass\nsky dawn 0 60 100 50 200 70\n");
  for (int x : {20, 100, 180}) EXPECT_TRUE(Blocked(art, x, 150, x, 20)) << "one walks into the sky at x " << x;
  EXPECT_FALSE(Blocked(art, 20, 150, 180, 150));
  // Before dawn the east glows low down; the west stays night.
  int east = 0, west = 0;
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 40; ++x) {
      west += InRamp(art.Picture(x, y), mapcol::kDawn);
      east += InRamp(art.Picture(199 - x, y), mapcol::kDawn);
    }
  EXPECT_GT(east, 60);
  EXPECT_LT(west * 3, east);
  for (int y = 0; y < 30; ++y) ASSERT_TRUE(art.Sky(5, y)) << y;
}

TEST(DemoMapJetty, OneWalksOutOnTheJettyButNotOffItsSidesOrItsEnd) {
  // The river's south bank runs along y 190; the jetty reaches 50 into the water.
  const MapArt art = Painted("size 300 300\nseed 6\nground grass\nriver 0 150 300 150 80\njetty 120 140 40 90\n");
  struct Case {
    const char* what;
    int ax, ay, bx, by;
    bool blocked;
  };
  const Case cases[] = {
      {"from the bank out along the jetty", 140, 260, 140, 146, false},
      {"off the jetty's end", 140, 146, 140, 120, true},
      {"off its west side into the water", 140, 160, 100, 160, true},
      {"off its east side into the water", 140, 160, 180, 160, true},
      {"into the river beside the jetty", 110, 260, 110, 160, true},
      {"into the river on its other side", 170, 260, 170, 160, true},
      {"into the river far from the jetty", 40, 260, 40, 160, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Blocked(art, c.ax, c.ay, c.bx, c.by), c.blocked) << c.what;
  EXPECT_TRUE(InRamp(art.Picture(140, 170), mapcol::kWood)) << "no planks over the water";
}

TEST(DemoMapFire, AFirePitTakesTheCyclingColoursAndStandsInTheWay) {
  const std::string camp = "size 200 200\nseed 8\nlight night\nground meadow\nfirepit 100 120 20\n";
  MapRecipe recipe;
  std::string error;
  ASSERT_TRUE(ReadRecipeText(camp, recipe, error)) << error;
  EXPECT_EQ(recipe.cycle, MapCycle::Fire);
  const MapArt art = Painted(camp);
  // Every band of the cycle burns in the flames, so that the cycling runs up through them.
  for (int e = mapcol::kFire.first; e < mapcol::kFire.first + mapcol::kFire.count; ++e) {
    EXPECT_GT(CountOf(art, {e}), 10) << "no flame in colour " << e;
    EXPECT_GT(Warmth(LitMapPalette(MapLight::Night, MapCycle::Fire), e), 1.5) << "colour " << e << " is no fire";
    EXPECT_LT(Warmth(LitMapPalette(MapLight::Night, MapCycle::Water), e), 1) << "water burns";
  }
  for (auto [ax, ay] : {std::pair{100, 170}, {100, 80}, {40, 120}, {160, 120}})
    EXPECT_TRUE(Blocked(art, ax, ay, 100, 120)) << "one walks into the fire from " << ax << "," << ay;
  // Water would take the same colours: a map has only the one range.
  for (const char* water : {"river 0 40 200 40 30\n", "pond 40 40 20 10\n"}) {
    EXPECT_FALSE(ReadRecipeText(camp + water, recipe, error)) << water;
    EXPECT_NE(error.find(":6: the fire pit on line 5"), std::string::npos) << error;
  }
}

TEST(DemoMapLight, LanternsBurnOnlyAfterTheDay) {
  for (const char* kind : {"paper", "stone", "torch"}) {
    const std::string scene = std::string("size 200 200\nseed 2\nground grass\nlantern 100 150 ") + kind + "\n";
    const MapArt day = Painted(scene), night = Painted("light night\n" + scene);
    EXPECT_EQ(CountOf(day, {mapcol::kFlame, mapcol::kLamplight}), 0) << kind;
    EXPECT_GT(CountOf(night, {mapcol::kFlame}), 0) << kind;
    EXPECT_GT(Brightness(night, 80, 152, 40, 10), Brightness(day, 80, 152, 40, 10) + 200) << kind << ": no light on the ground";
    EXPECT_TRUE(Blocked(day, 100, 190, 100, 148)) << kind;
  }
}

TEST(DemoMapRecipe, NewWordsAreCheckedWithTheirUsage) {
  struct Case {
    const char* line;
    const char* usage;
  };
  const Case cases[] = {{"light dusk", "light day|evening|night"},
                        {"bridge 1 2 3 4", "bridge X Y W H stone|wood"},
                        {"moon 1 2", "moon CX CY R"},
                        {"sky 0 10 100 10", "sky night|dawn X1 Y1 X2 Y2 ..."},
                        {"sky noon 0 10 100 10", "sky night|dawn X1 Y1 X2 Y2 ..."},
                        {"lantern 10 20 candle", "lantern X BASE paper|stone|torch"},
                        {"steps 0 0 10 10", "steps X1 Y1 X2 Y2 ... WIDTH"},
                        {"jetty 1 2 3", "jetty X Y W H"},
                        {"tent 1 2 3 4 red", "tent X BASE WIDTH DEPTH"},
                        {"firepit 1 2", "firepit CX CY R"}};
  for (const Case& c : cases) {
    MapRecipe recipe;
    std::string error;
    EXPECT_FALSE(ReadRecipeText(std::string("size 100 100\n") + c.line + "\n", recipe, error)) << c.line;
    EXPECT_NE(error.find(":2: write it as: " + std::string(c.usage)), std::string::npos) << error;
  }
  MapRecipe recipe;
  std::string error;
  ASSERT_TRUE(ReadRecipeText("size 100 100\nlight evening\n", recipe, error)) << error;
  EXPECT_EQ(recipe.light, MapLight::Evening);
}

}  // namespace
