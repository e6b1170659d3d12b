#pragma once
// CP949's two-byte Hangul syllables and their Johab codes, from which the
// fonts compose. KS X 1001 holds 2,350 of them (lead bytes 0xB0..0xC8, trail
// bytes 0xA1..0xFE); CP949's extension adds the other 8,822 of the 11,172
// modern syllables in the codes KS X 1001 leaves free (lead bytes
// 0x81..0xC6, trail bytes 0x41..0x5A, 0x61..0x7A and 0x81..0xFE).
#include <cstdint>

constexpr int kKsFirstLead = 0xB0;
constexpr int kKsLastLead = 0xC8;
constexpr int kKsFirstTrail = 0xA1;
constexpr int kKsLastTrail = 0xFE;
constexpr int kKsRowLength = kKsLastTrail - kKsFirstTrail + 1;  // 94
constexpr int kKsSyllableCount = (kKsLastLead - kKsFirstLead + 1) * kKsRowLength;
constexpr int kHangulSyllableCount = 11172;

// The Johab code (high byte first) of a two-byte CP949 Hangul syllable; 0
// for any other pair (symbols, Hanja, jamo, unused codes). The table behind
// it is built on first use from the system's Unicode conversions.
uint16_t Cp949ToJohab(uint8_t lead, uint8_t trail);
