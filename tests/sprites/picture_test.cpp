/*
 * Checks the reading of PCX pictures at two levels. The PictureTest cases go through LoadPicture,
 * from a file under CDDATA to g_backgroundImage and g_palette.working, and expect damaged files to
 * end in a fatal error with the file's name. The PcxRows cases hand short byte lists straight to
 * DecodePcxRows to pin down how repeats, row ends and pad bytes work together.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bank_bytes.h"
#include "common/files.h"
#include "fixtures.h"
#include "sprites/picture.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

class PictureTest : public ::testing::Test {
 protected:
  // LoadPicture decodes into this global buffer, so it has to be allocated before a test loads
  // anything.
  void SetUp() override { AllocChecked(g_backgroundImage, kBackgroundImageSize); }
  void TearDown() override { FreeChecked(g_backgroundImage); }
  TempRoot root_;
};

TEST_F(PictureTest, RowsAndPaletteDecodeAsTheFileSays) {
  root_.Write("CDDATA/pic.dat", SmallPcx());
  // The marker bytes reveal a write past the last row. The picture must have fewer than 32 pixels,
  // or the byte checked after it would not be marked.
  std::memset(g_backgroundImage, 0xEE, 32);
  LoadPicture("pic.dat");
  std::vector<uint8_t> expected = SmallPcxPixels();
  EXPECT_EQ(std::vector<uint8_t>(g_backgroundImage, g_backgroundImage + expected.size()), expected);
  EXPECT_EQ(g_backgroundImage[expected.size()], 0xEE) << "the rows end at width x height";
  for (int i : {0, 1, 127, 255}) {
    // Each channel follows its own formula, so swapped channels would show: entry 127 is 127, 128,
    // 63.
    EXPECT_EQ(g_palette.working[3 * i], i);
    EXPECT_EQ(g_palette.working[3 * i + 1], 255 - i);
    EXPECT_EQ(g_palette.working[3 * i + 2], i / 2);
  }
}

TEST_F(PictureTest, DamagedPicturesAreFatalAndNameTheFile) {
  std::vector<uint8_t> good = SmallPcx();
  // A PCX header is 128 bytes long, which leaves six bytes of row data.
  std::vector<uint8_t> rowsCut(good.begin(), good.begin() + 128 + 6);
  std::vector<uint8_t> paletteCut(good.begin(), good.end() - 100);
  std::vector<uint8_t> tooLarge = good;
  tooLarge[8] = 0xFF;  // xmax 32767: 32758 x 3 is still fine, so make it tall too
  tooLarge[9] = 0x7F;
  tooLarge[10] = 0xFF;
  tooLarge[11] = 0x7F;
  std::vector<uint8_t> inverted = good;
  inverted[8] = 2;  // xmax below xmin
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"rows cut short", rowsCut}, {"palette cut short", paletteCut}, {"larger than the background", tooLarge},
      {"negative width", inverted}, {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 60)},
  };
  for (const auto& [what, bytes] : cases) {
    root_.Write("CDDATA/bad.dat", bytes);
    std::string message = FatalMessage([] { LoadPicture("bad.dat"); });
    EXPECT_NE(message.find("bad.dat"), std::string::npos) << what << ": " << message;
  }
}

TEST(PcxRows, EvenWidthsKeepEveryByteAndRepeatsStopAtTheRowEnd) {
  // Two rows of 4: a repeat of 6 fills row 0 and is cut; row 1 starts afresh.
  std::vector<uint8_t> data = {0xC6, 0x07, 0x01, 0x02, 0xC2, 0x03};
  ByteReader in(data, "rows");
  uint8_t out[8] = {};
  // A byte with its top two bits set is a repeat count in its low six bits, followed by the value:
  // 0xC6 means 6 and 0xC2 means 2.
  DecodePcxRows(4, 2, out, in);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 8), (std::vector<uint8_t>{7, 7, 7, 7, 1, 2, 3, 3}));
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(PcxRows, OddWidthsDropThePadByteAndShortDataFailsWhereItEnds) {
  struct Case {
    const char* what;
    std::vector<uint8_t> data;
    std::vector<uint8_t> rows;  // two rows of 3; empty: the data is short
    const char* offset;         // where a short read is reported
  };
  // In the second case 0xC4 covers row 0 and its pad with 7, then one 8 and three 6s make row 1,
  // the last 6 being the pad.
  const Case cases[] = {
      // Each file row is 4 bytes: the fourth is the pad, read and not stored.
      {"literal pads", {1, 2, 3, 9, 4, 5, 6, 9}, {1, 2, 3, 4, 5, 6}, nullptr},
      {"a repeat over the pad", {0xC4, 7, 0xC1, 8, 0xC3, 6}, {7, 7, 7, 8, 6, 6}, nullptr},
      {"a repeat of 0 stores nothing", {0xC0, 5, 0xC4, 7, 0xC4, 1}, {7, 7, 7, 1, 1, 1}, nullptr},
      {"short in a literal", {1, 2, 3, 9, 4}, {}, "at offset 5"},
      {"short before a repeat's value", {0xC4, 7, 0xC4}, {}, "at offset 3"},
  };
  for (const Case& c : cases) {
    ByteReader in(c.data, "rows");
    uint8_t out[6] = {};
    // The expected offset is that of the first absent byte: five literals end at 5, while 0xC4, 7,
    // 0xC4 uses three bytes and lacks the value at 3.
    if (c.rows.empty()) {
      const std::string message = FatalMessage([&] { DecodePcxRows(3, 2, out, in); });
      EXPECT_NE(message.find(std::string("rows: damaged or truncated: 1 bytes needed ") + c.offset), std::string::npos)
          << c.what << ": " << message;
      continue;
    }
    DecodePcxRows(3, 2, out, in);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 6), c.rows) << c.what;
    EXPECT_EQ(in.Remaining(), 0u) << c.what;
  }
}

}  // namespace
