/*
 * Loads sprite banks built byte by byte and checks the frames, the drawing, the limit of 1000
 * frames, the fatal messages for damaged files and the memory held after reloading. The tests
 * write their files under a temporary CDDATA folder and load them into the fixture's bank, which
 * is freed at teardown. The heap is measured by the sanitizer's count or by mallinfo2, depending
 * on the build.
 */
#include <gtest/gtest.h>

#include <malloc.h>
#include <string>
#include <vector>

#include "bank_bytes.h"
#include "fixtures.h"
#include "sprites/draw.h"
#include "sprites/sprite_bank.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count: it replaces malloc, so mallinfo says nothing.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
size_t HeapInUse() {
  struct mallinfo2 m = mallinfo2();
  // Large blocks are mapped on their own and counted in hblkhd, not in uordblks, so both are
  // needed.
  return m.uordblks + m.hblkhd;
}
#endif

namespace {

class BankTest : public ScreenTest {
 protected:
  void TearDown() override {
    // The reloading test frees the bank itself, so this call must accept one already freed.
    FreeSpriteBank(bank_);
    ScreenTest::TearDown();
  }
  TempRoot root_;
  SpriteBank bank_;
};

// A bank of n frames of one empty row each.
std::vector<uint8_t> EmptyFrames(int n) {
  Le bank;
  bank.u16(n);
  for (int i = 0; i < n; ++i) bank.u32(0);
  // The stated size leaves out its own four bytes: 8 for width, height and hot spot, 4 more and 1
  // for the empty row make 13.
  for (int i = 0; i < n; ++i) bank.u32(13).u16(1).u16(1).u16(0).u16(0).u32(0).u8(0);
  return bank.b;
}

TEST_F(BankTest, LoadsFramesBackToBackAndDrawsThem) {
  root_.Write("CDDATA/test.dat", TwoFrameBank());
  LoadSystemSprite(bank_, "test.dat");
  ASSERT_EQ(bank_.count, 2);
  EXPECT_EQ(bank_.frames[0], bank_.block);
  // The size fields are not kept in the block, so frame 1 follows directly on frame 0's 30 bytes.
  EXPECT_EQ(bank_.frames[1], bank_.block + 30);
  EXPECT_EQ(BankFrame(bank_, 2), nullptr);
  EXPECT_EQ(BankFrame(bank_, -1), nullptr);
  SpriteFrameHeader h = ReadFrameHeader(bank_.frames[0]);
  EXPECT_EQ(h.width, 6);
  EXPECT_EQ(h.height, 3);
  EXPECT_EQ(h.hotX, 2);
  EXPECT_EQ(h.hotY, 1);

  // Drawn with its hot spot at (102, 21): the top-left corner is (100, 20).
  DrawFrame(102, 21, bank_.frames[0]);
  std::vector<uint8_t> expected = TwoFrameBankFrame0();
  for (int row = 0; row < 3; ++row) {
    // Where the frame holds 0 nothing is drawn, so the background must show through.
    std::vector<uint8_t> line = BackgroundLine(20 + row);
    for (int x = 0; x < 6; ++x)
      if (expected[row * 6 + x]) line[100 + x] = expected[row * 6 + x];
    EXPECT_EQ(Line(20 + row), line) << "row " << row;
  }
}

TEST_F(BankTest, AThousandFramesLoadAndOneMoreIsFatal) {
  root_.Write("CDDATA/full.dat", EmptyFrames(1000));
  LoadSystemSprite(bank_, "full.dat");
  EXPECT_EQ(bank_.count, 1000);
  EXPECT_EQ(bank_.frames[999], bank_.block + 999 * 13);

  root_.Write("CDDATA/over.dat", EmptyFrames(1001));
  EXPECT_EQ(FatalMessage([&] { LoadSystemSprite(bank_, "over.dat"); }), "too many file[ LoadSystemSprite]");
}

TEST_F(BankTest, DamagedBanksAreFatalAndNameTheFile) {
  std::vector<uint8_t> good = TwoFrameBank();
  std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
  std::vector<uint8_t> sizePastEnd = good;
  // Count and table take 10 bytes, frame 0 takes 4 for its size and 30 for its data, so offset 44
  // is the low byte of frame 1's size.
  sizePastEnd[10 + 30 + 4] = 200;  // frame 1 claims 200 bytes
  std::vector<uint8_t> rowsPastFrame = good;
  // Past the table, the size and two bytes of width lies the low byte of the height.
  rowsPastFrame[10 + 4 + 2] = 9;  // frame 0 claims 9 rows
  std::vector<uint8_t> shortFrame = Le().u16(1).u32(0).u32(4).u32(0).b;
  std::vector<uint8_t> tableOnly = Le().u16(3).u32(0).u32(0).u32(0).b;
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"truncated", truncated},      {"size past the end", sizePastEnd}, {"rows past the frame", rowsPastFrame},
      {"frame shorter than its header", shortFrame}, {"table only", tableOnly}, {"empty file", {}},
  };
  for (const auto& [what, bytes] : cases) {
    root_.Write("CDDATA/bad.dat", bytes);
    std::string message = FatalMessage([&] { LoadSystemSprite(bank_, "bad.dat"); });
    EXPECT_NE(message.find("bad.dat"), std::string::npos) << what << ": " << message;
  }
  EXPECT_NE(FatalMessage([&] { LoadSystemSprite(bank_, "missing.dat"); }).find("File Open Error"), std::string::npos);
}

TEST_F(BankTest, ReloadingABankKeepsOneBlock) {
  // About a megabyte, so that a leaked block shows in the heap.
  Le bank;
  bank.u16(4).u32(0).u32(0).u32(0).u32(0);
  for (int i = 0; i < 4; ++i) {
    // A row takes 3 bytes for run count, skip and length and 255 for its pixels, 258 in all.
    bank.u32(12 + 250 * 258).u16(255).u16(250).u16(0).u16(0).u32(0);
    for (int row = 0; row < 250; ++row) {
      bank.u8(1).u8(0).u8(255);
      for (int x = 0; x < 255; ++x) bank.u8(x);
    }
  }
  root_.Write("CDDATA/big.dat", bank.b);
  LoadSystemSprite(bank_, "big.dat");
  const size_t once = HeapInUse();
  LoadSystemSprite(bank_, "big.dat");
  LoadSystemSprite(bank_, "big.dat");
  // A block leaked by either reload would add a whole bank, so half a bank tells a leak from small
  // changes in the heap.
  EXPECT_LT(HeapInUse(), once + bank.b.size() / 2);
  FreeSpriteBank(bank_);
  EXPECT_LT(HeapInUse(), once - bank.b.size() / 2);
}

}  // namespace
