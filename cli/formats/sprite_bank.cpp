/*
 * Makes frames from indexed pictures and joins them into a bank. MakeBankFrame fills one frame
 * through EncodeRowRuns; EncodeSpriteBank computes the offsets in a first pass and writes the
 * frames in a second, so both passes must agree on the frame size.
 */
#include "formats/sprite_bank.h"

#include "common/bytes.h"
#include "formats/row_runs.h"

namespace {

constexpr size_t kFrameHeader = 12;

}  // namespace

bool MakeBankFrame(int width, int height, const uint8_t* pixels, int transparent, int hotX, int hotY,
                   BankFrameData& out, std::string& error) {
  if (width < 1 || height < 1 || width > 32767 || height > 32767) {
    error = "frame size " + std::to_string(width) + " x " + std::to_string(height) + " is out of range";
    return false;
  }
  // Also empties the runs, because EncodeRowRuns appends.
  out = {static_cast<int16_t>(width), static_cast<int16_t>(height), static_cast<int16_t>(hotX),
         static_cast<int16_t>(hotY), {}};
  return EncodeRowRuns(width, height, pixels, transparent, out.runs, error);
}

std::vector<uint8_t> EncodeSpriteBank(const std::vector<BankFrameData>& frames) {
  ByteWriter w;
  w.U16(static_cast<uint16_t>(frames.size()));
  // Starts after the count and the table: with 2 frames the first is at 10, and if it has 20 bytes
  // of rows the second is at 46.
  uint32_t offset = static_cast<uint32_t>(2 + 4 * frames.size());
  for (const BankFrameData& f : frames) {
    w.U32(offset);
    offset += static_cast<uint32_t>(4 + kFrameHeader + f.runs.size());
  }
  for (const BankFrameData& f : frames) {
    // Counts the header and rows but not these 4 bytes themselves.
    w.U32(static_cast<uint32_t>(kFrameHeader + f.runs.size()));
    w.I16(f.width);
    w.I16(f.height);
    w.I16(f.hotX);
    w.I16(f.hotY);
    w.Zeros(4);
    w.Bytes(f.runs.data(), f.runs.size());
  }
  return w.Data();
}
