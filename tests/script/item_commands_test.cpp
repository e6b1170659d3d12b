// Items, the quest slot, face portraits and the mini-games from the
// scripts, and the face file's reader.
#include <string>
#include <vector>

#include "actors/inventory.h"
#include "common/bytes.h"
#include "common/fatal.h"
#include "formats/sprite_bank.h"
#include "sprites/draw.h"
#include "sprites/faces.h"
#include "common/variables.h"
#include "input/input.h"
#include "platform/vk.h"
#include "script/wait.h"
#include "world_fixture.h"

namespace {

// A face file of `count` frames, frame k being (k + 1) x 2 pixels of colour k + 1.
std::vector<uint8_t> FaceFile(int count) {
  std::vector<BankFrameData> frames;
  for (int k = 0; k < count; ++k) {
    // The width differs from frame to frame, so reading back a width tells which frame was loaded.
    // Frame 2 is 3 x 2 pixels, 6 bytes of value 3.
    std::vector<uint8_t> pixels(2 * (k + 1), static_cast<uint8_t>(k + 1));
    BankFrameData f;
    std::string error;
    EXPECT_TRUE(MakeBankFrame(k + 1, 2, pixels.data(), 0, 0, 0, f, error)) << error;
    frames.push_back(f);
  }
  return EncodeSpriteBank(frames);
}

// The frames in these tests are at least one pixel wide, so 0 can stand for no portrait.
int PortraitWidth() { return g_faces.portrait ? ReadFrameHeader(g_faces.portrait).width : 0; }

class ItemCommandTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The inventory is global, so rows filled by an earlier test would otherwise still be there.
    ResetInventory();
  }
  void TearDown() override {
    FreeFacePortrait();
    WorldTest::TearDown();
  }
};

TEST_F(ItemCommandTest, GiveItemTakesOnlyItemNumbersAndAnEmptyRow) {
  LoadWorld(TalkBlock("GiveItem(9)\nGiveItem(73)\nGiveItem(200)\nGiveItem(16)\nGiveItem(60)"), TownBundle());
  Run(kTestSlot);
  ASSERT_EQ(FilledRows(), 2);
  EXPECT_EQ(g_inventory.rows[0].category, 1);
  EXPECT_EQ(g_inventory.rows[0].uses, 6);
  EXPECT_EQ(g_inventory.rows[1].category, 0);
  for (int k = 0; k < 9; ++k) GiveItem(36);
  // The same script asks for its items again after nine more were given, and the row count must
  // stop at kInventoryRows.
  Run(kTestSlot);
  EXPECT_EQ(FilledRows(), kInventoryRows);
  EXPECT_EQ(g_inventory.rows[kInventoryRows - 1].index, 0) << "a full inventory takes nothing more";
}

TEST_F(ItemCommandTest, QuestSlotShowsItemNumbersOnly) {
  struct Case {
    const char* zs;
    int quest;
  } cases[] = {{"ShowQuestItem(9)", 9}, {"ShowQuestItem(72)", 72}, {"ShowQuestItem(73)", -1},
               {"ShowQuestItem(5)\nHideQuestItem()", -1}, {"ShowQuestItem(255)", -1}};
  for (const Case& c : cases) {
    // Starting from 3 shows that a refused number empties the slot: ShowQuestItem(73) must leave
    // -1, not the old 3.
    g_inventory.questItem = 3;
    LoadWorld(TalkBlock(c.zs), TownBundle());
    Run(kTestSlot);
    EXPECT_EQ(g_inventory.questItem, c.quest) << c.zs;
  }
}

TEST_F(ItemCommandTest, ShowFaceLoadsItsFrameAndHundredTakesItAway) {
  root.Write("CDDATA/GFace.dat", FaceFile(3));
  // The argument is the frame index and the expected width is one more, so ShowFace(2) gives 3.
  // The file has frames 0 to 2, which makes ShowFace(3) the first number past the end.
  struct Case {
    const char* zs;
    int width;
  } cases[] = {{"ShowFace(2)", 3}, {"ShowFace(0)", 1}, {"ShowFace(3)", 0}, {"ShowFace(1)\nShowFace(100)", 0}};
  for (const Case& c : cases) {
    LoadWorld(TalkBlock(c.zs), TownBundle());
    Run(kTestSlot);
    EXPECT_EQ(PortraitWidth(), c.width) << c.zs;
  }
}

