// The demo maps' painting from small recipes: the time of day in the
// palette, the lamps and windows, the two kinds of bridge over the same
// ground, and the moon on the water.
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
  MapArt art(recipe.width, recipe.height, recipe.seed, recipe.light);
  PaintMap(recipe, art);
  return art;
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

TEST(DemoMapRecipe, NewWordsAreCheckedWithTheirUsage) {
  struct Case {
    const char* line;
    const char* usage;
  };
  const Case cases[] = {{"light dusk", "light day|evening|night"},
                        {"bridge 1 2 3 4", "bridge X Y W H stone|wood"},
                        {"moon 1 2", "moon CX CY R"}};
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
