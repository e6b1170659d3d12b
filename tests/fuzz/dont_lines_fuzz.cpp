// Collision files: the same bytes read as a ".DT_" and as a ".DN_" file,
// then the grid of group 0 built, as a map load does.
#include "common/bytes.h"
#include "map/dont_lines.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    ByteReader in(data, size, "fuzz.DT_");
    ReadDontLines(in);
    BuildDontLineGrid();
  });
  Guarded([&] {
    ByteReader in(data, size, "fuzz.DN_");
    ReadLinkedLines(in);
  });
  ResetDontLines();
  return 0;
}
