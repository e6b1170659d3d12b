// The data tool on files written straight from their layouts: what it
// exports is what the game's loaders read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_bytes.h"
#include "bank_bytes.h"
#include "fixtures.h"
#include "platform/png.h"
#include "tests/program_run.h"

namespace {

// Each test writes its input into a temporary root, runs the tool as a separate program, and
// judges it by exit status, captured text and the PNGs it leaves. Run replaces stdout_ and stderr_
// each time, so they describe the latest run and must be read before the next. Png finds only what
// an earlier export has written.
class DataToolTest : public ::testing::Test {
 protected:
  // Runs dalmuri-data; returns its exit status, with stdout and stderr kept.
  int Run(const std::string& args) {
    const ProgramRun run = RunProgram(std::string(DATA_TOOL) + " " + args, root_.Dir());
    stdout_ = run.out;
    stderr_ = run.err;
    return run.status;
  }
  platform::IndexedImage Png(const std::string& relative) {
    platform::IndexedImage image;
    std::string error;
    // EXPECT, since ASSERT would need a void function: on failure the test goes on with whatever
    // ReadPng left in the image.
    EXPECT_TRUE(platform::ReadPng(root_.Dir() + "/" + relative, image, error)) << relative << ": " << error;
    return image;
  }
  std::string Path(const std::string& relative) const { return root_.Dir() + "/" + relative; }

