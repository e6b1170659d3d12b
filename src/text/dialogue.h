#pragma once
// The dialogue box: a script's dialogue text revealed a syllable a frame in
// pages of three lines of sixteen characters, paged with Space, or a
// question with two or three choices picked with the arrows and Enter.
#include <cstdint>

constexpr int32_t kDialogueOpen = 4;  // the sub-state while the box is open
constexpr int32_t kRevealComplete = 200;
constexpr int kDialogueTextSize = 1024;  // dialogue texts are at most 1,000 bytes
constexpr int kMaxChoices = 3;
constexpr int kTalkCooldownFrames = 30;

// The registers a dialogue command fills before it opens the box.
struct DialogueState {
  int32_t subState = 0;
  int32_t speaker = 0;
  uint8_t choiceMode = 0;
  int32_t choiceCount = 2;
  int8_t selectedChoice = 0;
  char text[kDialogueTextSize] = {};
  char choices[kMaxChoices][kDialogueTextSize] = {};
  const char* page = nullptr;      // the page on show (the question in choice mode)
  const char* nextPage = nullptr;  // where the page after it starts; null at the end
  int32_t reveal = 0;              // text bytes that may be shown; kRevealComplete when all are
  uint8_t portraitShown = 0;       // a face portrait is drawn beside the box this frame
  uint8_t blink = 0;
  int32_t talkCooldown = 0;  // frames in which the talk key is ignored
};
extern DialogueState g_dialogue;

void ResetDialogue();
// Opens the box on the registers filled by the caller.
void OpenDialogueBox(int speaker);
// Once a frame after the compose step: draws the box and acts on the keys.
// A choice made with Enter goes to script variable 2 as 1, 2 or 3.
void UpdateDialogueBox();
// Draws one page of `text` at (x0, y) in the text colour, with a black
// outline, as far as the reveal counter allows; sets the next page and
// completes the counter when the page has been drawn whole.
void DrawDialogueText(int x0, int y, const char* text);
