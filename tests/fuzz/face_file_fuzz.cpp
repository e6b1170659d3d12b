// Face portraits ("GFace.dat"): the reader the game uses on any bytes, for
// a face number taken from the input's first byte.
#include "common/bytes.h"
#include "sprites/faces.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Guarded([&] {
    ByteReader in(data + 1, size - 1, "GFace.dat");
    ReadFacePortrait(in, data[0] % 16);
  });
  FreeFacePortrait();
  return 0;
}
