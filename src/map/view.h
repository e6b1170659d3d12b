#pragma once
// The background geometry of the map picture and the camera over it.
#include <cstdint>

struct MapView {
  int32_t width = 640;   // picture width, also the stride of the background image
  int32_t height = 480;
  int32_t cellsX = 32;   // width / 20
  int32_t cellsY = 24;   // height / 20
  int32_t size = 307200; // width * height
  int32_t cameraX = 0;
  int32_t cameraY = 0;
};
extern MapView g_view;

// The geometry of the screen itself: 640 x 480, 32 x 24 cells.
void ResetBackgroundGeometry();
