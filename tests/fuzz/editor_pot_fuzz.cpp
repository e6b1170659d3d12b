// The editor's check of a binary POT before it reads one, on any bytes: a
// file the check lets through must decode without a fatal error and fit the
// editor's tables; one it refuses is never decoded.
#include "common/bytes.h"
#include "mapdata/pot.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr uint32_t kPlacements = 33, kEvents = 30;
  const std::vector<uint8_t> bytes = Bytes(data, size);
  if (!BinaryPotProblem(bytes, kPlacements, kEvents).empty()) return 0;
  bool decoded = false;
  Guarded([&] {
    ByteReader in(bytes, "fuzz.po_");
    const PotData pot = DecodeBinaryPot(in);
    if (pot.placements.size() > kPlacements || pot.events.size() > kEvents) __builtin_trap();
    decoded = true;
  });
  if (!decoded) __builtin_trap();
  return 0;
}
