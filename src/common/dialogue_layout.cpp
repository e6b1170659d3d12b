/*
 * Measures a text by walking it as the box would, counting two line bytes per character whether it
 * is stored in one byte or two.
 */
#include "common/dialogue_layout.h"

#include "common/hangul_johab.h"

bool FontsDraw(uint8_t lead, uint8_t trail) {
  if (lead < 0x80) return lead >= ' ' && lead < 0x7f;
  return Cp949ToJohab(lead, trail) != 0;
}

DialogueMeasure MeasureDialogueText(std::string_view text) {
  DialogueMeasure m;
  int width = 0, bytes = 0;
  auto endLine = [&] {
    ++m.lines;
    if (width > m.widest) m.widest = width;
    width = bytes = 0;
  };
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<uint8_t>(text[i]);
    if (c == '/' || c == '\\') {
      endLine();
      ++i;
      continue;
    }
    if (bytes == 0 && c == ' ' && m.lines > 0) {  // spaces after a full line are skipped
      ++i;
      continue;
    }
    width += c < 0x80 && IsNarrowCharacter(c) ? kDialogueNarrowWidth : kDialogueCellWidth;
    bytes += 2;
    i += c >= 0x80 && i + 1 < text.size() ? 2 : 1;
    if (bytes >= kDialogueLineBytes) endLine();
  }
  // Sixteen syllables already end their line in the loop, so nothing is left over here; an empty
  // text still counts as one line.
  if (bytes > 0 || m.lines == 0) endLine();
  return m;
}
