#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

// Every palette the screen shows, with the time it was shown, on a clock
// that moves on by one with every reading.
struct ShownPalette {
  std::array<uint8_t, 768> rgb;
  uint32_t at;
  const uint8_t* Entry(int e) const { return rgb.data() + e * 3; }
};

class ScreenRecorder : public platform::Backend {
 public:
  explicit ScreenRecorder(std::vector<ShownPalette>* shown) : shown_(shown) {}
  bool CreateWindow(const char*, bool, bool) override { return true; }
  void DestroyWindow() override {}
  void PollEvents() override {}
  uint32_t Ticks() override { return ++clock_; }
  void Show(const uint8_t*, int, const uint8_t* rgb) override {
    ShownPalette s;
    std::memcpy(s.rgb.data(), rgb, 768);
    s.at = clock_;
    shown_->push_back(s);
  }
  void SetFullScreen(bool) override {}
  void ShowCursor(bool) override {}
  int DesktopColourBits() override { return 8; }
  bool MessageBox(const char*, const char*, platform::Buttons, platform::Icon) override { return true; }

 private:
  std::vector<ShownPalette>* shown_;
  uint32_t clock_ = 0;
};

// Entries 1 to 6 of the test palette: black, white, a purple, pure red, a
// green, and a brown whose grey level (89.83) is cut to 89.
constexpr uint8_t kSamples[6][3] = {{0, 0, 0},   {255, 255, 255}, {200, 40, 130},
                                   {255, 0, 0}, {10, 200, 30},   {100, 101, 3}};

// Three entries as a fade step shows them.
struct FadeRow {
  int step;
  int rgb[3][3];
};

}  // namespace

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPalette();
    g_display.mode = kDisplayWindowed;
    InitSpans();  // the windowed fades compose each step
    for (int i = 0; i < 768; ++i) source_[i] = static_cast<uint8_t>(i * 7);
    std::memcpy(source_ + 3, kSamples, sizeof kSamples);
    platform::UseBackend(std::make_unique<ScreenRecorder>(&shown_));
  }
  void TearDown() override {
    platform::DropBackend();
    ResetDisplay();
  }
  // The display is up in `mode`, showing the source palette.
  void ShowSourceIn(int mode) {
    g_display.mode = mode;
    g_display.up = true;
    AccessFrameBuffer();
    SetPaletteRange(0, 255, source_);
    shown_.clear();
  }
  const uint8_t* Shown(int entry) const { return g_palette.display + entry * 3; }

  // The 32 steps of a fade to or from a colour. In full screen its first
  // step is put up and presented before the steps begin.
  std::vector<ShownPalette> ColourFadeSteps(int mode) {
    std::vector<ShownPalette> steps = shown_;
    if (mode == kDisplayFullScreen) {
      EXPECT_EQ(steps.size(), 34u);
      if (steps.size() < 3) return {};
      EXPECT_EQ(steps[0].rgb, steps[2].rgb) << "the first step is shown before the steps";
      EXPECT_EQ(steps[1].rgb, steps[2].rgb);
      steps.erase(steps.begin(), steps.begin() + 2);
    }
    EXPECT_EQ(steps.size(), 32u);
    return steps;
  }
  // The 32 steps of a grey fade. A window presents before each step, so it
  // shows every step one present late: first the colours from before, and
  // the last step only with the next frame.
  std::vector<ShownPalette> GreyFadeSteps(int mode, const uint8_t* before) {
    std::vector<ShownPalette> steps = shown_;
    EXPECT_EQ(steps.size(), 32u);
    if (mode == kDisplayWindowed && !steps.empty()) {
      EXPECT_EQ(std::memcmp(steps[0].rgb.data(), before, 768), 0) << "the first present shows the colours from before";
      steps.erase(steps.begin());
      ShownPalette last;
      std::memcpy(last.rgb.data(), g_palette.display, 768);
      steps.push_back(last);
    }
    return steps;
  }
  // Each shown palette from `first` on stays up for `delay` ms.
  void ExpectPaced(size_t first, uint32_t delay, const char* what) const {
    for (size_t i = first + 1; i < shown_.size(); ++i) {
      const uint32_t gap = shown_[i].at - shown_[i - 1].at;
      ASSERT_GE(gap, delay) << what << ", step " << i - first;
      ASSERT_LE(gap, delay + 2) << what << ", step " << i - first;
    }
  }
  static void ExpectRows(const std::vector<ShownPalette>& steps, const FadeRow* rows, size_t count,
                         const int (&entries)[3], const char* what) {
    for (size_t r = 0; r < count; ++r) {
      const FadeRow& row = rows[r];
      if (row.step >= static_cast<int>(steps.size())) continue;  // the count is checked with the steps
      for (int k = 0; k < 3; ++k) {
        const uint8_t* got = steps[row.step].Entry(entries[k]);
        EXPECT_EQ(std::vector<int>({got[0], got[1], got[2]}),
                  std::vector<int>({row.rgb[k][0], row.rgb[k][1], row.rgb[k][2]}))
            << what << ", step " << row.step << ", entry " << entries[k];
      }
    }
  }
  uint8_t source_[768];
  std::vector<ShownPalette> shown_;
};

