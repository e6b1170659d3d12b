// The editor's single pictures of a character (".os1").
#include "common/bytes.h"
#include "sprites/animation_os1.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EditorPicture picture;
  Guarded([&] {
    ByteReader in(data, size, "fuzz.os1");
    ReadEditorPicture(in, picture);
  });
  return 0;
}
