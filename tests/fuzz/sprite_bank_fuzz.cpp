// Sprite banks (".dat"): the loader the game uses on any bytes.
#include "common/bytes.h"
#include "sprites/sprite_bank.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SpriteBank bank;
  Guarded([&] {
    ByteReader in(data, size, "fuzz.dat");
    ReadSpriteBank(in, bank);
  });
  FreeSpriteBank(bank);
  return 0;
}