TEST_F(PaletteTest, FadeStepMovesEveryComponentTowardsTheTargetWithoutPassingIt) {
  FadeStep(63, 63, 63, 0, source_);
  EXPECT_EQ(std::memcmp(g_palette.display, source_, 768), 0);
  FadeStep(63, 63, 63, 252, source_);
  for (int e = 0; e < 256; ++e) {
    EXPECT_EQ(Shown(e)[0], 63);
    EXPECT_EQ(Shown(e)[2], 63);
  }
  uint8_t one[768] = {};
  one[0] = 70;   // above the target: comes down by the steps
  one[1] = 10;   // below: goes up
  one[2] = 62;   // one step short: stops at the target
  FadeStep(63, 63, 63, 5, one);
  EXPECT_EQ(Shown(0)[0], 65);
  EXPECT_EQ(Shown(0)[1], 15);
  EXPECT_EQ(Shown(0)[2], 63);
}

TEST_F(PaletteTest, GreyscaleKeepsPartOfAStrongColour) {
  g_palette.greyscale = 1;
  uint8_t red[768] = {};
  red[0] = 255;
  SetPaletteRange(0, 255, red);
  // L = 39 * 255 / 100 = 99; 63 steps towards it.
  EXPECT_EQ(Shown(0)[0], 192);
  EXPECT_EQ(Shown(0)[1], 63);
  EXPECT_EQ(Shown(0)[2], 63);
}

TEST_F(PaletteTest, RangeOutsideTheTableChangesOnlyEntriesThatExist) {
  std::memset(g_palette.display, 1, 768);
  SetPaletteRange(100, 300, source_);
  EXPECT_EQ(Shown(99)[0], 1);
  EXPECT_EQ(std::memcmp(Shown(100), source_ + 300, 156 * 3), 0);
}

TEST_F(PaletteTest, FiveCyclesRestoreTheCycledEntries) {
  std::memcpy(g_palette.working, source_, 768);
  CyclePalette();
  EXPECT_EQ(std::memcmp(g_palette.working + 122 * 3, source_ + 123 * 3, 3), 0);
  EXPECT_EQ(std::memcmp(g_palette.working + 126 * 3, source_ + 122 * 3, 3), 0);
  EXPECT_EQ(std::memcmp(g_palette.working + 127 * 3, g_palette.working + 126 * 3, 3), 0);
  for (int i = 0; i < 4; ++i) CyclePalette();
  EXPECT_EQ(std::memcmp(g_palette.working + 122 * 3, source_ + 122 * 3, 15), 0);
  EXPECT_EQ(std::memcmp(g_palette.display, g_palette.working, 768), 0);
}

// Towards (20, 63, 120), step i of a fade to the colour moves every
// component by 4 x curve[2i] units, step i of a fade from it by
// 4 x curve[63 - 2i]; entries 1 (black), 2 (white) and 3 (200, 40, 130).
TEST_F(PaletteTest, ColourFadesMoveFourUnitsPerPointOfTheCurveAtEachStep) {
  const int entries[3] = {1, 2, 3};
  const FadeRow toColour[] = {
      {0, {{0, 0, 0}, {255, 255, 255}, {200, 40, 130}}},      // 4 x curve[0] = 0
      {8, {{20, 20, 20}, {235, 235, 235}, {180, 60, 120}}},   // 4 x curve[16] = 20
      {16, {{20, 63, 84}, {171, 171, 171}, {116, 63, 120}}},  // 4 x curve[32] = 84
      {24, {{20, 63, 120}, {83, 83, 120}, {28, 63, 120}}},    // 4 x curve[48] = 172
      {31, {{20, 63, 120}, {20, 63, 120}, {20, 63, 120}}},    // 4 x curve[62] = 252
  };
  const FadeRow fromColour[] = {
      {0, {{20, 63, 120}, {20, 63, 120}, {20, 63, 120}}},     // 4 x curve[63] = 252
      {8, {{20, 63, 120}, {87, 87, 120}, {32, 63, 120}}},     // 4 x curve[47] = 168
      {16, {{20, 63, 80}, {175, 175, 175}, {120, 63, 120}}},  // 4 x curve[31] = 80
      {24, {{20, 20, 20}, {235, 235, 235}, {180, 60, 120}}},  // 4 x curve[15] = 20
      {31, {{0, 0, 0}, {255, 255, 255}, {200, 40, 130}}},     // 4 x curve[1] = 0
  };
  struct Mode {
    int mode;
    uint32_t delay;  // a window waits a quarter of the time between steps
    size_t firstStep;
    const char* name;
  };
  for (const Mode m : {Mode{kDisplayFullScreen, 63, 2, "full screen"}, Mode{kDisplayWindowed, 15, 0, "windowed"}}) {
    ShowSourceIn(m.mode);
    FadeToColour(20, 63, 120, 63, source_);
    ExpectRows(ColourFadeSteps(m.mode), toColour, std::size(toColour), entries, m.name);
    ExpectPaced(m.firstStep, m.delay, m.name);

    ShowSourceIn(m.mode);
    FadeFromColour(20, 63, 120, 63, source_);
    ExpectRows(ColourFadeSteps(m.mode), fromColour, std::size(fromColour), entries, m.name);
    ExpectPaced(m.firstStep, m.delay, m.name);
  }
}

