// Binary placement files (".po_"), as the editor reads them, on any bytes.
#include "common/bytes.h"
#include "mapdata/pot.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    ByteReader in(data, size, "fuzz.po_");
    PotData pot = DecodeBinaryPot(in);
    // What was read must write back and read again the same.
    const std::vector<uint8_t> again = EncodeBinaryPot(pot);
    ByteReader second(again, "again.po_");
    PotData reread = DecodeBinaryPot(second);
    if (reread.placements.size() != pot.placements.size() || reread.events.size() != pot.events.size())
      __builtin_trap();
  });
  return 0;
}
