/*
 * Checks small shared services one by one: the random sequence, the busy wait, checked memory, the
 * byte reader and the Korean text conversion. The random state, the platform backend and the
 * fatal-error mode are global, so tests set them before use and switch the last two back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "common/bytes.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/frame_loop.h"
#include "common/korean.h"
#include "common/random.h"
#include "platform/platform.h"

TEST(Random, SequenceIsFixedAndNonPositiveRangesGiveZero) {
  ResetRandom();
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  EXPECT_EQ(g_randomState, 0u);  // not advanced
  // States 12345, 3554416254, 2802067423, 3596950572, 229283573; shifted
  // right by 16: 0, 54236, 42756, 54885, 3498.
  const int hundred[] = {0, 36, 56, 85, 98};
  // A draw is the shifted state modulo the range: 54236 gives 36 for a range of 100 and 2 for a
  // range of 6.
  for (int expected : hundred) EXPECT_EQ(Random(100), expected);
  EXPECT_EQ(g_randomState, 229283573u);
  ResetRandom();
  const int six[] = {0, 2, 0, 3, 0};
  for (int expected : six) EXPECT_EQ(Random(6), expected);
  // The next two: 49695 and 16045.
  EXPECT_FALSE(Chance(95)) << "95 is not below 95";
  EXPECT_TRUE(Chance(46)) << "45 is";
}

TEST(BusyWait, ZeroReturnsAtOnceAndWaitsAtLeastTheTime) {
  platform::UseBackend(platform::MakeHeadlessBackend({}));
  EXPECT_LE(BusyWait(0), 1u);
  EXPECT_GE(BusyWait(40), 40u);
  platform::DropBackend();
}

// FreeChecked sets the caller's pointer to null, which is what makes a second call harmless.
TEST(Memory, FreeCheckedOnEmptyOrFreedSlotDoesNothing) {
  uint8_t* slot = nullptr;
  FreeChecked(slot);
  AllocChecked(slot, 1000);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot[999], 0);  // zero-filled
  FreeChecked(slot);
  EXPECT_EQ(slot, nullptr);
  FreeChecked(slot);  // a second free finds the slot empty
}

TEST(ByteReader, ReadsLittleEndianAndRefusesToReadPastTheEnd) {
  const uint8_t data[] = {0x34, 0x12, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12};
  ByteReader in(data, sizeof data, "sample.dat");
  EXPECT_EQ(in.U16(), 0x1234);
  EXPECT_EQ(in.I16(), -2);
  EXPECT_EQ(in.U32(), 0x12345678u);
  ThrowOnFatal(true);
  try {
    // The three reads above took 2 + 2 + 4 = 8 bytes, the whole array, so not even one byte is
    // left.
    in.U8();
    FAIL() << "read past the end";
  } catch (const FatalException& e) {
    EXPECT_EQ(e.message.rfind("sample.dat: ", 0), 0u) << e.message;
  }
  EXPECT_THROW(in.Seek(9), FatalException);
  ThrowOnFatal(false);
}

TEST(ByteReader, TablesAreCheckedWholeAndCountsThatWrapAreRefused) {
  const uint8_t data[] = {0x01, 0x00, 0xFF, 0xFF, 0x34, 0x12, 0x00};
  ThrowOnFatal(true);
  // Four values need 8 bytes and only 7 are there. SIZE_MAX / 2 + 2 doubled wraps round to 2,
  // which would seem to fit if the size were checked after multiplying.
  for (size_t count : {size_t{4}, SIZE_MAX / 2 + 2, SIZE_MAX}) {
    ByteReader in(data, sizeof data, "table.dat");
    uint16_t out[4] = {};
    EXPECT_THROW(in.U16s(out, count), FatalException) << count;
    // A refused table leaves the position where it was.
    EXPECT_EQ(in.Pos(), 0u) << count;
  }
  ByteReader in(data, sizeof data, "table.dat");
  uint16_t out[3] = {};
  in.U16s(out, 3);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 0xFFFF);
  EXPECT_EQ(out[2], 0x1234);
  EXPECT_EQ(in.Remaining(), 1u);
  ThrowOnFatal(false);
}

TEST(Korean, ProgramTextsBecomeCp949) {
  EXPECT_EQ(std::string(K("달무리")), "\xB4\xDE\xB9\xAB\xB8\xAE");
  EXPECT_EQ(Cp949ToUtf8("\xB4\xDE\xB9\xAB\xB8\xAE"), "달무리");
  EXPECT_EQ(K("가"), K("가"));  // converted once, same storage
}
