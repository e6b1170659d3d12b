// The demo's banks of the title screen, the system menu and the save and
// load screens as the game loads them: every frame drawn in the system
// colours, except the title picture, which covers the screen in the title
// backdrop's palette; lit entries unlike plain ones; the system menu's rows
// centred on their hot spot; the game's name clear of the title's entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demo_tree.h"

namespace {

struct BankShape {
  const char* name;
  int frames;
};

const BankShape kBanks[] = {{"Ntitle.dat", 2}, {"start.dat", 10}, {"char.dat", 2}, {"Midium.dat", 10},
                            {"NLsave.dat", 8}, {"new4.dat", 12},  {"time.dat", 3}};

struct Bank {
  explicit Bank(const char* name) { LoadSystemSprite(bank, name); }
  ~Bank() { FreeSpriteBank(bank); }
  SpriteFrameHeader Header(int i) const { return ReadFrameHeader(BankFrame(bank, i)); }
  SpriteBank bank;
};

TEST(DemoMenus, EveryFrameIsDrawnInTheSystemColoursButTheTitlePicture) {
  ASSERT_EQ(DemoTree().status, 0) << DemoTree().err;
  for (const BankShape& shape : kBanks) {
    const Bank b(shape.name);
    ASSERT_EQ(b.bank.count, shape.frames) << shape.name;
    for (int i = 0; i < shape.frames; ++i) {
      const std::vector<uint8_t> pixels = DrawnPixels(b.bank, i);
      EXPECT_FALSE(pixels.empty()) << shape.name << " frame " << i;
      if (std::string(shape.name) == "Ntitle.dat" && i == 0) continue;
      EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t c) { return c >= 128; }))
          << shape.name << " frame " << i;
    }
  }
  // The title picture hides the whole backdrop; the name, drawn at (30, 30),
  // ends above the first entry's row at y = 100.
  const Bank title("Ntitle.dat");
  const SpriteFrameHeader picture = title.Header(0), name = title.Header(1);
  EXPECT_EQ(DrawnPixels(title.bank, 0).size(), 640u * 480u);
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 480);
  EXPECT_EQ(picture.hotX, 0);
  EXPECT_EQ(picture.hotY, 0);
  EXPECT_LE(30 - name.hotY + name.height, 100);
}

TEST(DemoMenus, LitEntriesDifferAndTheSystemMenuIsCentred) {
  ASSERT_EQ(DemoTree().status, 0) << DemoTree().err;
  auto expectLit = [](const Bank& b, const char* name, int plain, int lit) {
    EXPECT_EQ(b.Header(plain).width, b.Header(lit).width) << name << " frame " << plain;
    EXPECT_EQ(b.Header(plain).height, b.Header(lit).height) << name << " frame " << plain;
    EXPECT_NE(DrawnPixels(b.bank, plain), DrawnPixels(b.bank, lit)) << name << " frame " << plain;
  };
  for (const char* name : {"start.dat", "Midium.dat"}) {
    const Bank b(name);
    for (int row = 0; row < 5; ++row) expectLit(b, name, 2 * row, 2 * row + 1);
  }
  expectLit(Bank("NLsave.dat"), "NLsave.dat", 4, 7);
  const Bank menu("Midium.dat");
  for (int i = 0; i < 10; ++i) {
    const SpriteFrameHeader h = menu.Header(i);
    EXPECT_EQ(h.hotX, h.width / 2) << "row frame " << i;
    EXPECT_EQ(h.hotY, 0) << "row frame " << i;
  }
}

// The status panel fills the lines below the view, the battle bar starts
// at the top, and the inventory's backdrop ends on the panel, as the game
// places them.
TEST(DemoMenus, PanelsFitTheirPlaces) {
  ASSERT_EQ(DemoTree().status, 0) << DemoTree().err;
  const Bank digits("new4.dat"), shared("New2.dat"), gauges("new3.dat");
  const SpriteFrameHeader panel = digits.Header(10), bar = digits.Header(11), backdrop = shared.Header(2);
  EXPECT_EQ(250 - panel.hotX, 0);
  EXPECT_EQ(panel.width, 640);
  EXPECT_EQ(421 + panel.height, 480);
  EXPECT_EQ(320 - bar.hotX, 0);
  EXPECT_EQ(bar.width, 640);
  EXPECT_EQ(421 - 2 * backdrop.hotY + backdrop.height, 421) << "drawn at (hot x, 421 - hot y)";
  for (int gauge : {1, 2}) {
    EXPECT_GT(gauges.Header(gauge).width, 100) << gauge;
    EXPECT_EQ(DrawnPixels(gauges.bank, gauge).size(),
              static_cast<size_t>(gauges.Header(gauge).width * gauges.Header(gauge).height))
        << "every row one run from the left, which the fill cuts";
  }
}

}  // namespace
