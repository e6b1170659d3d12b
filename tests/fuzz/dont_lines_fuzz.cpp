// Collision files: the same bytes read as a ".DT_" and as a ".DN_" file,
// then the grid of group 0 built, as a map load does, and every group-0
// line stepped to its far end, as the blocking tests and the drawing order
// do in play with the terms the file stores.
#include "common/bytes.h"
#include "map/dont_lines.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    ByteReader in(data, size, "fuzz.DT_");
    ReadDontLines(in);
    BuildDontLineGrid();
    for (int i = 0; i < g_dontLines.groupCount[0]; ++i) {
      const DontLine& line = g_dontLines.groups[0][i];
      LineYAt(line, line.x2);
    }
  });
  Guarded([&] {
    ByteReader in(data, size, "fuzz.DN_");
    ReadLinkedLines(in);
  });
  ResetDontLines();
  return 0;
}