// Stands in for the shell's mini-games: records the game, sees the keys it
// was started with, presses Enter inside, and wins or loses as told.
struct FakeGames {
  // Stays 0 when no game was started, which is how the tests recognise a refused number.
  int game = 0;
  bool keysClearAtStart = false;
  int outcome = 0;
};
// Global because the hook receives nothing but the game number.
FakeGames g_fake;

int FakeMiniGame(int game) {
  g_fake.game = game;
  // The test holds Space down before the script runs, so this is true only if the command cleared
  // the keys first.
  g_fake.keysClearAtStart = g_input.pressed[vk::kSpace] == 0;
  g_input.pressed[vk::kReturn] = 1;
  return g_fake.outcome;
}

TEST_F(ItemCommandTest, MiniGameWinsOfSwattingAndCatchingSetVariableTwo) {
  // The hooks are global too, so the old ones are put back at the end for later tests.
  const ScriptHooks saved = g_scriptHooks;
  g_scriptHooks.runMiniGame = FakeMiniGame;
  // Variable 2 starts at 7 and becomes 1 only when game 3 or 5 is won. Game 1 starts and is won
  // but leaves the 7, and 0, 6 and 89 start nothing.
  struct Case {
    int game, outcome, started, var2;
  } cases[] = {{3, 1, 3, 1}, {5, 1, 5, 1}, {3, 0, 3, 7}, {5, 0, 5, 7}, {1, 1, 1, 7}, {2, 0, 2, 7},
               {4, 1, 4, 7}, {0, 1, 0, 7},  {6, 1, 0, 7},  {89, 1, 0, 7}};
  for (const Case& c : cases) {
    g_fake = FakeGames{};
    g_fake.outcome = c.outcome;
    SetScriptVariable(2, 7);
    g_input.pressed[vk::kSpace] = 1;
    LoadWorld(TalkBlock("MiniGame(" + std::to_string(c.game) + ")"), TownBundle());
    Run(kTestSlot);
    EXPECT_EQ(g_fake.game, c.started) << c.game;
    EXPECT_EQ(GetScriptVariable(2), c.var2) << c.game;
    // The key checks mean something only if the fake game ran.
    if (c.started) {
      EXPECT_TRUE(g_fake.keysClearAtStart) << c.game;
      EXPECT_EQ(g_input.pressed[vk::kReturn], 0) << "a key pressed in game " << c.game << " is left behind";
    }
  }
  g_scriptHooks = saved;
}

TEST(FaceFile, DamagedFilesAreRefused) {
  // This test has no fixture, so it switches throwing on itself and off again at the end.
  ThrowOnFatal(true);
  std::vector<uint8_t> file = FaceFile(2);
  // The three missing bytes come off the last frame, which is frame 1, the one requested below.
  const std::vector<uint8_t> truncated(file.begin(), file.end() - 3);
  std::vector<uint8_t> oversized(file);
  oversized[10] = 0xff;  // frame 0's size runs past the end
  // The cast gives both pointers the same type; otherwise the list's element type could not be
  // deduced.
  for (const std::vector<uint8_t>* bytes : {&truncated, static_cast<const std::vector<uint8_t>*>(&oversized)}) {
    ByteReader in(*bytes, "GFace.dat");
    EXPECT_THROW(ReadFacePortrait(in, 1), FatalException);
    // A failed read must leave no half-loaded portrait behind.
    EXPECT_EQ(g_faces.portrait, nullptr);
  }
  // The undamaged bytes load, so the refusals above come from the damage. Frame 1 is 2 pixels
  // wide.
  ByteReader in(file, "GFace.dat");
  ReadFacePortrait(in, 1);
  EXPECT_EQ(PortraitWidth(), 2);
  FreeFacePortrait();
  ThrowOnFatal(false);
}

}  // namespace
