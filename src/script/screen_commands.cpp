// Camera and screen effects: following and panning, fades to a colour and
// to grey, the trembling view, and the closing picture.
#include "actors/actors.h"
#include "actors/map_steps.h"
#include "common/fatal.h"
#include "common/frame_loop.h"
#include "common/korean.h"
#include "common/settings.h"
#include "map/view.h"
#include "script/command_handlers.h"
#include "script/wait.h"
#include "sprites/picture.h"
#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

constexpr int kPanStep = 2;
constexpr int kEndingHoldMs = 4000;

bool IsMapActor(int32_t n) { return n >= 0 && n < g_map.mapActorCount; }

// The camera glides until the actor stands at the middle of the view.
void PanTo(int32_t n) {
  const Actor& a = g_actors.actors[n];
  CameraPan(a.x - kViewWidth / 2, a.y - kViewHeight / 2, kPanStep);
}

struct Colour {
  int r, g, b;
};

Colour ReadColour() {
  const int r = ReadValueOperand(), g = ReadValueOperand(), b = ReadValueOperand();
  return {r, g, b};
}

}  // namespace

void CameraFollow() {
  const int32_t n = ReadValueOperand();
  if (ActorAt(n)) FollowActor(n);
}

void PanBetween() {
  const int32_t a = ReadValueOperand(), other = ReadValueOperand();
  if (!IsMapActor(a) || !IsMapActor(other)) FatalError("%s", K("오류. "));
  PanTo(a);
  PanTo(other);
}

void FadeOut() {
  const Colour c = ReadColour();
  g_palette.fadeMode = kFadeModePreparing;
  RunWaitFrame();
  FadeToColour(c.r, c.g, c.b, kFadeDelayMs, g_palette.working);
  g_display.outputSuspended = 1;
}

void FadeIn() {
  const Colour c = ReadColour();
  ClearFrame();
  PresentFrame();
  g_display.outputSuspended = 0;
  RunWaitFrame();
  g_palette.fadeMode = kFadeModeNormal;
  FadeFromColour(c.r, c.g, c.b, kFadeDelayMs, g_palette.working);
}

void GreyFadeOut() { FadeToGrey(kQuickFadeMs, g_palette.working); }

void GreyFadeIn() {
  g_palette.greyscale = 0;
  FadeFromGrey(kQuickFadeMs, g_palette.working);
}

void GreyOn() { g_palette.greyscale = 1; }

void GreyOff() { g_palette.greyscale = 0; }

void ShakeOn() {
  g_view.shake = 1;
  g_view.shakeCounter = 0;
}

void ShakeOff() { g_view.shake = 0; }

// The closing picture rises out of white, stays a while, and play ends.
void Ending() {
  LoadPicture("ending.dat");
  ResetBackgroundGeometry();
  SetBackground(g_backgroundImage, 0);
  ComposeFrame();
  FadeStep(kFadeWhite, kFadeWhite, kFadeWhite, 4 * kFadeCurve[63], g_palette.working);
  PresentFrame();
  if (g_settings.values.windowMode == 0) FadeFromColour(kFadeWhite, kFadeWhite, kFadeWhite, kQuickFadeMs, g_palette.working);
  BusyWait(kEndingHoldMs);
  g_loop.gameState = kStateGameOver;
}
