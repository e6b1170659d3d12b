// The two bitmap fonts: the same bytes read as "han.fnt" and as "eng.fnt".
#include "common/bytes.h"
#include "tests/fuzz/fuzz_support.h"
#include "text/fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    ByteReader in(data, size, "fuzz han.fnt");
    ReadHangulFont(in, g_fonts.hangul);
  });
  Guarded([&] {
    ByteReader in(data, size, "fuzz eng.fnt");
    ReadAsciiFont(in, g_fonts.ascii);
  });
  ResetFonts();
  return 0;
}
