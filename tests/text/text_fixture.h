#pragma once
// Shared set-up of the text tests: a clean frame, fonts whose glyphs are
// plain blocks (so that what is drawn where can be read off the frame) and
// KS X 1001 strings written in UTF-8.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

constexpr uint8_t kPaper = 7;  // the frame's background in these tests

// The KS X 1001 (CP949) bytes of a UTF-8 text.
std::string Ks(const char* utf8);
// Every glyph a solid block: syllables 16x16, ASCII 8x16.
void UseBlockFonts();
void FillFrame(uint8_t colour);
uint8_t PixelAt(int x, int y);

// The smallest box holding every pixel of a colour; empty when none.
struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  bool Empty() const { return right < left; }
  int Width() const { return right - left + 1; }
};
Box InkBox(uint8_t colour);
// The columns of one row that hold a colour, as a string of '#' and '.'.
std::string RowInk(int y, uint8_t colour, int x0, int x1);

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