// Step i of a fade to grey moves every component curve[2i] units towards
// its entry's grey level, step i of a fade from grey curve[63 - 2i]:
// entries 3 (200, 40, 130; grey 112), 4 (pure red; 99) and 5 (10, 200, 30; 107).
TEST_F(PaletteTest, GreyFadesMoveOneUnitPerPointOfTheCurveAtEachStep) {
  const int entries[3] = {3, 4, 5};
  const FadeRow toGrey[] = {
      {0, {{200, 40, 130}, {255, 0, 0}, {10, 200, 30}}},      // curve[0] = 0
      {8, {{195, 45, 125}, {250, 5, 5}, {15, 195, 35}}},      // curve[16] = 5
      {16, {{179, 61, 112}, {234, 21, 21}, {31, 179, 51}}},   // curve[32] = 21
      {24, {{157, 83, 112}, {212, 43, 43}, {53, 157, 73}}},   // curve[48] = 43
      {31, {{137, 103, 112}, {192, 63, 63}, {73, 137, 93}}},  // curve[62] = 63
  };
  const FadeRow fromGrey[] = {
      {0, {{137, 103, 112}, {192, 63, 63}, {73, 137, 93}}},  // curve[63] = 63
      {8, {{158, 82, 112}, {213, 42, 42}, {52, 158, 72}}},   // curve[47] = 42
      {16, {{180, 60, 112}, {235, 20, 20}, {30, 180, 50}}},  // curve[31] = 20
      {24, {{195, 45, 125}, {250, 5, 5}, {15, 195, 35}}},    // curve[15] = 5
      {31, {{200, 40, 130}, {255, 0, 0}, {10, 200, 30}}},    // curve[1] = 0
  };
  for (const int mode : {kDisplayFullScreen, kDisplayWindowed}) {
    const char* name = mode == kDisplayWindowed ? "windowed" : "full screen";
    uint8_t before[768];
    ShowSourceIn(mode);
    std::memcpy(before, g_palette.display, 768);
    FadeToGrey(40, source_);
    ExpectPaced(0, 40, name);  // grey fades wait as long in a window
    ExpectRows(GreyFadeSteps(mode, before), toGrey, std::size(toGrey), entries, name);

    std::memcpy(before, g_palette.display, 768);
    shown_.clear();
    FadeFromGrey(40, source_);
    ExpectPaced(0, 40, name);
    ExpectRows(GreyFadeSteps(mode, before), fromGrey, std::size(fromGrey), entries, name);
  }
}

TEST_F(PaletteTest, GreyStepMovesEachEntryTowardsItsOwnGreyLevelAndStopsThere) {
  struct Case {
    int steps;
    int red[3], purple[3], brown[3];  // grey levels 99, 112 and 89
  } cases[] = {
      {0, {255, 0, 0}, {200, 40, 130}, {100, 101, 3}},
      {1, {254, 1, 1}, {199, 41, 129}, {99, 100, 4}},
      {63, {192, 63, 63}, {137, 103, 112}, {89, 89, 66}},
      {255, {99, 99, 99}, {112, 112, 112}, {89, 89, 89}},
  };
  auto shown = [this](int e) { return std::vector<int>({Shown(e)[0], Shown(e)[1], Shown(e)[2]}); };
  for (const Case& c : cases) {
    GreyStep(c.steps, source_);
    EXPECT_EQ(shown(4), std::vector<int>(c.red, c.red + 3)) << c.steps << " steps";
    EXPECT_EQ(shown(3), std::vector<int>(c.purple, c.purple + 3)) << c.steps << " steps";
    EXPECT_EQ(shown(6), std::vector<int>(c.brown, c.brown + 3)) << c.steps << " steps";
  }
}

TEST_F(PaletteTest, EdgeColoursAreBlackAndWhite) {
  std::memset(g_palette.working, 9, 768);
  SetEdgeColours();
  EXPECT_EQ(g_palette.working[0] + g_palette.working[1] + g_palette.working[2], 0);
  EXPECT_EQ(g_palette.working[765] & g_palette.working[766] & g_palette.working[767], 255);
}
