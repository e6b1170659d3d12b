// The map objects' archive "ALL.OS_". The input starts with the map's
// objects: a count byte (0..8) and that many kinds (two bytes each, taken
// into 100..799); the rest is the archive.
#include "common/bytes.h"
#include "sprites/object_sets.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int count = data[0] % 9;
  if (size < 1 + 2 * static_cast<size_t>(count)) return 0;
  int16_t kinds[8];
  for (int i = 0; i < count; ++i) kinds[i] = static_cast<int16_t>(kFirstObjectKind + LoadU16(data + 1 + 2 * i) % kObjectKinds);
  const size_t head = 1 + 2 * static_cast<size_t>(count);
  Guarded([&] {
    ByteReader archive(data + head, size - head, "fuzz ALL.OS_");
    LoadObjectSets(archive, kinds, count);
  });
  FreeObjectSets();
  return 0;
}
