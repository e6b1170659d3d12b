// Glyph bounds, the advance of each kind of byte, and text that is not
// KS X 1001 Hangul or ASCII.
#include <string>
#include <vector>

#include "tests/text/text_fixture.h"
#include "text/draw_text.h"
#include "text/fonts.h"

namespace {

constexpr uint8_t kInk = 200;

using DrawText16 = TextTest;

TEST_F(DrawText16, GlyphsOnlyWhollyInsideTheBoundsAreDrawn) {
  struct Case {
    int x, y;
    bool drawn;
  };
  const Case cases[] = {{0, 10, false}, {1, 10, true},   {619, 10, true}, {620, 10, false}, {-5, 10, false},
                        {10, 0, false}, {10, 1, true},   {10, 459, true}, {10, 460, false}, {10, -3, false}};
  for (const Case& c : cases) {
    for (int wide = 0; wide < 2; ++wide) {
      FillFrame(kPaper);
      if (wide)
        DrawGlyph16(c.x, c.y, kInk, g_fonts.hangul.initial[0][0]);
      else
        DrawGlyph8(c.x, c.y, kInk, g_fonts.ascii[0]);
      Box b = InkBox(kInk);
      EXPECT_EQ(!b.Empty(), c.drawn) << c.x << "," << c.y << " wide " << wide;
      if (!c.drawn) continue;
      EXPECT_EQ(b.left, c.x);
      EXPECT_EQ(b.top, c.y);
      EXPECT_EQ(b.Width(), wide ? 16 : 8);
      EXPECT_EQ(b.bottom, c.y + 15);
    }
  }
}

TEST_F(DrawText16, OnlySetBitsAreWritten) {
  uint8_t glyph[kGlyph16Bytes] = {};
  glyph[0] = 0x80;  // row 0, column 0
  glyph[3] = 0x01;  // row 1, column 15
  DrawGlyph16(100, 50, kInk, glyph);
  EXPECT_EQ(RowInk(50, kInk, 100, 115), "#...............");
  EXPECT_EQ(RowInk(51, kInk, 100, 115), "...............#");
  EXPECT_EQ(PixelAt(101, 50), kPaper);
}

TEST_F(DrawText16, AdvancesEightForAsciiAndSixteenForASyllable) {
  g_fonts.textColour = kInk;
  DrawText(100, 20, ("AB " + Ks("가") + "C").c_str());
  // A at 100, B at 108, the space at 116, the syllable's cell at 124 with
  // its glyph 4 pixels in (128..143), C at 140.
  std::string expected = std::string(16, '#') + std::string(12, '.') + std::string(20, '#') + ".";
  EXPECT_EQ(RowInk(25, kInk, 100, 148), expected);
}

TEST_F(DrawText16, AtTheLeftEdgeASyllableIsDrawnButAsciiIsNot) {
  g_fonts.textColour = kInk;
  DrawText(0, 20, ("A" + Ks("가")).c_str());
  EXPECT_EQ(InkBox(kInk).left, 12);  // the syllable's cell starts at 8
  FillFrame(kPaper);
  DrawText(0, 20, Ks("가").c_str());
  Box b = InkBox(kInk);
  EXPECT_EQ(b.left, 4);
  EXPECT_EQ(b.Width(), 16);
  FillFrame(kPaper);
  DrawText(100, 0, "A");
  EXPECT_TRUE(InkBox(kInk).Empty());
}

TEST_F(DrawText16, UsesTheTextColourOfTheCall) {
  g_fonts.textColour = 31;
  DrawText(100, 20, "A");
  g_fonts.textColour = 32;
  DrawText(108, 20, "A");
  EXPECT_EQ(PixelAt(100, 25), 31);
  EXPECT_EQ(PixelAt(108, 25), 32);
}

// CP949's extension composes like KS X 1001, though its trail bytes can be
// ASCII letters.
TEST_F(DrawText16, SyllablesOutsideKsX1001DrawAsSyllables) {
  g_fonts.textColour = kInk;
  DrawText(100, 20, Ks("뷁똠햏").c_str());
  EXPECT_EQ(RowInk(25, kInk, 100, 160), std::string(4, '.') + std::string(48, '#') + std::string(9, '.'));
}

// Hanja and symbols have no glyphs: they take a syllable's room. Control
// bytes take an ASCII cell. A lead byte cut off by the end draws nothing.
TEST_F(DrawText16, OtherCodesDrawNothingAndKeepTheirRoom) {
  g_fonts.textColour = kInk;
  const std::string text = "\xCA\xA1" "A\x01" "B\xA1\xA1" "C";
  DrawText(100, 20, text.c_str());
  std::string expected = std::string(16, '.') + std::string(8, '#') + std::string(8, '.') + std::string(8, '#') +
                         std::string(16, '.') + std::string(8, '#');
  EXPECT_EQ(RowInk(25, kInk, 100, 163), expected);

  FillFrame(kPaper);
  std::vector<char> exact = {'A', '\xB0', 0};  // no byte after the terminator to read
  DrawText(100, 20, exact.data());
  Box b = InkBox(kInk);
  EXPECT_EQ(b.left, 100);
  EXPECT_EQ(b.Width(), 8);
}

TEST_F(DrawText16, FormattedTextIsCutAtItsBuffer) {
  g_fonts.textColour = kInk;
  DrawTextF(100, 20, "%d%s", 42, "!");
  EXPECT_EQ(RowInk(25, kInk, 100, 124), std::string(24, '#') + ".");
  // The buffer holds 999 characters. Starting 990 cells left of x = 1,
  // character 990 lands on x = 1 and the last one kept, 998, on x = 65:
  // the ink ends at 72 and nothing of the rest shows.
  FillFrame(kPaper);
  const std::string longText(3000, 'W');
  DrawTextF(1 - 8 * 990, 20, "%s", longText.c_str());
  Box b = InkBox(kInk);
  EXPECT_EQ(b.left, 1);
  EXPECT_EQ(b.right, 72);
}

}  // namespace
