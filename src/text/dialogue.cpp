/*
 * Runs the dialogue box frame by frame on the shared g_dialogue. OpenDialogueBox marks it open;
 * UpdateDialogueBox then polls the keys and hands over to plain text or to a choice. Both redraw
 * the page through DrawDialogueText as far as the reveal counter allows and raise the counter
 * afterwards. Reaching the end of a page sets it to kRevealComplete, and only then can Space turn
 * the page or Enter confirm a choice.
 */
#include "text/dialogue.h"

#include "common/dialogue_layout.h"
#include "common/variables.h"
#include "input/input.h"
#include "platform/vk.h"
#include "text/draw_text.h"
#include "text/fonts.h"

DialogueState g_dialogue;

namespace {

// Large enough to pass the line-length test at once, so a slash ends the line however short it is.
constexpr int kForcedBreak = 999;
constexpr int kLineHeight = 21;
constexpr int kAsciiInset = 4;
constexpr int kChoiceDrop = 80;
constexpr uint8_t kOutlineColour = 0;
constexpr uint8_t kDialogueColour = 255;
constexpr uint8_t kBlinkColour = 131;
constexpr int kRevealStep = 2;
constexpr int kRevealStepFast = 10;

// The four outline copies go first so that the coloured glyph covers their overlap.
void DrawOutlined(int x, int y, const uint8_t* glyph, void (*draw)(int, int, uint8_t, const uint8_t*)) {
  draw(x - 1, y, kOutlineColour, glyph);
  draw(x + 1, y, kOutlineColour, glyph);
  draw(x, y - 1, kOutlineColour, glyph);
  draw(x, y + 1, kOutlineColour, glyph);
  draw(x, y, g_fonts.textColour, glyph);
}

// When the text ends right after a full page, the next page is null and no empty page follows.
void CompletePage(const uint8_t* next) {
  g_dialogue.nextPage = *next ? reinterpret_cast<const char*>(next) : nullptr;
  g_dialogue.reveal = kRevealComplete;
}

void CloseBox() {
  g_dialogue.subState = 0;
  g_dialogue.talkCooldown = kTalkCooldownFrames;
}

void UpdateText(int x, int y) {
  DialogueState& d = g_dialogue;
  g_fonts.textColour = kDialogueColour;
  DrawDialogueText(x, y, d.page);
  if (d.reveal >= kRevealComplete && TakePress(vk::kSpace)) {
    if (d.nextPage)
      d.page = d.nextPage;
    else
      CloseBox();
    d.reveal = 0;
  }
  if (d.reveal < kRevealComplete) {
    // Clearing the press while Space is held keeps a key held for speed from also turning the page
    // once it is complete.
    if (g_input.held[vk::kSpace]) {
      g_input.pressed[vk::kSpace] = 0;
      d.reveal += kRevealStepFast;
    } else {
      d.reveal += kRevealStep;
    }
  }
}

void DrawChoice(int x, int y, int k) { DrawDialogueText(x + k * kChoiceCellWidth, y + kChoiceDrop, g_dialogue.choices[k]); }

void UpdateChoice(int x, int y) {
  DialogueState& d = g_dialogue;
  // Any count other than 3 is treated as 2.
  const int count = d.choiceCount == kMaxChoices ? kMaxChoices : 2;
  g_fonts.textColour = kDialogueColour;
  DrawDialogueText(x, y, d.page);
  // The question and the choices share one reveal counter, so the first text to reach its end
  // completes it for the rest.
  for (int k = 0; k < count; ++k) DrawChoice(x, y, k);
  d.blink ^= 1;
  if (d.selectedChoice >= 0 && d.selectedChoice < count) {
    g_fonts.textColour = d.blink ? kBlinkColour : kDialogueColour;
    DrawChoice(x, y, d.selectedChoice);
  }
  // Right steps to the choice on the left, Left to the one on the right.
  if (TakePress(vk::kRight) && --d.selectedChoice < 0) d.selectedChoice = static_cast<int8_t>(count - 1);
  if (TakePress(vk::kLeft) && ++d.selectedChoice >= count) d.selectedChoice = 0;
  if (d.reveal >= kRevealComplete && TakePress(vk::kReturn)) {
    d.choiceMode = 0;
    CloseBox();
    SetScriptVariable(kVarResult, d.selectedChoice + 1);
    d.reveal = 0;
  }
  if (d.reveal < kRevealComplete) {
    d.reveal += kRevealStepFast;
    if (g_input.held[vk::kSpace]) g_input.pressed[vk::kSpace] = 0;
  }
}

}  // namespace

void ResetDialogue() { g_dialogue = DialogueState{}; }

void OpenDialogueBox(int speaker) {
  g_dialogue.speaker = speaker;
  g_dialogue.subState = kDialogueOpen;
  // A Space press left over from before the opening must not act on the first page.
  g_input.pressed[vk::kSpace] = 0;
}

void UpdateDialogueBox() {
  DialogueState& d = g_dialogue;
  const int x = d.portraitShown ? 260 : 180;
  const int y = d.portraitShown ? 60 : 40;
  if (d.subState != kDialogueOpen) return;
  PollKeyEdges();
  if (d.choiceMode)
    UpdateChoice(x, y);
  else
    UpdateText(x, y);
}

void DrawDialogueText(int x0, int y, const char* text) {
  if (!text) return;
  int x = x0, line = 1, n = 0, shown = 0;
  for (auto p = reinterpret_cast<const uint8_t*>(text);;) {
    const uint8_t c = *p;
    if (!c) return CompletePage(p);
    if (c >= 0x80) {
      if (const uint8_t* glyph = SyllableGlyph(p)) DrawOutlined(x, y, glyph, DrawGlyph16);
      p += p[1] ? 2 : 1;  // a lead byte cut off by the end of the text is taken alone
      x += kDialogueCellWidth;
      n += 2;
      shown += 2;
    } else if (c == '/' || c == '\\') {
      n = kForcedBreak;
      ++p;
    } else {
      if (c > ' ') DrawOutlined(x + kAsciiInset, y, g_fonts.ascii[c - kAsciiFirst], DrawGlyph8);
      x += IsNarrowCharacter(c) ? kDialogueNarrowWidth : kDialogueCellWidth;
      n += 2;
      shown += 2;
      ++p;
    }
    // With reveal 2 the second character is drawn before shown reaches 4 and stops the loop, so
    // two characters appear.
    if (g_dialogue.reveal < shown) return;
    // Spaces at a break are dropped so that the next line or page does not start indented.
    if (n >= kDialogueLineBytes) {
      while (*p == ' ') ++p;
      if (line == kDialoguePageLines) return CompletePage(p);
      ++line;
      y += kLineHeight;
      x = x0;
      n = 0;
    }
  }
}
