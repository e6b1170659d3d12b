/*
 * Writes small archives as ALL.OS_ into a temporary data root, loads them with LoadObjectSets and
 * checks what arrives in g_objectSets, the global state that FreeObjectSets releases after each
 * test. One test follows a good archive down to its pixel bytes; the other loads damaged ones and
 * reads the fatal message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_bytes.h"
#include "fixtures.h"
#include "sprites/object_sets.h"

namespace {

class ObjectSetTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeObjectSets(); }
  TempRoot root_;
};

TEST_F(ObjectSetTest, AKindIsReadOnceAndSharedByLaterObjects) {
  root_.Write("ALL.OS_", SmallArchive());
  const int16_t kinds[] = {101, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
  LoadObjectSets(kinds, 11);
  EXPECT_EQ(g_objectSets.fill, 15u) << "ten objects of kind 100 read its 15 bytes once";
  EXPECT_EQ(g_objectSets.sets[0].frameCount, 0) << "kind 101 has a negative offset";
  // sharedSlot gives the index of the first object of the same kind. Object 0 is the one object of
  // its kind and names itself; objects 1 to 10 name slot 1, which holds their frames.
  EXPECT_EQ(g_objectSets.sharedSlot[0], 0);
  for (int i = 1; i < 11; ++i) EXPECT_EQ(g_objectSets.sharedSlot[i], 1) << "object " << i;

  const ObjectSpriteSet& set = g_objectSets.sets[1];
  ASSERT_EQ(set.frameCount, 2);
  EXPECT_EQ(set.sequenceLength, 2);
  EXPECT_EQ(set.sequence[0], 1);
  EXPECT_EQ(set.sequence[1], 0);
  EXPECT_EQ(set.frames[0].pixels, g_objectSets.block);
  // The frames lie back to back, 10 bytes and then 5, which together make the 15 in fill.
  EXPECT_EQ(set.frames[1].pixels, g_objectSets.block + 10);
  EXPECT_EQ(set.frames[1].width, 2);
  EXPECT_EQ(set.frames[1].xOffset, 4);
  EXPECT_EQ(set.frames[1].yOffset, -3);
  EXPECT_EQ(std::vector<uint8_t>(set.frames[1].pixels, set.frames[1].pixels + 5),
            (std::vector<uint8_t>{1, 0, 2, 0xB0, 0xB1}));
}

TEST_F(ObjectSetTest, DamagedArchivesAreFatalAndSayWhy) {
  struct Case {
    const char* what;
    ArchiveBytes bytes;
    int kind;
    const char* says;
  } cases[] = {
      {"kind below the range", {}, 99, "outside 100..799"},
      {"kind above the range", {}, 800, "outside 100..799"},
      {"sixteen frames", {.frames = 16}, 100, "16 frames"},
      {"41 sequence steps", {.firstSteps = 41}, 100, "41 steps"},
      {"frames larger than the pixel data", {.frame1Size = 6}, 100, "does not fit"},
      {"pixel data past the end", {.pixelSize = 90000}, 100, "past the end"},
  };
  for (const Case& c : cases) {
    // Fields a case does not set keep their defaults. A second frame of 6 bytes, for instance,
    // asks for 10 + 6 = 16 bytes where there are 15.
    root_.Write("ALL.OS_", SmallArchive(c.bytes));
    const int16_t kinds[] = {static_cast<int16_t>(c.kind)};
    // FatalMessage returns an empty string when nothing is raised, so a load that succeeds fails
    // both searches below.
    std::string message = FatalMessage([&] { LoadObjectSets(kinds, 1); });
    EXPECT_NE(message.find("ALL.OS_"), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
  }
  std::vector<uint8_t> cut = SmallArchive();
  cut.resize(cut.size() - 4);
  root_.Write("ALL.OS_", cut);
  const int16_t kinds[] = {100};
  EXPECT_NE(FatalMessage([&] { LoadObjectSets(kinds, 1); }).find("truncated"), std::string::npos);
}

}  // namespace
