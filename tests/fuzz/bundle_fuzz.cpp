// Map bundles (".All"): the sections before the script, into the map state.
#include "common/bytes.h"
#include "map/map.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    ByteReader in(data, size, "fuzz.All");
    ReadBundleSections(in);
  });
  ReleaseMap();
  return 0;
}
