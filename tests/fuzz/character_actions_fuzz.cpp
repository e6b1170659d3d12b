// The character data file "all.tx_". The first byte is the character
// number asked for (as a map placement names it); the rest is the file.
#include "common/bytes.h"
#include "mapdata/records.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Guarded([&] {
    ByteReader file(data + 1, size - 1, "fuzz all.tx_");
    ReadCharacterActions(file, data[0]);
  });
  return 0;
}
