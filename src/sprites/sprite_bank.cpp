/*
 * Loads files of sprite frames into one block per bank and hands out pointers into it.
 * LoadSystemSprite reads the file and ReadSpriteBank copies its frames back to back without their
 * size fields, passing each through CheckFrame, because the drawers later walk the rows without
 * bounds checks. Lookups and drawing go through BankFrame. Freeing or reloading a bank invalidates
 * every frame pointer taken from it.
 */
#include "sprites/sprite_bank.h"

#include <cstring>

#include "common/fatal.h"
#include "common/files.h"
#include "common/paths.h"
#include "sprites/draw.h"

void CheckFrame(const ByteReader& in, int i, const uint8_t* frame, uint32_t size) {
  // This comes before the header is read and keeps the unsigned subtraction below from wrapping; a
  // 12-byte frame passes only with a height of 0.
  if (size < kFrameHeaderSize) in.Fail("frame %d: %u bytes, shorter than its header", i, size);
  SpriteFrameHeader h = ReadFrameHeader(frame);
  RowRunsExtent extent;
  if (!MeasureRowRuns(FrameRuns(frame), size - kFrameHeaderSize, h.height, extent))
    in.Fail("frame %d: %d rows do not fit in its %u bytes", i, h.height, size);
}

void FreeSpriteBank(SpriteBank& bank) {
  FreeChecked(bank.block);
  bank.count = 0;
  std::memset(bank.frames, 0, sizeof bank.frames);
}

void ReadSpriteBank(ByteReader& in, SpriteBank& bank) {
  FreeSpriteBank(bank);
  const int n = in.U16();
  if (n > kBankFrames) FatalError("too many file[ LoadSystemSprite]");
  in.Skip(4 * static_cast<size_t>(n));
  if (in.Size() < 8 * static_cast<size_t>(n) + 2) in.Fail("truncated: too short for %d frames", n);
  // What is left after the 2-byte count, the skipped table of 4 bytes per frame and a 4-byte size
  // before each frame: 1000 bytes with 3 frames leave 974. The check above keeps this from
  // wrapping.
  const size_t blockSize = in.Size() - 8 * static_cast<size_t>(n) - 2;
  AllocChecked(bank.block, blockSize);
  size_t total = 0;
  for (int i = 0; i < n; ++i) {
    uint32_t size = in.U32();
    if (size > blockSize - total) in.Fail("frame %d: size %u runs past the end of the file", i, size);
    in.Read(bank.block + total, size);
    CheckFrame(in, i, bank.block + total, size);
    bank.frames[i] = bank.block + total;
    total += size;
  }
  // Set last, so BankFrame finds nothing until every frame has passed its check.
  bank.count = n;
}

void LoadSystemSprite(SpriteBank& bank, const char* fileName) {
  PathBuffer path;
  DataPath(path, kDirCdData, fileName);
  std::vector<uint8_t> bytes = ReadWholeChecked(path);
  ByteReader in(bytes, path);
  ReadSpriteBank(in, bank);
}

// The range test lets callers pass any number: DrawFrame ignores the null, and BankFrameHeader
// turns it into zeros.
const uint8_t* BankFrame(const SpriteBank& bank, int i) {
  return i >= 0 && i < bank.count ? bank.frames[i] : nullptr;
}

void DrawBankFrame(const SpriteBank& bank, int i, int x, int y) { DrawFrame(x, y, BankFrame(bank, i)); }

SpriteFrameHeader BankFrameHeader(const SpriteBank& bank, int i) {
  const uint8_t* frame = BankFrame(bank, i);
  return frame ? ReadFrameHeader(frame) : SpriteFrameHeader{};
}

SystemSprites g_sprites;

void LoadStartupSprites() {
  LoadSystemSprite(g_sprites.shadow, "shadow.dat");
  LoadSystemSprite(g_sprites.shared, "New2.dat");
  LoadSystemSprite(g_sprites.sparks, "effc.dat");
  LoadSystemSprite(g_sprites.puffs, "effd.dat");
  LoadSystemSprite(g_sprites.board, "Board.dat");
  LoadSystemSprite(g_sprites.items, "sitem.dat");
  LoadSystemSprite(g_sprites.itemsLit, "uitem.dat");
  LoadSystemSprite(g_sprites.digits, "new4.dat");
  LoadSystemSprite(g_sprites.timeUnits, "time.dat");
  LoadSystemSprite(g_sprites.menu, "NMenu.dat");
  LoadSystemSprite(g_sprites.gauges, "new3.dat");
  LoadSystemSprite(g_sprites.stripIcons, "item3.dat");
  LoadSystemSprite(g_sprites.enemyFaces, "BFace.dat");
}

// This list mirrors LoadStartupSprites; a bank added there needs its line here too.
void FreeSystemSprites() {
  FreeSpriteBank(g_sprites.shadow);
  FreeSpriteBank(g_sprites.shared);
  FreeSpriteBank(g_sprites.sparks);
  FreeSpriteBank(g_sprites.puffs);
  FreeSpriteBank(g_sprites.board);
  FreeSpriteBank(g_sprites.items);
  FreeSpriteBank(g_sprites.itemsLit);
  FreeSpriteBank(g_sprites.digits);
  FreeSpriteBank(g_sprites.timeUnits);
  FreeSpriteBank(g_sprites.menu);
  FreeSpriteBank(g_sprites.gauges);
  FreeSpriteBank(g_sprites.stripIcons);
  FreeSpriteBank(g_sprites.enemyFaces);
}
