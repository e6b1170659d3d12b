/*
 * Maps KS X 1001 syllables to Johab codes through a table that iconv fills on first use. KsToJohab
 * checks the range and indexes the table; KsJohabTable keeps it for the rest of the program.
 */
#include "text/ks_johab.h"

#include <iconv.h>

#include <array>

#include "common/fatal.h"

namespace {

using Table = std::array<uint16_t, kKsSyllableCount>;

Table BuildTable() {
  iconv_t cd = iconv_open("JOHAB", "CP949");
  if (cd == reinterpret_cast<iconv_t>(-1)) FatalError("iconv: this system cannot convert CP949 to JOHAB");
  Table table{};
  for (int k = 0; k < kKsSyllableCount; ++k) {
    // k = 94 gives the pair 0xB1, 0xA1, the start of the second row.
    char in[2] = {static_cast<char>(kKsFirstLead + k / kKsRowLength), static_cast<char>(kKsFirstTrail + k % kKsRowLength)};
    unsigned char out[4];
    char* src = in;
    char* dst = reinterpret_cast<char*>(out);
    size_t srcLeft = sizeof in, dstLeft = sizeof out;
    // Only a conversion that wrote exactly two of the four bytes counts; otherwise the entry stays
    // 0, the value that stands for no syllable.
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && dstLeft == 2)
      table[k] = static_cast<uint16_t>(out[0] << 8 | out[1]);
  }
  iconv_close(cd);
  return table;
}

}  // namespace

const uint16_t* KsJohabTable() {
  static const Table table = BuildTable();
  return table.data();
}

uint16_t KsToJohab(uint8_t lead, uint8_t trail) {
  if (lead < kKsFirstLead || lead > kKsLastLead || trail < kKsFirstTrail || trail > kKsLastTrail) return 0;
  return KsJohabTable()[(lead - kKsFirstLead) * kKsRowLength + (trail - kKsFirstTrail)];
}
