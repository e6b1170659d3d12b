// The bowl game's rules, and what every mini-game does on the way in and
// out: its palette, its bank and the palette put back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../sprites/fixtures.h"
#include "common/fatal.h"
#include "common/variables.h"
#include "formats/sprite_bank.h"
#include "minigames/bowls.h"
#include "minigames/minigames.h"
#include "video/palette.h"

namespace {

TEST(Bowls, ArcsRunThroughBothRestPlacesAndPeakHalfwayAcross) {
  // The table is at 220 and the arc is half an ellipse over the middle of the two places. For x
  // 300 on 170..520 the middle is 345 and both half axes are 175: 175 * sqrt(1 - (45 / 175)^2) =
  // 169.11, giving 220 + 169 = 389. At the middle the full 175 is added, giving 395.
  struct Case {
    int x, x1, x2, y;
  } cases[] = {
      {170, 170, 520, 220}, {520, 170, 520, 220}, {345, 170, 520, 395},  // the long swap
      {300, 170, 520, 389},                                               // trunc(169.11)
      {170, 170, 345, 220}, {257, 170, 345, 308},                        // c = 257, b = 88
      {345, 170, 345, 220},  // a is 87 but b 88: past the ellipse, on the table
      {521, 170, 520, 220},
  };
  for (const Case& c : cases) EXPECT_EQ(ArcHeight(c.x, c.x1, c.x2), c.y) << c.x << " on " << c.x1 << ".." << c.x2;
}

TEST(Bowls, PatternsNameTheirPairs) {
  // Patterns count from 1 while the array counts from 0. Patterns 4 to 6 name the same pairs as 1
  // to 3.
  const BowlPair pairs[] = {{0, 1}, {1, 2}, {0, 2}, {0, 1}, {1, 2}, {0, 2}};
  for (int pattern = 1; pattern <= 6; ++pattern) {
    EXPECT_EQ(PatternPair(pattern).left, pairs[pattern - 1].left) << pattern;
    EXPECT_EQ(PatternPair(pattern).right, pairs[pattern - 1].right) << pattern;
  }
}

class BowlRules : public ::testing::Test {
 protected:
  // Script variable 0 holds the money and is global, so it is cleared before and after a test.
  void SetUp() override { ResetScriptVariables(); }
  void TearDown() override { ResetScriptVariables(); }
};

TEST_F(BowlRules, ABetNeedsFiveHundredInHand) {
  struct Case {
    int money, decision;
    int phase, stage;
    bool leaving;
  } cases[] = {{499, 0, kShortOfStake, kBallShown, false}, {0, 0, kShortOfStake, kBallShown, false},
               {500, 0, kDeciding, kLowering, false},      {9000, 0, kDeciding, kLowering, false},
               {0, 1, kDeciding, kBallShown, true}};
  for (const Case& c : cases) {
    SetScriptVariable(0, c.money);
    BowlGame g;
    // The first BowlEnter takes a fresh game to the decision and the second acts on it: 0 plays, 1
    // leaves. Exactly 500 is enough to play, and leaving works with no money at all.
    BowlEnter(g);
    ASSERT_EQ(g.phase, kDeciding);
    g.decision = c.decision;
    BowlEnter(g);
    EXPECT_EQ(g.phase, c.phase) << c.money;
    EXPECT_EQ(g.stage, c.stage) << c.money;
    EXPECT_EQ(g.leaving, c.leaving) << c.money;
    EXPECT_EQ(GetScriptVariable(0), c.money) << "deciding costs nothing";
  }
}

TEST_F(BowlRules, TheRightBowlWinsFiveHundredAndRaisesTheTopSpeed) {
  struct Case {
    int selection, money, topSpeed, phase;
  } cases[] = {{2, 1500, 25, kWon}, {1, 500, 20, kLost}, {3, 500, 20, kLost}};
  for (const Case& c : cases) {
    SetScriptVariable(0, 1000);
    BowlGame g;
    // ball is indexed from 0 and selection from 1, so ball[1] lies under selection 2. BowlEnter
    // fixes the outcome and the speed at once, but the money moves in SettleBet, 500 up or down,
    // which also leads back to the offer.
    g.ball[0] = false;
    g.ball[1] = true;
    g.phase = kChoosing;
    g.selection = c.selection;
    BowlEnter(g);
    EXPECT_EQ(g.phase, c.phase) << c.selection;
    EXPECT_EQ(g.stage, kBowlsDown);
    EXPECT_EQ(g.topSpeed, c.topSpeed) << c.selection;
    EXPECT_EQ(GetScriptVariable(0), 1000) << "paid once the bowls are up";
    SettleBet(g);
    EXPECT_EQ(GetScriptVariable(0), c.money) << c.selection;
    EXPECT_EQ(g.phase, kOffer);
    EXPECT_EQ(g.stage, kBallShown);
  }
}

TEST(Bowls, LeftAndRightMoveTheDecisionAndTheSelectionWithinTheBowls) {
  // One key press moves both values, and each stops at its own limit: three presses to the right
  // take the selection from 1 to 3 and the decision from 0 to 1.
  BowlGame g;
  BowlLeft(g);
  EXPECT_EQ(g.selection, 1);
  EXPECT_EQ(g.decision, 0);
  for (int k = 0; k < 3; ++k) BowlRight(g);
  EXPECT_EQ(g.selection, 3);
  EXPECT_EQ(g.decision, 1);
  BowlLeft(g);
  EXPECT_EQ(g.selection, 2);
  EXPECT_EQ(g.decision, 0);
}

// A bank of n one-pixel frames.
std::vector<uint8_t> Bank(int n) {
  std::vector<BankFrameData> frames(n);
  for (BankFrameData& f : frames) {
    const uint8_t px = 1;
    std::string error;
    EXPECT_TRUE(MakeBankFrame(1, 1, &px, 0, 0, 0, f, error)) << error;
  }
  return EncodeSpriteBank(frames);
}

class MiniGameEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    ThrowOnFatal(true);
    // This pattern differs from the 9s of the test palette at both checked ends: entry 0 is 0 and
    // entry 767 is 767 * 7 mod 256 = 249.
    for (int k = 0; k < 768; ++k) g_palette.display[k] = static_cast<uint8_t>(k * 7);
    std::memcpy(before, g_palette.display, 768);
  }
  void TearDown() override {
    ResetMiniGames();
    ThrowOnFatal(false);
  }
  // Gives the fatal message, or an empty string when enter returns normally. A plain function
  // pointer accepts lambdas without captures, so the callers pass literals.
  std::string FatalOf(void (*enter)()) {
    try {
      enter();
    } catch (const FatalException& e) {
      return e.message;
    }
    return "";
  }
  TempRoot root;
  uint8_t before[768];
};

