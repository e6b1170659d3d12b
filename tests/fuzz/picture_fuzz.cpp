// Full-screen PCX pictures: decoded into the background image and the
// working palette, as the game loads them.
#include "common/bytes.h"
#include "common/files.h"
#include "sprites/picture.h"
#include "tests/fuzz/fuzz_support.h"
#include "video/palette.h"
#include "video/spans.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (AllocChecked(g_backgroundImage, kBackgroundImageSize), true);
  (void)ready;
  Guarded([&] {
    ByteReader in(data, size, "fuzz.dat");
    ReadPicture(in, g_backgroundImage, kBackgroundImageSize, g_palette.working);
  });
  return 0;
}
