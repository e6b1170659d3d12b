#pragma once
// Row-run frames laid out as plain indexed pictures for export.
#include <cstdint>
#include <vector>

struct FramePicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  bool background = false;  // some drawn pixel has the background index
};

// The frame's loaded rows on a picture of the declared width, widened when
// a row reaches further (the game draws every run whatever the width), with
// `background` where nothing is drawn.
FramePicture ExpandFrame(const uint8_t* runs, int declaredWidth, int rows, uint8_t background);
