// AVI movie headers as the data tool reads them for `info`: any bytes are
// refused with a message or give streams read from inside the file.
#include "cli/dalmuri-data/avi_header.h"
#include "common/bytes.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    ByteReader in(data, size, "fuzz.avi");
    const AviHeader h = ReadAviHeader(in);
    // Every stream came from a list of at least its header's size.
    if (h.streams.size() > size / 8) __builtin_trap();
  });
  return 0;
}
