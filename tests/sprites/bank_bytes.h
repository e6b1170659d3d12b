#pragma once
// A small sprite bank written byte by byte from the bank layout: two
// frames, the first with a row of no runs.
// Frame 0: 6 x 3, hot spot (2, 1). Row 0: ". 81 82 . 83", row 1 empty,
// row 2: 90..95. Frame 1: 1 x 1, hot spot (0, 0), one pixel C7.
#include <vector>

#include "fixtures.h"

inline std::vector<uint8_t> TwoFrameBank() {
  Le bank;
  bank.u16(2).bytes({0xDE, 0xAD, 0xBE, 0xEF, 1, 2, 3, 4});  // the skipped table
  bank.u32(30).u16(6).u16(3).u16(2).u16(1).u32(0);
  bank.bytes({2, 1, 2, 0x81, 0x82, 1, 1, 0x83});
  bank.bytes({0});
  bank.bytes({1, 0, 6, 0x90, 0x91, 0x92, 0x93, 0x94, 0x95});
  bank.u32(16).u16(1).u16(1).u16(0).u16(0).u32(0).bytes({1, 0, 1, 0xC7});
  return bank.b;
}

// The first frame as the game must show it; 0 where nothing is drawn.
inline std::vector<uint8_t> TwoFrameBankFrame0() {
  return {0, 0x81, 0x82, 0, 0x83, 0, 0, 0, 0, 0, 0, 0, 0x90, 0x91, 0x92, 0x93, 0x94, 0x95};
}

// A PCX picture of 5 x 3 (xmin 10 .. xmax 14), written from the layout.
// Row 0 ends with a repeat of 4 that only fits 2 (one pixel and the pad);
// row 1 starts with a repeat of 0 and holds a literal of 0xC5 as a repeat
// of 1; row 2 is one repeat filling the row and its pad.
inline std::vector<uint8_t> SmallPcx() {
  Le pcx;
  pcx.bytes({10, 5, 1, 8}).u16(10).u16(0).u16(14).u16(2);
  while (pcx.b.size() < 65) pcx.u8(0);
  pcx.u8(1).u16(6);  // one plane, line length 6
  while (pcx.b.size() < 128) pcx.u8(0);
  pcx.bytes({0xC3, 0x11, 0x22, 0xC4, 0x33});
  pcx.bytes({0xC0, 0x99, 0x44, 0x45, 0x46, 0xC1, 0xC5, 0x47, 0x00});
  pcx.bytes({0xC6, 0x55});
  pcx.u8(12);
  for (int i = 0; i < 256; ++i) pcx.u8(i).u8(255 - i).u8(i / 2);
  return pcx.b;
}

inline std::vector<uint8_t> SmallPcxPixels() {
  return {0x11, 0x11, 0x11, 0x22, 0x33, 0x44, 0x45, 0x46, 0xC5, 0x47, 0x55, 0x55, 0x55, 0x55, 0x55};
}
