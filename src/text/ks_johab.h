#pragma once
// The 2,350 Hangul syllables of KS X 1001 (lead bytes 0xB0..0xC8, trail
// bytes 0xA1..0xFE) and their Johab codes, from which the fonts compose.
#include <cstdint>

constexpr int kKsFirstLead = 0xB0;
constexpr int kKsLastLead = 0xC8;
constexpr int kKsFirstTrail = 0xA1;
constexpr int kKsLastTrail = 0xFE;
constexpr int kKsRowLength = kKsLastTrail - kKsFirstTrail + 1;  // 94
constexpr int kKsSyllableCount = (kKsLastLead - kKsFirstLead + 1) * kKsRowLength;

// Entry (lead - 0xB0) * 94 + (trail - 0xA1): the Johab code, high byte first.
// Built on first use from the system's standard CP949 to Johab conversion.
const uint16_t* KsJohabTable();

// The Johab code of a two-byte KS X 1001 syllable; 0 for any other pair.
uint16_t KsToJohab(uint8_t lead, uint8_t trail);
