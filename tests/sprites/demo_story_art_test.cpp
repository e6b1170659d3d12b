// The demo's art for its later chapters as the game loads it: the faces of
// the new cast beside the dialogue box and on the battle bar, and the
// ending picture with the family under the moon and the title's gold words.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/files.h"
#include "common/paths.h"
#include "demo_tree.h"
#include "sprites/picture.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

TEST(DemoFaces, EveryPortraitIsItsOwnAndTheGreatChiefHasABattleFace) {
  ASSERT_EQ(DemoTree().status, 0) << DemoTree().err;
  SpriteBank portraits, small;
  LoadSystemSprite(portraits, "GFace.dat");
  LoadSystemSprite(small, "BFace.dat");
  // 12 the ferryman, 13 the monk, 14 the father, 15 the great chief.
  ASSERT_EQ(portraits.count, 16);
  for (int i = 0; i < portraits.count; ++i) {
    const std::vector<uint8_t> face = DrawnPixels(portraits, i);
    EXPECT_FALSE(face.empty()) << "portrait " << i;
    for (int j = 0; j < i; ++j) EXPECT_NE(face, DrawnPixels(portraits, j)) << "portraits " << j << " and " << i << " are alike";
  }
  // The battle bar's faces by character number: 65 → 8, 66 → 9, 67 → 10, 68 → 11, 69 → 12, 75 → 17, 84 → 20.
  for (int face : {8, 9, 10, 11, 12, 17, 20}) EXPECT_GT(DrawnPixels(small, face).size(), 100u) << "battle face " << face;
  EXPECT_LE(DrawnPixels(small, 7).size(), 1u) << "a face no foe of the demo shows";
  FreeSpriteBank(portraits);
  FreeSpriteBank(small);
}

// How many pixels of the box hold entries of a system ramp.
int RampPixels(int left, int top, int w, int h, int ramp) {
  int n = 0;
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x) n += g_backgroundImage[y * 640 + x] >= ramp && g_backgroundImage[y * 640 + x] < ramp + 8;
  return n;
}

TEST(DemoEnding, TheFamilyStandsUnderTheMoonBelowTheTitlesGoldWords) {
  ASSERT_EQ(DemoTree().status, 0) << DemoTree().err;
  PathBuffer path;
  DataPath(path, kDirCdData, "ending.dat");
  const std::vector<uint8_t> file = ReadWholeChecked(path);
  ByteReader in(file, path);
  const PictureSize size = ReadPcxHeader(in, kBackgroundImageSize);
  EXPECT_EQ(size.width, 640);
  EXPECT_EQ(size.height, 480);
  AllocChecked(g_backgroundImage, kBackgroundImageSize);
  LoadPicture("ending.dat");
  // The family in the yard: the father's worn khaki, the hero's crimson
  // vest, the grandmother's white jacket, each where he or she stands.
  EXPECT_GT(RampPixels(300, 380, 40, 90, 224), 150) << "no father";
  EXPECT_GT(RampPixels(370, 380, 40, 90, 232), 150) << "no hero";
  EXPECT_GT(RampPixels(230, 380, 40, 90, 128), 150) << "no grandmother";
  // "달무리" and "끝" in gold at the top left; the moon's face bright to the right.
  EXPECT_GT(RampPixels(24, 28, 330, 140, 136), 2000) << "no lettering";
  const uint8_t* moon = g_palette.working + 3 * g_backgroundImage[150 * 640 + 470];
  EXPECT_GT(moon[0] + moon[1] + moon[2], 600) << "no full moon";
  // The figures and the lettering are in the system colours, which the picture carries.
  EXPECT_EQ(g_palette.working[3 * 232], 90) << "the system's crimson";
  FreeChecked(g_backgroundImage);
}

}  // namespace
