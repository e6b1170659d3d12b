#pragma once
// A small "ALL.OS_" written byte by byte from the archive layout.
#include <vector>

#include "fixtures.h"

struct ArchiveBytes {
  int kind = 100;
  int frames = 2;       // the frame count stored
  int firstSteps = 3;   // steps of the first of two sequences
  int pixelSize = 15;   // the pixel size stored in the index
  int frame1Size = 5;   // the size entry of frame 1
};

// Kind 100 (or `kind`): frame 0 is 3 x 2 ("A0 A1 A2" / ". A3"), frame 1 is
// 2 x 1 ("B0 B1") with offsets (4, -3). Two sequences: (0 1 0), then (1 0),
// which is the one kept. Kind 101 is listed with a negative offset.
inline std::vector<uint8_t> SmallArchive(const ArchiveBytes& a = {}) {
  Le f;
  const int slot = a.kind - 100;
  for (int k = 0; k < 700; ++k) f.u32(k == slot ? 5600 : -1);
  for (int k = 0; k < 700; ++k) f.u32(k == slot ? a.pixelSize : k == 1 ? 77 : 0);
  f.bytes({1, 0, 3, 0xA0, 0xA1, 0xA2, 1, 1, 1, 0xA3});
  f.bytes({1, 0, 2, 0xB0, 0xB1});
  f.u32(2);
  f.u16(a.firstSteps);
  for (int i = 0; i < a.firstSteps; ++i) f.u16(i % 2);
  f.u16(2).u16(1).u16(0);
  f.u16(a.frames);
  f.u16(3).u16(2).u16(0).u16(0).u32(10);
  f.u16(2).u16(1).u16(4).u16(-3 & 0xFFFF).u32(a.frame1Size);
  for (int i = 2; i < a.frames; ++i) f.u16(1).u16(0).u16(0).u16(0).u32(0);
  return f.b;
}
