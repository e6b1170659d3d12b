/*
 * Encodes an indexed picture as a PCX file in memory, row by row, so that no run crosses a row
 * end.
 */
#include "formats/pcx.h"

#include "common/bytes.h"

std::vector<uint8_t> EncodePcx(int width, int height, const uint8_t* pixels, const uint8_t* rgb768) {
  const int lineLength = width + (width & 1);
  ByteWriter w;
  w.U8(10);  // manufacturer
  w.U8(5);   // version
  w.U8(1);   // run-length encoding
  w.U8(8);   // bits per pixel
  w.I16(0);
  w.I16(0);
  w.I16(static_cast<int16_t>(width - 1));
  w.I16(static_cast<int16_t>(height - 1));
  w.I16(72);
  w.I16(72);
  w.Zeros(48);
  w.U8(0);
  w.U8(1);  // planes
  w.I16(static_cast<int16_t>(lineLength));
  w.I16(1);  // colour palette
  w.Zeros(128 - w.Size());
  // The copy below stops at `width`, so the pad byte of an odd row stays 0.
  std::vector<uint8_t> line(lineLength, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) line[x] = pixels[static_cast<size_t>(y) * width + x];
    for (int x = 0; x < lineLength;) {
      int run = 1;
      while (x + run < lineLength && run < 63 && line[x + run] == line[x]) ++run;
      // A byte with both top bits set reads as a run count, so a pixel of 0xC0 or more needs a
      // count even when single: 0xC8 becomes 0xC1, 0xC8.
      if (run > 1 || line[x] >= 0xC0) w.U8(static_cast<uint8_t>(0xC0 | run));
      w.U8(line[x]);
      x += run;
    }
  }
  w.U8(12);
  w.Bytes(rgb768, 768);
  return w.Data();
}
