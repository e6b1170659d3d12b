#include "common/hangul_johab.h"

#include <iconv.h>

#include <array>

#include "common/fatal.h"

namespace {

// Every syllable's lead byte lies in 0x81..0xC8 and its trail byte in 0x41..0xFE.
constexpr int kFirstLead = 0x81;
constexpr int kLastLead = kKsLastLead;
constexpr int kFirstTrail = 0x41;
constexpr int kLastTrail = kKsLastTrail;
constexpr int kRowLength = kLastTrail - kFirstTrail + 1;
constexpr char32_t kFirstSyllable = 0xAC00;

using Table = std::array<uint16_t, (kLastLead - kFirstLead + 1) * kRowLength>;

iconv_t OpenFromUnicode(const char* to) {
  iconv_t cd = iconv_open(to, "UTF-32LE");
  if (cd == reinterpret_cast<iconv_t>(-1)) FatalError("iconv: this system cannot convert Unicode to %s", to);
  return cd;
}

// The two-byte code of one Unicode character, high byte first; 0 if it has none.
uint16_t TwoByteCode(iconv_t cd, char32_t c) {
  char in[4] = {static_cast<char>(c), static_cast<char>(c >> 8), static_cast<char>(c >> 16), 0};
  unsigned char out[4];
  char* src = in;
  char* dst = reinterpret_cast<char*>(out);
  size_t srcLeft = sizeof in, dstLeft = sizeof out;
  if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || dstLeft != 2) return 0;
  return static_cast<uint16_t>(out[0] << 8 | out[1]);
}

// Walks the Unicode syllables, so that only syllables get an entry.
Table BuildTable() {
  iconv_t toCp949 = OpenFromUnicode("CP949");
  iconv_t toJohab = OpenFromUnicode("JOHAB");
  Table table{};
  for (char32_t c = kFirstSyllable; c < kFirstSyllable + kHangulSyllableCount; ++c) {
    const uint16_t cp949 = TwoByteCode(toCp949, c);
    const int lead = cp949 >> 8, trail = cp949 & 0xFF;
    if (lead < kFirstLead || lead > kLastLead || trail < kFirstTrail) continue;
    table[(lead - kFirstLead) * kRowLength + (trail - kFirstTrail)] = TwoByteCode(toJohab, c);
  }
  iconv_close(toCp949);
  iconv_close(toJohab);
  return table;
}

}  // namespace

uint16_t Cp949ToJohab(uint8_t lead, uint8_t trail) {
  static const Table table = BuildTable();
  if (lead < kFirstLead || lead > kLastLead || trail < kFirstTrail || trail > kLastTrail) return 0;
  return table[(lead - kFirstLead) * kRowLength + (trail - kFirstTrail)];
}
