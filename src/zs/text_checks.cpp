/*
 * Compares a text with the limits of the dialogue box and adds a warning to g_compiler for each
 * one it breaks; compilation goes on. CheckShownText finds the command's row by opcode, and
 * commands without a row are passed over. One text can draw several warnings.
 */
#include "zs/text_checks.h"

#include "common/dialogue_layout.h"
#include "common/korean.h"
#include "zs/compiler_state.h"
#include "zs/opcodes.h"

namespace {

const DialogueCommand* DialogueCommandOf(int command) {
  const int32_t opcode = g_compiler.commands.entries[command].value;
  for (const DialogueCommand& d : kDialogueCommands)
    if (d.opcode == opcode) return &d;
  return nullptr;
}

void Warn(const SourcePoint& at, const std::string& text) { g_compiler.warnings.push_back({at, text}); }

// The first character the fonts have no glyph for, or "".
std::string FirstBlank(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    const bool wide = lead >= 0x80 && i + 1 < text.size();
    // A lead byte that ends the text has no partner, so it is tested alone with trail 0.
    const auto trail = wide ? static_cast<uint8_t>(text[i + 1]) : uint8_t{0};
    if (!FontsDraw(lead, trail)) return text.substr(i, wide ? 2 : 1);
    i += wide ? 2 : 1;
  }
  return "";
}

}  // namespace

void CheckShownText(int command, int parameter, const std::string& text, const SourcePoint& at) {
  const DialogueCommand* d = DialogueCommandOf(command);
  if (!d) return;
  // Choices start at parameter 2, so parameter 2 is reported as "choice 1" and parameter 3 as
  // "choice 2".
  const bool isChoice = parameter >= 2;
  const std::string what = isChoice ? "choice " + std::to_string(parameter - 1) : d->choices ? "question" : "dialogue text";
  if (text.size() > static_cast<size_t>(kMaxDialogueBytes))
    Warn(at, what + " of " + std::to_string(text.size()) + " bytes is longer than the " +
                 std::to_string(kMaxDialogueBytes) + " the dialogue box takes: the game stops on it");
  const std::string blank = FirstBlank(text);
  if (!blank.empty()) {
    // A control character would not be readable in the message, so it is given by number: a tab
    // becomes "byte 9".
    const std::string shown = static_cast<uint8_t>(blank[0]) < 0x20 ? "byte " + std::to_string(static_cast<uint8_t>(blank[0]))
                                                                    : "'" + Cp949ToUtf8(blank) + "'";
    Warn(at, what + " has " + shown + ", which the fonts cannot draw (only ASCII and the Hangul syllables): it shows blank");
  }
  const DialogueMeasure m = MeasureDialogueText(text);
  if (isChoice && m.widest > kChoiceCellWidth)
    Warn(at, what + " is " + std::to_string(m.widest) + " pixels wide, wider than its " +
                 std::to_string(kChoiceCellWidth) + "-pixel cell: it overlaps the next choice");
  // Only the question itself is held to one page; plain dialogue text may have more lines.
  if (d->choices && !isChoice && m.lines > kDialoguePageLines)
    Warn(at, what + " takes " + std::to_string(m.lines) + " lines; the box shows the " +
                 std::to_string(kDialoguePageLines) + " first with the choices and cuts the rest");
}
