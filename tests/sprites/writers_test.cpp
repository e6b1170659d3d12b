/*
 * Round trips between the project's writers and the game's readers: pictures are encoded as row
 * runs, sprite banks, object archives or PCX files, read back from memory, and compared with what
 * went in. Expand turns runs back into a full picture so that banks and archives can be compared
 * pixel by pixel, and RandomPicture supplies input from fixed seeds, so a failure repeats. Two
 * row-run tests also pin the limits that come from one-byte fields: how long runs and gaps are
 * split, and when a row is refused.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "fixtures.h"
#include "formats/object_archive.h"
#include "formats/pcx.h"
#include "formats/row_runs.h"
#include "formats/sprite_bank.h"
#include "sprites/draw.h"
#include "sprites/object_sets.h"
#include "sprites/picture.h"
#include "sprites/sprite_bank.h"

namespace {

// The rows laid out as a picture, `transparent` where nothing is drawn.
std::vector<uint8_t> Expand(const uint8_t* runs, int width, int rows, uint8_t transparent) {
  std::vector<uint8_t> out(static_cast<size_t>(width) * rows, transparent);
  ForEachRun(runs, rows, [&](int row, int x, const uint8_t* pixels, int length) {
    // at() throws if a run reaches beyond the end of the picture, so a bad encoding stops the test
    // instead of overwriting memory.
    for (int i = 0; i < length; ++i) out.at(static_cast<size_t>(row) * width + x + i) = pixels[i];
  });
  return out;
}

std::vector<uint8_t> RandomPicture(std::mt19937& random, int width, int height, int transparent) {
  std::vector<uint8_t> p(static_cast<size_t>(width) * height);
  uint8_t colour = 0;
  for (auto& v : p) {
    // About one pixel in four picks a new colour, and about a third of those picks are
    // transparent, so rows mix short runs with gaps.
    if (random() % 4 == 0) colour = random() % 3 == 0 ? static_cast<uint8_t>(transparent) : random() % 256;
    v = colour;
  }
  return p;
}

TEST(RowRunsWriter, LongRunsAndGapsAreSplitAt255) {
  // One row of 900: a gap of 300, a run of 300, a gap of 300.
  std::vector<uint8_t> row(900, 0);
  // Setting bit 7 keeps every pixel of the run different from 0, the transparent value, so the run
  // has no holes.
  for (int x = 300; x < 600; ++x) row[x] = static_cast<uint8_t>(128 | x);
  std::vector<uint8_t> runs;
  std::string error;
  ASSERT_TRUE(EncodeRowRuns(900, 1, row.data(), 0, runs, error)) << error;
  // Three runs: an empty one skipping 255, 255 pixels after 45 more, then 45.
  EXPECT_EQ(runs[0], 3);
  EXPECT_EQ(runs[1], 255);
  EXPECT_EQ(runs[2], 0);
  EXPECT_EQ(runs[3], 45);
  EXPECT_EQ(runs[4], 255);
  // The second run's pixels fill bytes 5 to 259, so the third run's gap and length are at 260 and
  // 261. The closing gap of 300 needs no run, since nothing is drawn after it.
  EXPECT_EQ(runs[5 + 255], 0);
  EXPECT_EQ(runs[6 + 255], 45);
  EXPECT_EQ(Expand(runs.data(), 900, 1, 0), row);
}

TEST(RowRunsWriter, RandomPicturesRoundTrip) {
  std::mt19937 random(3);
  for (int round = 0; round < 50; ++round) {
    int width = 1 + random() % 400, height = 1 + random() % 12, transparent = random() % 256;
    std::vector<uint8_t> picture = RandomPicture(random, width, height, transparent);
    std::vector<uint8_t> runs;
    std::string error;
    ASSERT_TRUE(EncodeRowRuns(width, height, picture.data(), transparent, runs, error)) << error;
    RowRunsExtent extent;
    ASSERT_TRUE(MeasureRowRuns(runs.data(), runs.size(), height, extent));
    EXPECT_EQ(extent.bytes, runs.size());
    // Transparent pixels at the end of a row need no run, so the measured width can be less than
    // the picture's but never more.
    EXPECT_LE(extent.width, width);
    EXPECT_EQ(Expand(runs.data(), width, height, static_cast<uint8_t>(transparent)), picture) << "round " << round;
  }
}

TEST(RowRunsWriter, ARowOfMoreThan255RunsIsRefused) {
  std::vector<uint8_t> row(600, 0);
  for (int x = 0; x < 600; x += 2) row[x] = 5;  // 300 one-pixel runs
  std::vector<uint8_t> runs;
  std::string error;
  // A row's run count is a single byte. Written anyway, 300 would wrap to 44 and the reader would
  // lose its place.
  EXPECT_FALSE(EncodeRowRuns(600, 1, row.data(), 0, runs, error));
  EXPECT_NE(error.find("300 runs"), std::string::npos) << error;
}

TEST(BankWriter, TheGameReadsBackEveryFrame) {
  std::mt19937 random(5);
  std::vector<BankFrameData> frames;
  std::vector<std::vector<uint8_t>> pictures;
  for (int i = 0; i < 7; ++i) {
    int w = 1 + random() % 80, h = 1 + random() % 40;
    pictures.push_back(RandomPicture(random, w, h, 0));
    BankFrameData f;
    std::string error;
    // The hot spot (i, -i) differs from frame to frame and is negative in y, so mixed-up frames or
    // a lost sign would show.
    ASSERT_TRUE(MakeBankFrame(w, h, pictures.back().data(), 0, i, -i, f, error)) << error;
    frames.push_back(f);
  }
  std::vector<uint8_t> file = EncodeSpriteBank(frames);
  ByteReader in(file, "written.dat");
  SpriteBank bank;
  ReadSpriteBank(in, bank);
  ASSERT_EQ(bank.count, 7);
  for (int i = 0; i < 7; ++i) {
    SpriteFrameHeader h = ReadFrameHeader(bank.frames[i]);
    EXPECT_EQ(h.width, frames[i].width);
    EXPECT_EQ(h.height, frames[i].height);
    EXPECT_EQ(h.hotX, i);
    EXPECT_EQ(h.hotY, -i);
    // The picture has w x h pixels, so this comparison also fails if the stored size differs from
    // the size given to MakeBankFrame.
    EXPECT_EQ(Expand(FrameRuns(bank.frames[i]), h.width, h.height, 0), pictures[i]) << "frame " << i;
  }
  FreeSpriteBank(bank);
}

TEST(ArchiveWriter, TheGameReadsBackKindsFramesAndTheLastSequence) {
  std::vector<ArchiveKind> kinds(2);
  // 100 and 799 are the two ends of the range of kinds, where an index off by one would show.
  kinds[0].kind = 100;
  kinds[1].kind = 799;
  // Three pixels by two: a gap and two 9s, then a gap, an 8 and a transparent end.
  std::vector<uint8_t> picture = {0, 9, 9, 0, 8, 0};
  for (ArchiveKind& k : kinds) {
    for (int f = 0; f < 3; ++f) {
      ArchiveFrame frame{3, 2, static_cast<int16_t>(f), static_cast<int16_t>(-f), {}};
      std::string error;
      ASSERT_TRUE(EncodeRowRuns(3, 2, picture.data(), 0, frame.runs, error));
      k.frames.push_back(frame);
    }
    // Two sequences are written but the reader keeps the last, so {2, 1, 0} must come back: length
    // 3, starting with 2.
    k.sequences = {{0, 1}, {2, 1, 0}};
  }
  std::vector<uint8_t> file = EncodeObjectArchive(kinds);
  ByteReader archive(file, "ALL.OS_");
  EXPECT_LT(KindOffset(archive, 101), 0);
  for (int kind : {100, 799}) {
    // The caller provides the pixel memory, so its size is asked for first. ReadObjectKind returns
    // the bytes it used, which must be exactly that many.
    std::vector<uint8_t> pixels(KindPixelSize(archive, kind));
    ObjectSpriteSet set;
    EXPECT_EQ(ReadObjectKind(archive, kind, set, pixels.data()), pixels.size());
    ASSERT_EQ(set.frameCount, 3);
    ASSERT_EQ(set.sequenceLength, 3);
    EXPECT_EQ(set.sequence[0], 2);
    EXPECT_EQ(set.frames[2].xOffset, 2);
    EXPECT_EQ(set.frames[2].yOffset, -2);
    EXPECT_EQ(Expand(set.frames[2].pixels, 3, 2, 0), picture);
  }
}

TEST(PcxWriter, TheGameReadsBackOddWidthsHighValuesAndLongRepeats) {
  // The odd widths 1 and 5 need a pad byte in each file row. At 130 the first row opens with 100
  // equal pixels, more than the 63 one repeat can hold, so it has to be split.
  for (int width : {1, 5, 64, 130}) {
    const int height = 4;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    // 0xC7 has its top two bits set, so written plainly it would be read as a repeat count of 7.
    // Even a single one has to go out as a repeat of 1.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i < 100 ? 0xC7 : static_cast<uint8_t>(i * 13);
    uint8_t palette[768];
    for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> file = EncodePcx(width, height, pixels.data(), palette);
    ByteReader in(file, "written.pcx");
    std::vector<uint8_t> out(pixels.size());
    uint8_t readPalette[768];
    PictureSize size = ReadPicture(in, out.data(), out.size(), readPalette);
    EXPECT_EQ(size.width, width);
    EXPECT_EQ(size.height, height);
    EXPECT_EQ(out, pixels) << "width " << width;
    EXPECT_EQ(std::vector<uint8_t>(readPalette, readPalette + 768), std::vector<uint8_t>(palette, palette + 768));
  }
}

}  // namespace