TEST_F(MiniGameEntry, ThePaletteIsTheGamesWhilePlayedAndPutBackAfter) {
  root.Write("CDDATA/mini.pal", std::vector<uint8_t>(768, 9));
  root.Write("CDDATA/sabal.dat", Bank(8));
  EnterMiniGame("sabal.dat", 8);
  EXPECT_EQ(g_miniGames.pictures.count, 8);
  EXPECT_EQ(g_palette.display[0], 9);
  EXPECT_EQ(g_palette.display[767], 9);
  LeaveMiniGame();
  EXPECT_EQ(g_miniGames.pictures.count, 0);
  EXPECT_EQ(std::memcmp(g_palette.display, before, 768), 0);
}

TEST_F(MiniGameEntry, AMissingOrDamagedFileStopsTheGameNamingIt) {
  struct Case {
    int paletteBytes, frames;
    const char* named;
  } cases[] = {{767, 8, "mini.pal"}, {769, 8, "mini.pal"}, {-1, 8, "mini.pal"}, {768, 7, "sabal.dat"},
               {768, -1, "sabal.dat"}};
  for (const Case& c : cases) {
    // A new root for each case keeps a file of the case before from standing in for a missing one;
    // -1 leaves the file unwritten.
    TempRoot fresh;
    if (c.paletteBytes >= 0) fresh.Write("CDDATA/mini.pal", std::vector<uint8_t>(c.paletteBytes, 9));
    if (c.frames >= 0) fresh.Write("CDDATA/sabal.dat", Bank(c.frames));
    const std::string message = FatalOf([] { EnterMiniGame("sabal.dat", 8); });
    EXPECT_NE(message.find(c.named), std::string::npos) << message;
    // This also covers a good palette with a bad bank, so a bank that fails must not leave the new
    // colours behind.
    EXPECT_EQ(std::memcmp(g_palette.display, before, 768), 0) << "a refused game changes no colour: " << message;
    ResetMiniGames();
  }
}

TEST_F(MiniGameEntry, TheCountersIconsAreCheckedByTheGamesThatDrawThem) {
  struct Case {
    int frames;
    bool refused;
  } cases[] = {{54, false}, {53, true}, {-1, true}};
  for (const Case& c : cases) {
    TempRoot fresh;
    fresh.Write("CDDATA/mini.pal", std::vector<uint8_t>(768, 9));
    fresh.Write("CDDATA/mini3.dat", Bank(53));
    if (c.frames >= 0) fresh.Write("CDDATA/litem.dat", Bank(c.frames));
    // The third argument asks for the counters' icons as well. The palette and the game's own bank
    // are good here, so litem.dat alone decides the outcome.
    const std::string message = FatalOf([] { EnterMiniGame("mini3.dat", 53, true); });
    EXPECT_EQ(message.find("litem.dat") != std::string::npos, c.refused) << c.frames << ": " << message;
    if (!c.refused) {
      EXPECT_EQ(g_miniGames.counters.count, 54);
    }
    LeaveMiniGame();
  }
}

}  // namespace
