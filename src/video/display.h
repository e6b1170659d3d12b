#pragma once
// The display: the one FrameBuffer, the compose step from the span chains,
// presentation, lines, and the minimap window.
#include <cstdint>

constexpr int kDisplayFullScreen = 0;
constexpr int kDisplayWindowed = 1;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kMinimapSide = 750;  // one byte per 6x6 map pixels

struct FrameBuffer {
  uint8_t* pixels = nullptr;
  int32_t pitch = 640;
  int32_t width = kScreenWidth;
  int32_t height = kScreenHeight;
  int32_t bitsPerPixel = 8;
  int32_t bytesPerPixel = 1;
  int32_t rowLength = 640;
  int32_t rowOffset[kScreenHeight] = {};
};

struct DisplayState {
  FrameBuffer frame;
  int mode = kDisplayFullScreen;
  bool up = false;
  uint8_t outputSuspended = 0;  // compose and present do nothing while set
  uint8_t* minimap = nullptr;   // 750 x 750, made by the game's start-up
  int16_t minimapX = 0;
  int16_t minimapY = 0;
};
extern DisplayState g_display;

// Width, height, depth and row length of the display, recorded with the window.
void RecordFrameGeometry(int bitsPerPixel);
void SetFramePitch(int pitch);
bool SetUpFullScreen(int width, int height, int bitsPerPixel);
bool SetUpWindowBitmap(int width, int height, bool eightBit);
void ReleaseDisplay();

uint8_t* AccessFrameBuffer();
void ClearFrame();
// Readies a composed frame for a fade: black and white move off entries 0
// and 255 (to 254 and 240), which the fades leave alone.
void MoveOffFadeEntries();
void ComposeFrame();
void PresentFrame();
void BlitWindow();

// A line in map coordinates (the camera is subtracted); off-screen pixels are skipped.
void DrawLine(int x1, int y1, int x2, int y2, uint8_t colour);
void DrawQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, uint8_t colour);

// Moves the minimap window with the keypad and keeps it on the map.
void ScrollMinimap();
// One blinking battle dot for the actor in `slot` at map position x, y.
void DrawMinimapDot(int slot, int x, int y);
