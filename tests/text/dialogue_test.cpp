// The dialogue box: page layout, the reveal counter, paging with Space and
// choices with the arrows and Enter.
#include <cstdio>
#include <string>

#include "common/variables.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "tests/text/text_fixture.h"
#include "text/dialogue.h"
#include "text/fonts.h"

namespace {

constexpr uint8_t kInk = 200;
constexpr int kX = 180;
constexpr int kY = 40;

std::string Repeat(const char* utf8, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += Ks(utf8);
  return s;
}

const char* SetText(const std::string& ks) {
  std::snprintf(g_dialogue.text, sizeof g_dialogue.text, "%s", ks.c_str());
  g_dialogue.page = g_dialogue.text;
  return g_dialogue.text;
}

// Whether a block glyph of the colour fills the cell at (x, y).
bool CellAt(int x, int y, uint8_t colour) { return PixelAt(x + 8, y + 8) == colour; }

// The syllable cells drawn on a line, counted from its start.
int CellsOnLine(int y, uint8_t colour) {
  int n = 0;
  while (n < 30 && CellAt(kX + n * 16, y, colour)) ++n;
  return n;
}

void DrawPage(const char* text, int reveal = kRevealComplete) {
  g_fonts.textColour = kInk;
  g_dialogue.reveal = reveal;
  DrawDialogueText(kX, kY, text);
}

using DialoguePage = TextTest;

TEST_F(DialoguePage, FortyCharactersFillSixteenSixteenAndEight) {
  DrawPage(SetText(Repeat("가", 40)));
  EXPECT_EQ(CellsOnLine(kY, kInk), 16);
  EXPECT_EQ(CellsOnLine(kY + 21, kInk), 16);
  EXPECT_EQ(CellsOnLine(kY + 42, kInk), 8);
  EXPECT_TRUE(InkBox(kInk).bottom < kY + 63);
  EXPECT_EQ(g_dialogue.nextPage, nullptr);
  EXPECT_EQ(g_dialogue.reveal, kRevealComplete);
}

TEST_F(DialoguePage, APageHoldsThreeLinesAndPointsAtTheRest) {
  const char* text = SetText(Repeat("가", 48) + "  " + Ks("나"));
  DrawPage(text);
  EXPECT_EQ(CellsOnLine(kY + 42, kInk), 16);
  EXPECT_EQ(g_dialogue.nextPage, text + 98);  // the spaces after the page are skipped
  DrawPage(SetText(Repeat("가", 48) + "   "));
  EXPECT_EQ(g_dialogue.nextPage, nullptr);
}

TEST_F(DialoguePage, EachSyllableHasABlackOutline) {
  DrawPage(SetText(Ks("가") + "A"));
  // 가 fills kX..kX+15; A's cell starts at kX+16 and its glyph 4 pixels in.
  EXPECT_EQ(RowInk(kY + 8, 0, kX - 1, kX + 28), "#" + std::string(16, '.') + "#..#" + std::string(8, '.') + "#");
  EXPECT_EQ(RowInk(kY + 8, kInk, kX, kX + 27), std::string(16, '#') + "...." + std::string(8, '#'));
  EXPECT_EQ(PixelAt(kX + 8, kY - 1), 0);
  EXPECT_EQ(PixelAt(kX + 8, kY + 16), 0);
}

TEST_F(DialoguePage, SpacesAndPunctuationTakeTheirRoom) {
  struct Case {
    const char* between;
    int next;  // where the syllable after it starts
  };
  for (Case c : {Case{" ", 32}, {".", 24}, {",", 24}, {"'", 24}, {"`", 24}, {"A", 32}, {"?", 32}}) {
    FillFrame(kPaper);
    DrawPage(SetText(Ks("가") + c.between + Ks("나")));
    EXPECT_EQ(PixelAt(kX + c.next + 15, kY + 8), kInk) << c.between;
    EXPECT_EQ(PixelAt(kX + c.next + 16, kY + 8), 0) << c.between;  // the outline right of 나
  }
}

TEST_F(DialoguePage, ASlashOrBackslashBreaksTheLineUncounted) {
  // With two bytes to show, the slash adds nothing: 가 and then 나 on the next line are drawn.
  DrawPage(SetText(Ks("가") + "/" + Ks("나") + "\\" + Ks("다")), 2);
  EXPECT_TRUE(CellAt(kX, kY, kInk));
  EXPECT_TRUE(CellAt(kX, kY + 21, kInk));
  EXPECT_FALSE(CellAt(kX + 16, kY, kInk));
  EXPECT_FALSE(CellAt(kX, kY + 42, kInk));
  EXPECT_EQ(g_dialogue.reveal, 2);
  DrawPage(g_dialogue.text);
  EXPECT_TRUE(CellAt(kX, kY + 42, kInk));
  EXPECT_EQ(CellsOnLine(kY + 42, kInk), 1);
}

TEST_F(DialoguePage, SpacesAtTheStartOfABrokenLineAreSkipped) {
  DrawPage(SetText(Repeat("가", 16) + "  " + Ks("나")));
  EXPECT_TRUE(CellAt(kX, kY + 21, kInk));
}

TEST_F(DialoguePage, TheRevealCounterLimitsWhatIsShown) {
  const char* text = SetText(Repeat("가", 20));
  g_dialogue.nextPage = text + 7;
  DrawPage(text, 0);
  EXPECT_EQ(CellsOnLine(kY, kInk), 1);
  DrawPage(text, 4);
  EXPECT_EQ(CellsOnLine(kY, kInk), 3);
  EXPECT_EQ(g_dialogue.reveal, 4);
  EXPECT_EQ(g_dialogue.nextPage, text + 7);
  DrawPage(nullptr, 4);  // a missing text draws nothing and changes nothing
  EXPECT_EQ(g_dialogue.reveal, 4);
}

class DialogueBox : public TextTest {
 protected:
  // One frame of the box, with a key pressed for it (and let go after it).
  void Frame(int key = 0) {
    if (key) platform::KeyEvent(key, true);
    FillFrame(kPaper);
    UpdateDialogueBox();
    if (!key) return;
    platform::KeyEvent(key, false);
    PollKeyEdges();
  }
  void FramesUntilComplete() {
    for (int k = 0; k < 100 && g_dialogue.reveal < kRevealComplete; ++k) Frame();
    ASSERT_GE(g_dialogue.reveal, kRevealComplete);
  }
};

TEST_F(DialogueBox, OpensOnTheFilledRegisters) {
  SetText(Ks("가"));
  g_input.pressed[vk::kSpace] = 1;
  UpdateDialogueBox();
  EXPECT_TRUE(InkBox(255).Empty());  // closed: nothing drawn
  OpenDialogueBox(5);
  EXPECT_EQ(g_dialogue.subState, kDialogueOpen);
  EXPECT_EQ(g_dialogue.speaker, 5);
  EXPECT_EQ(g_input.pressed[vk::kSpace], 0);
  Frame();
  EXPECT_TRUE(CellAt(kX, kY, 255));
  g_dialogue.portraitShown = 1;
  Frame();
  EXPECT_TRUE(CellAt(260, 60, 255));
}

TEST_F(DialogueBox, HoldingSpaceRevealsFiveSyllablesAFrame) {
  SetText(Repeat("가", 40));
  OpenDialogueBox(1);
  platform::KeyEvent(vk::kSpace, true);
  Frame();
  EXPECT_EQ(g_dialogue.reveal, 10);
  EXPECT_EQ(g_input.pressed[vk::kSpace], 0);
  Frame();
  EXPECT_EQ(g_dialogue.reveal, 20);
  platform::KeyEvent(vk::kSpace, false);
  Frame();
  EXPECT_EQ(g_dialogue.reveal, 22);
  Frame();
  EXPECT_EQ(g_dialogue.reveal, 24);
  EXPECT_EQ(CellsOnLine(kY, 255), 12);  // shown with the counter at 22
}

TEST_F(DialogueBox, SpacePagesThroughTheTextAndThenCloses) {
  const char* text = SetText(Repeat("가", 50));
  OpenDialogueBox(1);
  Frame(vk::kSpace);  // a press before the page is complete only speeds it up
  EXPECT_EQ(g_dialogue.page, text);
  FramesUntilComplete();
  EXPECT_EQ(g_dialogue.nextPage, text + 96);
  Frame(vk::kSpace);
  EXPECT_EQ(g_dialogue.page, text + 96);
  EXPECT_EQ(g_dialogue.subState, kDialogueOpen);
  FramesUntilComplete();
  EXPECT_EQ(g_dialogue.nextPage, nullptr);
  Frame(vk::kSpace);
  EXPECT_EQ(g_dialogue.subState, 0);
  EXPECT_EQ(g_dialogue.talkCooldown, kTalkCooldownFrames);
  Frame();
  EXPECT_TRUE(InkBox(255).Empty());
}

class DialogueChoice : public DialogueBox {
 protected:
  void Ask(int count) {
    SetText(Ks("어디로 갈까"));
    const char* names[] = {"동", "서", "남"};
    for (int k = 0; k < 3; ++k) std::snprintf(g_dialogue.choices[k], kDialogueTextSize, "%s", Ks(names[k]).c_str());
    g_dialogue.choiceMode = 1;
    g_dialogue.choiceCount = count;
    g_dialogue.selectedChoice = 0;
    OpenDialogueBox(1);
    FramesUntilComplete();
  }
};

TEST_F(DialogueChoice, ArrowsMoveTheSelectionAndWrap) {
  struct Case {
    int count;
    const char* keys;  // R for the Right arrow, L for the Left arrow
    const char* selections;
  };
  const Case cases[] = {{2, "RRLL", "1010"}, {3, "RRRLLL", "210120"}, {3, "LRL", "101"}};
  for (const Case& c : cases) {
    Ask(c.count);
    for (int k = 0; c.keys[k]; ++k) {
      Frame(c.keys[k] == 'R' ? vk::kRight : vk::kLeft);
      EXPECT_EQ(g_dialogue.selectedChoice, c.selections[k] - '0') << c.count << " choices, key " << k;
    }
  }
}

TEST_F(DialogueChoice, TheSelectedChoiceBlinks) {
  Ask(3);
  Frame(vk::kLeft);  // the second choice
  uint8_t seen[2];
  for (uint8_t& colour : seen) {
    Frame();
    colour = PixelAt(kX + 150 + 8, kY + 80 + 8);
    EXPECT_EQ(PixelAt(kX + 8, kY + 80 + 8), 255);
    EXPECT_EQ(PixelAt(kX + 300 + 8, kY + 80 + 8), 255);
  }
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_TRUE((seen[0] == 131 && seen[1] == 255) || (seen[0] == 255 && seen[1] == 131));
}

TEST_F(DialogueChoice, EnterClosesWithTheChoiceInVariableTwo) {
  Ask(3);
  Frame(vk::kRight);  // the third choice
  Frame(vk::kReturn);
  EXPECT_EQ(g_dialogue.subState, 0);
  EXPECT_EQ(g_dialogue.choiceMode, 0);
  EXPECT_EQ(g_dialogue.talkCooldown, kTalkCooldownFrames);
  EXPECT_EQ(GetScriptVariable(kVarResult), 3);
}

TEST_F(DialogueChoice, EnterWaitsForTheWholeQuestion) {
  SetText(Repeat("가", 40));
  std::snprintf(g_dialogue.choices[0], kDialogueTextSize, "A");
  std::snprintf(g_dialogue.choices[1], kDialogueTextSize, "B");
  g_dialogue.choiceMode = 1;
  g_dialogue.choiceCount = 2;
  OpenDialogueBox(1);
  Frame(vk::kReturn);
  EXPECT_EQ(g_dialogue.subState, kDialogueOpen);
  EXPECT_EQ(g_dialogue.reveal, 10);
  EXPECT_EQ(GetScriptVariable(kVarResult), 0);
}

}  // namespace
