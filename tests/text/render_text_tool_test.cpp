// dalmuri-data render-text on a data tree with block fonts: where the text
// lands in the picture, and the errors a user can make.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/bytes.h"
#include "formats/fonts.h"
#include "platform/png.h"
#include "tests/program_run.h"

namespace fs = std::filesystem;

namespace {

class RenderTextTool : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("dalmuri_render_text_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "CDDATA");
    HangulFont hangul = {};
    std::memset(&hangul.initial, 0xFF, sizeof hangul.initial);
    uint8_t ascii[kAsciiGlyphs][kGlyph8Bytes];
    std::memset(ascii, 0xFF, sizeof ascii);
    Write("CDDATA/han.fnt", EncodeHangulFont(hangul));
    Write("CDDATA/eng.fnt", EncodeAsciiFont(ascii));
    Write("CDDATA/G.pal", std::vector<uint8_t>(768, 0x80));
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    ByteWriter w;
    w.Bytes(bytes.data(), bytes.size());
    ASSERT_TRUE(w.Save((root_ / relative).string()));
  }
  // Runs the command; returns its exit status and keeps what it wrote to stderr.
  int Run(const std::string& args) {
    const ProgramRun run = RunProgram(std::string(DATA_TOOL) + " render-text " + args, root_.string());
    stderr_ = run.err;
    return run.status;
  }
  std::string Data() const { return "--data " + root_.string(); }
  std::string Out() const { return (root_ / "out.png").string(); }
  platform::IndexedImage Picture() {
    platform::IndexedImage image;
    std::string error;
    EXPECT_TRUE(platform::ReadPng(Out(), image, error)) << error;
    return image;
  }
  static int At(const platform::IndexedImage& p, int x, int y) { return p.pixels[static_cast<size_t>(y) * p.width + x]; }

  fs::path root_;
  std::string stderr_;
};

TEST_F(RenderTextTool, DrawsALineAsATextRequest) {
  ASSERT_EQ(Run(Data() + " 'A가' " + Out()), 0) << stderr_;
  platform::IndexedImage p = Picture();
  EXPECT_EQ(p.width, 44);
  EXPECT_EQ(p.height, 32);
  EXPECT_EQ(At(p, 8, 12), 255);   // A at (8, 8)
  EXPECT_EQ(At(p, 7, 12), 0);     // its shadow
  EXPECT_EQ(At(p, 20, 12), 255);  // 가: its cell at 16, the glyph 4 pixels in
  EXPECT_EQ(At(p, 36, 12), 0);
  EXPECT_EQ(At(p, 40, 12), At(p, 0, 0));  // the backdrop
}

TEST_F(RenderTextTool, DrawsSyllablesOutsideKsX1001) {
  ASSERT_EQ(Run(Data() + " '뷁 똠 햏' " + Out()), 0) << stderr_;
  platform::IndexedImage p = Picture();
  EXPECT_EQ(p.width, 8 * 2 + 4 + 16 * 3 + 8 * 2);
  for (int cell : {8, 8 + 24, 8 + 48}) EXPECT_EQ(At(p, cell + 4, 12), 255) << cell;
  EXPECT_EQ(At(p, 30, 12), At(p, 0, 0));  // the space after 뷁
}

TEST_F(RenderTextTool, DrawsADialoguePageWhereTheBoxShowsIt) {
  ASSERT_EQ(Run(Data() + " --dialogue --scale 2 '가/나' " + Out()), 0) << stderr_;
  platform::IndexedImage p = Picture();
  EXPECT_EQ(p.width, 2 * 288);
  EXPECT_EQ(p.height, 2 * 92);
  // The page starts at (180, 40) of the frame, the picture at (168, 30).
  EXPECT_EQ(At(p, 2 * 12, 2 * 10), 255);
  EXPECT_EQ(At(p, 2 * 11, 2 * 10), 0);               // the outline
  EXPECT_EQ(At(p, 2 * 12, 2 * (10 + 21)), 255);      // 나 on the second line
  EXPECT_EQ(At(p, 2 * (12 + 16), 2 * 10), 0);           // its outline
  EXPECT_EQ(At(p, 2 * (12 + 18), 2 * 10), At(p, 0, 0));  // nothing after 가
}

TEST_F(RenderTextTool, ReportsUsageAndDataErrors) {
  EXPECT_EQ(Run(Data() + " 'A'"), 2);
  EXPECT_NE(stderr_.find("usage"), std::string::npos);
  EXPECT_EQ(Run(Data() + " --scale 0 A " + Out()), 2);
  EXPECT_EQ(Run(Data() + " --bold A " + Out()), 2);
  EXPECT_NE(stderr_.find("--bold"), std::string::npos);
  fs::remove(root_ / "CDDATA" / "han.fnt");
  EXPECT_EQ(Run(Data() + " A " + Out()), 1);
  EXPECT_NE(stderr_.find("han.fnt"), std::string::npos) << stderr_;
}

}  // namespace
