#pragma once
// The display: the one FrameBuffer, the compose step from the span chains,
// and presentation.
#include <cstdint>

constexpr int kDisplayFullScreen = 0;
constexpr int kDisplayWindowed = 1;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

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
  // Drawn into every composed frame after the lines (the battle minimap
  // window); set at start-up by the shell.
  void (*overlay)() = nullptr;
};
extern DisplayState g_display;

// Width, height, depth and row length of the display, recorded with the window.
void RecordFrameGeometry(int bitsPerPixel);
void SetFramePitch(int pitch);
bool SetUpFullScreen(int width, int height, int bitsPerPixel);
bool SetUpWindowBitmap(int width, int height, bool eightBit);
void ReleaseDisplay();
// The display again at another depth (16 bits for a movie, 8 after it), in
// the mode it has: a player in a window stays in the window. It starts black.
bool SetUpDisplayDepth(int bitsPerPixel);
// The display of program start: no frame set up, nothing suspended, no overlay.
void ResetDisplay();

uint8_t* AccessFrameBuffer();
void ClearFrame();
// Readies a composed frame for a fade: black and white move off entries 0
// and 255 (to 254 and 240), which the fades leave alone.
void MoveOffFadeEntries();
void ComposeFrame();
void PresentFrame();
void BlitWindow();

