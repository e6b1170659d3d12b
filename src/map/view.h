#pragma once
// The background geometry of the map picture and the camera over it.
#include <cstdint>

constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;
constexpr int kViewLines = 421;         // the world view; the status panel lies below
constexpr uint32_t kShakeWrap = 999999;
constexpr int kShakeStep = 3;

struct MapView {
  int32_t width = 640;   // picture width, also the stride of the background image
  int32_t height = 480;
  int32_t cellsX = 32;   // width / 20
  int32_t cellsY = 24;   // height / 20
  int32_t size = 307200; // width * height
  int32_t cameraX = 0;   // map pixel at the screen's top-left corner
  int32_t cameraY = 0;
  int32_t followedActor = -1;  // -1: the camera stays where scripts put it
  uint8_t shake = 0;           // the view trembles sideways
  uint32_t shakeCounter = 0;
};
extern MapView g_view;

// The view of program start: the screen's geometry, the camera at 0, 0
// following nobody.
void ResetView();

// The geometry of the screen itself: 640 x 480, 32 x 24 cells.
void ResetBackgroundGeometry();
// The geometry of a map picture of width x height pixels.
void SetBackgroundGeometry(int width, int height);

// Puts (x, y) at the middle of the screen, kept inside the picture.
void CenterCamera(int x, int y);
// The camera over a followed point (x, y): kept inside the picture with the
// view's own height, then shaken when the shake flag is set.
void AimCamera(int x, int y);
// Every line of the screen from the picture at the camera.
void SetBackgroundAtCamera();

// A line in map coordinates drawn into the frame (the camera is subtracted);
// off-screen pixels are skipped.
void DrawLine(int x1, int y1, int x2, int y2, uint8_t colour);
void DrawQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, uint8_t colour);
