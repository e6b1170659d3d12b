// Text requests and the message line.
#include <cstring>
#include <string>

#include "common/fatal.h"
#include "common/korean.h"
#include "tests/text/text_fixture.h"
#include "text/requests.h"

namespace {

constexpr uint8_t kInk = 200;
constexpr uint8_t kShade = 3;

using TextRequests = TextTest;

// "AB" is two 8-pixel glyphs, so ink fills columns 100 to 115. Columns 99 and 116 lie just outside
// and must hold the shadow colour.
TEST_F(TextRequests, EachIsDrawnWithAShadowEitherSideThenForgotten) {
  Hangul(100, 20, kInk, kShade, "AB");
  EXPECT_EQ(g_textRequests.count, 1);
  FlushTextRequests();
  EXPECT_EQ(g_textRequests.count, 0);
  EXPECT_EQ(RowInk(25, kInk, 99, 116), "." + std::string(16, '#') + ".");
  EXPECT_EQ(PixelAt(99, 25), kShade);
  EXPECT_EQ(PixelAt(116, 25), kShade);
  // Repainting the frame before the second flush removes the first drawing, so a request left in
  // the queue would show up as ink or shadow.
  FillFrame(kPaper);
  FlushTextRequests();
  EXPECT_TRUE(InkBox(kInk).Empty());
  EXPECT_TRUE(InkBox(kShade).Empty());
}

TEST_F(TextRequests, AreDrawnInTheOrderAdded) {
  Hangul(100, 20, 40, kShade, "A");
  Hangul(100, 20, 41, kShade, "A");
  FlushTextRequests();
  // Both glyphs cover column 103, so the pixel keeps the colour of the request drawn last.
  EXPECT_EQ(PixelAt(103, 25), 41);
}

// The text is formatted once, when it is queued.
TEST_F(TextRequests, PercentSignsAreDrawnAsTheyStand) {
  Hangul(100, 20, kInk, kShade, "50%%");
  // The percent signs come from the argument here. A second formatting pass at flush time would
  // read "%d" as a conversion and shorten "%%", giving fewer than four glyphs (32 columns).
  Hangul(100, 60, kInk, kShade, "%s", "%d%%");
  EXPECT_STREQ(g_textRequests.requests[0].text, "50%");
  EXPECT_STREQ(g_textRequests.requests[1].text, "%d%%");
  FlushTextRequests();
  EXPECT_EQ(RowInk(25, kInk, 100, 124), std::string(24, '#') + ".");
  EXPECT_EQ(RowInk(65, kInk, 100, 132), std::string(32, '#') + ".");
}

TEST_F(TextRequests, TheFiftyFirstInAFrameIsFatal) {
  for (int k = 0; k < kTextRequestCapacity; ++k) Hangul(10, 10, kInk, kShade, "%d", k);
  try {
    // This throws rather than ending the program because TextTest::SetUp called
    // ThrowOnFatal(true).
    Hangul(10, 10, kInk, kShade, "one too many");
    FAIL() << "no fatal error";
  } catch (const FatalException& e) {
    EXPECT_EQ(e.message, K("화면에 출력할 Hangul()함수를 100개 이상 사용하셨읍니다.."));
  }
  // The refused request leaves the queue as it was: the last slot still holds "49", the text of
  // the fiftieth request. Flushing then makes room again.
  EXPECT_EQ(g_textRequests.count, kTextRequestCapacity);
  EXPECT_STREQ(g_textRequests.requests[kTextRequestCapacity - 1].text, "49");
  FlushTextRequests();
  Hangul(10, 10, kInk, kShade, "room again");
  EXPECT_EQ(g_textRequests.count, 1);
}

TEST_F(TextRequests, LongTextsAreCutToTheirBuffers) {
  const std::string text(400, 'x');
  Hangul(10, 10, kInk, kShade, "%s", text.c_str());
  SetMessage("%s", text.c_str());
  // 400 characters come back as 259, with the terminator after them.
  EXPECT_EQ(std::strlen(g_textRequests.requests[0].text), 259u);
  EXPECT_EQ(std::strlen(g_textRequests.message.text), 259u);
}

TEST_F(TextRequests, TheMessageLineShowsWhileItsTimerLasts) {
  SetMessage("%s%d", "Hi", 1);
  // Set after SetMessage so that the count starts from a known value.
  g_textRequests.message.timer = 100;
  int shown = 0;
  for (int frame = 0; frame < 110; ++frame) {
    FillFrame(kPaper);
    FlushTextRequests();
    if (!InkBox(255).Empty()) ++shown;
  }
  // The line is drawn for timer values 100 down to 0, which makes 101 frames. The timer then rests
  // at -1, so the last 9 of the 110 frames show nothing.
  EXPECT_EQ(shown, 101);
  EXPECT_EQ(g_textRequests.message.timer, -1);
}

TEST_F(TextRequests, TheMessageLineMovesRightOfTheInventoryPanel) {
  SetMessage("Hi");
  for (int open = 0; open < 2; ++open) {
    g_textRequests.message.inventoryPanelOpen = static_cast<uint8_t>(open);
    g_textRequests.message.timer = 5;
    FillFrame(kPaper);
    FlushTextRequests();
    const int x = open ? 50 : 7;
    Box b = InkBox(255);
    EXPECT_EQ(b.left, x);
    EXPECT_EQ(b.top, 45);
    EXPECT_EQ(b.Width(), 16);
    // The message is drawn in ink 255 with shadow 0. "Hi" is 16 pixels wide, so the shadow shows
    // at x - 1 and x + 16.
    EXPECT_EQ(PixelAt(x - 1, 50), 0);
    EXPECT_EQ(PixelAt(x + 16, 50), 0);
  }
}

}  // namespace
