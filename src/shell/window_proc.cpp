/*
 * Answers window messages, which MainLoop drains before each frame. Much of the work is left to
 * that frame: flags and the game state are set here and Dispatch acts on them. A playing movie is
 * driven from here as well, by the timer messages.
 */
#include "common/settings.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "shell/game_state.h"
#include "shell/screenshot.h"
#include "sound/movie.h"
#include "tools/editor_command.h"
#include "tools/editor_menu.h"
#include "tools/tool_dialogs.h"
#include "video/display.h"

namespace {

constexpr int kFastTimer = 10;
constexpr int kPlayTimeTimer = 12;

void FinishMovie() {
  StopMovie();
  CloseMovie();
  ReleaseDisplay();
  EndMovie();
}

}  // namespace

void EndMovie() {
  // Makes TitleState set up the 8-bit display again before it shows the title.
  g_shell.displayRebuild = 1;
  g_loop.gameState = kStateTitle;
  g_shell.moviePlaying = 0;
}

void WindowProc(const platform::Message& m) {
  using K = platform::MessageKind;
  switch (m.kind) {
    case K::Create:
      platform::SetTimer(kPlayTimeTimer, 10000);
      platform::SetTimer(kFastTimer, 0);
      break;
    case K::Destroy:
      platform::KillTimer(kFastTimer);
      platform::PostQuit(0);
      break;
    case K::Paint:
      if (g_display.mode == kDisplayWindowed && g_settings.values.gameMakingMode) BlitWindow();
      break;
    case K::Close:
      // Destroying the window brings the Destroy message, whose PostQuit ends MainLoop.
      GameShutdown();
      platform::DestroyWindow();
      break;
    case K::KeyDown:
      if (m.param == vk::kF12) TakeScreenshot();
      // Only noted here; Dispatch reloads the script before the next map frame.
      if (m.param == vk::kF5 && g_settings.values.gameMakingMode && g_loop.gameState == kStatePlay)
        g_editorMenu.reloadRequested = true;
      [[fallthrough]];
    case K::KeyUp:
      // Only the opening movie can be skipped.
      if (g_shell.moviePlaying && g_movie.number == 0 && platform::AsyncKeyState(vk::kEscape)) FinishMovie();
      break;
    case K::Timer:
      if (m.param == kPlayTimeTimer) g_loop.playStartMark += 1;
      // MovieStillRunning also reads ahead, feeds the sound and shows the due picture, so without
      // this call the movie would stand still.
      if (g_shell.moviePlaying && !MovieStillRunning()) FinishMovie();
      break;
    case K::DialogAnswer:
      AnswerDialogs();
      break;
    case K::MouseMove:
    case K::LButtonDown:
    case K::LButtonUp:
    case K::RButtonDown:
    case K::RButtonUp:
      TrackMouse(m, g_shell.windowActive);
      break;
    case K::Command:
      EditorCommand(m.param);
      OpenRequestedDialog();
      break;
    default:
      break;
  }
}