  TempRoot root_;
  std::string stdout_, stderr_;
};

TEST_F(DataToolTest, ExportsABankAsTheGameReadsIt) {
  root_.Write("b.dat", TwoFrameBank());
  ASSERT_EQ(Run("export " + Path("b.dat") + " " + Path("png")), 0) << stderr_;
  // Frames are named after the bank without its extension, plus a three-digit number counted from
  // 000.
  platform::IndexedImage frame0 = Png("png/b_000.png");
  EXPECT_EQ(frame0.width, 6);
  EXPECT_EQ(frame0.height, 3);
  EXPECT_EQ(frame0.pixels, TwoFrameBankFrame0());
  EXPECT_EQ(Png("png/b_001.png").pixels, std::vector<uint8_t>{0xC7});

  ASSERT_EQ(Run("info " + Path("b.dat")), 0) << stderr_;
  EXPECT_NE(stdout_.find("sprite bank, 2 frames"), std::string::npos) << stdout_;
  EXPECT_NE(stdout_.find("6 x 3, hot spot (2, 1)"), std::string::npos) << stdout_;
}

TEST_F(DataToolTest, ExportsAPictureWithItsPalette) {
  root_.Write("pic.dat", SmallPcx());
  ASSERT_EQ(Run("export " + Path("pic.dat") + " " + Path("png")), 0) << stderr_;
  platform::IndexedImage image = Png("png/pic.png");
  EXPECT_EQ(image.width, 5);
  EXPECT_EQ(image.height, 3);
  EXPECT_EQ(image.pixels, SmallPcxPixels());
  // Three bytes an entry, so entry 200 starts at byte 600: red 200, green 55, blue 100.
  EXPECT_EQ(image.palette[3 * 200], 200);
  EXPECT_EQ(image.palette[3 * 200 + 1], 55);
  EXPECT_EQ(image.palette[3 * 200 + 2], 100);

  ASSERT_EQ(Run("info " + Path("pic.dat")), 0) << stderr_;
  EXPECT_NE(stdout_.find("PCX picture, 5 x 3"), std::string::npos) << stdout_;
}

TEST_F(DataToolTest, ExportsEveryFrameOfTheArchiveWithTheGivenPalette) {
  root_.Write("ALL.OS_", SmallArchive());
  std::vector<uint8_t> palette(768);
  // Integer division gives the three bytes of an entry the same value, a grey ramp running down
  // from 255: entry 10 holds bytes 30 to 32, all 245.
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(255 - i / 3);
  root_.Write("pal/G.pal", palette);
  ASSERT_EQ(Run("export " + Path("ALL.OS_") + " " + Path("png") + " --palette " + Path("pal/G.pal")), 0) << stderr_;
  platform::IndexedImage f0 = Png("png/kind100_frame00.png"), f1 = Png("png/kind100_frame01.png");
  EXPECT_EQ(f0.pixels, (std::vector<uint8_t>{0xA0, 0xA1, 0xA2, 0, 0xA3, 0}));
  EXPECT_EQ(f1.pixels, (std::vector<uint8_t>{0xB0, 0xB1}));
  EXPECT_EQ(f0.palette[3 * 10], 245);

  ASSERT_EQ(Run("info " + Path("ALL.OS_")), 0) << stderr_;
  EXPECT_NE(stdout_.find("object archive, 1 kinds"), std::string::npos) << stdout_;
  EXPECT_NE(stdout_.find("kind 100: 2 frames, 15 pixel bytes, sequence of 2 steps: 1 0"), std::string::npos)
      << stdout_;
}

TEST_F(DataToolTest, ImportedPicturesComeBackThroughExport) {
  std::vector<uint8_t> a = {7, 130, 131, 7, 7, 132}, b = {140, 7, 141, 142};
  uint8_t rgb[768] = {};
  ASSERT_TRUE(platform::WritePng(Path("a.png"), 3, 2, a.data(), 3, rgb));
  ASSERT_TRUE(platform::WritePng(Path("b.png"), 2, 2, b.data(), 2, rgb));
  ASSERT_EQ(Run("import-bank " + Path("new.dat") + " " + Path("a.png") + " " + Path("b.png") +
                " --transparent 7 --hotspot 1,-2"),
            0)
      << stderr_;
  ASSERT_EQ(Run("info " + Path("new.dat")), 0) << stderr_;
  // One --hotspot serves both pictures; looking at the second frame shows that it is not spent on
  // the first.
  EXPECT_NE(stdout_.find("frame   1: 2 x 2, hot spot (1, -2)"), std::string::npos) << stdout_;
  // Pixels of colour 7 were imported as transparent, so the export gets the same number to fill
  // them with; that lets the pixels match a and b exactly.
  ASSERT_EQ(Run("export " + Path("new.dat") + " " + Path("png") + " --transparent 7"), 0) << stderr_;
  EXPECT_EQ(Png("png/new_000.png").pixels, a);
  EXPECT_EQ(Png("png/new_001.png").pixels, b);
}

TEST_F(DataToolTest, DamagedFilesGiveAReadableErrorAndStatusOne) {
  std::vector<uint8_t> bank = TwoFrameBank(), pcx = SmallPcx();
  // Holds a count of 1001 and nothing after it, so the refusal has to come from the count, before
  // any frame is read.
  Le tooMany;
  tooMany.u16(1001);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* says;
  } cases[] = {
      {"cut.dat", std::vector<uint8_t>(bank.begin(), bank.end() - 5), "past the end"},
      {"many.dat", tooMany.b, "too many file[ LoadSystemSprite]"},
      {"cutpic.dat", std::vector<uint8_t>(pcx.begin(), pcx.end() - 300), "truncated"},
      {"ALL.OS_", SmallArchive({.firstSteps = 45}), "45 steps"},
  };
  for (const Case& c : cases) {
    // Write hands back the path, which the error message must contain along with the reason.
    std::string path = root_.Write(std::string("bad/") + c.name, c.bytes);
    EXPECT_EQ(Run("info " + path), 1) << c.name;
    EXPECT_NE(stderr_.find(path), std::string::npos) << stderr_;
    EXPECT_NE(stderr_.find(c.says), std::string::npos) << stderr_;
  }
  // No file of this name was written, so here the missing file itself is the failure.
  EXPECT_EQ(Run("info " + Path("nothing.dat")), 1);
  EXPECT_NE(stderr_.find("nothing.dat"), std::string::npos) << stderr_;
}

}  // namespace
