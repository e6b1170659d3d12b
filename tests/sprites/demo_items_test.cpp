// The demo's item icon banks as the game loads them: a drawn frame for
// every item number an item uses, in the system colours that no map
// changes, a lit icon unlike the plain one, and nothing for the numbers no
// item uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "demo_tree.h"

namespace {

constexpr int kItemNumbers = 73;

bool Used(int number) { return number <= 16 ||  // 16: the errand's hammer
                             (number >= 35 && number < kItemNumbers); }

TEST(DemoItemIcons, EveryItemHasAPlainALitAndASmallIcon) {
  ASSERT_EQ(DemoTree().status, 0) << DemoTree().err;
  SpriteBank plain, lit, small;
  LoadSystemSprite(plain, "sitem.dat");
  LoadSystemSprite(lit, "uitem.dat");
  LoadSystemSprite(small, "item3.dat");
  ASSERT_EQ(plain.count, kItemNumbers);
  ASSERT_EQ(lit.count, kItemNumbers);
  ASSERT_EQ(small.count, kItemNumbers + 1);
  EXPECT_TRUE(DrawnPixels(small, 36).empty()) << "the strip's spare frame";

  for (int number = 0; number < kItemNumbers; ++number) {
    const int stripFrame = number < 36 ? number : number + 1;
    const std::vector<uint8_t> icons[] = {DrawnPixels(plain, number), DrawnPixels(lit, number),
                                          DrawnPixels(small, stripFrame)};
    for (const std::vector<uint8_t>& icon : icons) {
      EXPECT_EQ(icon.empty(), !Used(number)) << "item " << number;
      EXPECT_TRUE(std::all_of(icon.begin(), icon.end(), [](uint8_t c) { return c >= 128; })) << "item " << number;
    }
    if (!Used(number)) continue;
    EXPECT_NE(icons[0], icons[1]) << "item " << number << " is not lit up";
    for (const SpriteBank* bank : {&plain, &lit}) {
      const SpriteFrameHeader h = ReadFrameHeader(BankFrame(*bank, number));
      EXPECT_EQ(h.width, 32);
      EXPECT_EQ(h.height, 32);
      EXPECT_EQ(h.hotX, 8) << "inside the icon, so it sits in the inventory's and the store's boxes";
      EXPECT_EQ(h.hotY, 8);
    }
  }
  FreeSpriteBank(plain);
  FreeSpriteBank(lit);
  FreeSpriteBank(small);
}

}  // namespace
