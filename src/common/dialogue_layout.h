#pragma once
// How the dialogue box lays out a script's text: the game draws by these
// rules and the script compiler warns by them, so both read them here.
#include <cstdint>
#include <string_view>

constexpr int kMaxDialogueBytes = 1000;  // the longest text a dialogue command takes
constexpr int kDialogueLineBytes = 32;   // sixteen characters a line
constexpr int kDialoguePageLines = 3;
constexpr int kDialogueCellWidth = 16;   // a syllable or a wide Latin character
constexpr int kDialogueNarrowWidth = 8;  // ' , . `
constexpr int kChoiceCellWidth = 150;    // choices stand this far apart

// ' , . and ` take half a cell.
inline bool IsNarrowCharacter(uint8_t c) { return c == '\'' || c == ',' || c == '.' || c == '`'; }

// The fonts hold printable ASCII and compose every two-byte Hangul syllable
// of CP949; anything else (symbols, Hanja, jamo) shows blank.
bool FontsDraw(uint8_t lead, uint8_t trail);

// What the box makes of a text: the lines it takes (a '/' or '\' breaks a
// line) and the width of its widest line in pixels.
struct DialogueMeasure {
  int lines = 0;
  int widest = 0;
};
DialogueMeasure MeasureDialogueText(std::string_view cp949);
