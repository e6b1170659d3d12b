/*
 * Turns the raw bytes of a script into CP949 text. A byte-order mark settles the encoding at once;
 * otherwise IsUtf8Text decides from the bytes, and whatever it turns down passes through
 * unconverted.
 */
#include "script/source_text.h"

#include "common/korean.h"

namespace {

// Valid UTF-8 with at least one character outside ASCII.
bool IsUtf8Text(const std::string& s) {
  bool wide = false;
  for (size_t i = 0; i < s.size();) {
    uint8_t c = static_cast<uint8_t>(s[i]);
    int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // Refuses a stray continuation byte, the overlong leads C0 and C1, and a character cut off by
    // the end: a three-byte lead with two bytes left fails as 2 <= 3 - 1.
    if (more < 0 || (more == 1 && c < 0xC2) || s.size() - i <= static_cast<size_t>(more)) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) return false;
    wide |= more > 0;
    i += more + 1;
  }
  // Plain ASCII gives false, as it needs no conversion.
  return wide;
}

}  // namespace

std::string PrepareSourceText(const std::vector<uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
    text = Utf8ToCp949(text.substr(3));
  else if (IsUtf8Text(text))
    text = Utf8ToCp949(text);
  if (!text.empty() && text.back() == 26) text.pop_back();
  return text;
}
