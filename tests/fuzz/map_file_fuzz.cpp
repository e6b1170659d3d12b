// Map files ("m%03d.map"): geometry, cells, overlay tiles, the picture and
// its palette, then the overlay tiles burnt in, as a map load does.
#include "common/bytes.h"
#include "common/files.h"
#include "map/map.h"
#include "map/view.h"
#include "tests/fuzz/fuzz_support.h"
#include "video/palette.h"
#include "video/spans.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (AllocChecked(g_backgroundImage, kBackgroundImageSize), true);
  (void)ready;
  Guarded([&] {
    ByteReader in(data, size, "fuzz.map");
    ReadMapFile(in);
    BurnOverlayTiles();
  });
  ReleaseMap();
  ResetView();
  return 0;
}
