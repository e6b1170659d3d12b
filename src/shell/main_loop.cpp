// The entry sequence and the main loop: one pass drains the messages, skips
// the frame while the window is inactive, and runs the current state's handler.
#include "actors/battle.h"
#include "common/fatal.h"
#include "common/korean.h"
#include "common/settings.h"
#include "input/input.h"
#include "map/view.h"
#include "minigames/minigames.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "script/wait.h"
#include "shell/dump_state.h"
#include "shell/game_state.h"
#include "shell/play_frame.h"
#include "sound/movie.h"
#include "sprites/sprite_bank.h"
#include "tools/editor.h"
#include "tools/editor_command.h"
#include "tools/editor_menu.h"
#include "tools/tool_dialogs.h"
#include "ui/screen.h"
#include "ui/store.h"
#include "ui/title.h"
#include "video/display.h"
#include "video/palette.h"

ShellState g_shell;

namespace {

void ShutdownAll() {
  TakeStateDump();
  GameShutdown();
  FreeSystemSprites();
  ResetScreens();
  ResetMiniGames();
}

// Loads the settings (with the dialog, when asked for) and, in a window on
// a 256-colour desktop, asks whether to start anyway; declining sets the
// cancel flag.
void StartupSettings() {
  for (;;) {
    LoadSettings();
    if (g_settings.showDialog) RunSettingsDialog();
    if (g_settings.cancelled || g_settings.values.windowMode != 1 || platform::DesktopColourBits() != 8) return;
    const char* text =
        "256칼라 Windows모드에서 그림이 제대로 \n출력되지 않을수 있습니다. \nDirectX모드에서 실행하거나 \n"
        "Windows모드를 하이칼라나 트루칼라로 바꾸고 실행하세요.\n\n  게임을 시작할까요?";
    if (platform::MessageBox("확인", text, platform::Buttons::YesNo, platform::Icon::Information)) return;
  }
}

bool CreateGameWindow() {
  const Settings& s = g_settings.values;
  bool windowed = g_settings.activeDisplayMode == kDisplayWindowed;
  int bits = (g_settings.moviesAnd16Bit && !windowed) ? 16 : 8;
  if (!platform::CreateWindow("달무리", !windowed, s.gameMakingMode != 0)) return false;
  RecordFrameGeometry(bits);
  if (!s.gameMakingMode) platform::ShowCursor(false);
  return windowed ? SetUpWindowBitmap(kScreenWidth, kScreenHeight, true)
                  : SetUpFullScreen(kScreenWidth, kScreenHeight, bits);
}

// Starts the movie asked for. One that cannot play goes straight to the
// title, which, as after any movie, rebuilds the 8-bit display and, for the
// opening, runs the game's start-up.
void MovieState() {
  PathBuffer path;
  if (!MoviePath(g_movie.number, path) || !OpenMovie(path)) {
    EndMovie();
    return;
  }
  if (g_display.frame.bytesPerPixel != 2) SetUpDisplayDepth(16);  // the opening in a window
  RunMovie();
  g_shell.moviePlaying = 1;
}

void TitleState() {
  if (g_shell.displayRebuild) {
    SetUpDisplayDepth(8);
    if (g_shell.initialisedOnce) {
      LoadPaletteFile("G.pal");
      SetPaletteRange(0, 255, g_palette.working);
    } else {
      GameInit();
      ResetBackgroundGeometry();
      LogoStep();
    }
  }
  g_shell.initialisedOnce = 1;
  g_shell.displayRebuild = 0;
  g_shell.moviePlaying = 0;
  ResetBackgroundGeometry();
  g_loop.gameState = TitleScreen();
}

void Dispatch() {
  // The reload asked for by the menu or F5 runs before a map state's frame.
  if (g_editorMenu.reloadRequested && IsMapState(g_loop.gameState)) {
    g_editorMenu.reloadRequested = false;
    ReloadScript();
  }
  switch (g_loop.gameState) {
    case kStateLogo:
      ResetBackgroundGeometry();
      g_display.outputSuspended = 0;
      g_loop.gameState = LogoStep();
      break;
    case kStateMovie:
      if (g_input.recordingMode != kKeyModeLive) EndMovie();
      else if (!g_shell.moviePlaying) MovieState();
      break;
    case kStateTitle:
      TitleState();
      break;
    case kStatePlay:
      g_loop.gameState = PlayFrame();
      break;
    case kStateEditCharacters:
      g_loop.gameState = EditCharacters();
      break;
    case kStateEditEventBoxes:
      g_loop.gameState = EditEventBoxes();
      break;
    case kStateEditMapObjects:
      g_loop.gameState = EditMapObjects();
      break;
    case kStateNewGame:
      NewGameStep();
      break;
    case kStateGameOver:
      g_loop.gameState = GameOverStep();
      break;
    default:
      break;  // a state without a handler: the loop runs again
  }
}

// Returns the exit code of the quit message.
int MainLoop() {
  for (;;) {
    platform::Message m;
    while (platform::PeekMessage(m)) {
      if (m.kind == platform::MessageKind::Quit) {
        ShutdownAll();
        return m.param;
      }
      platform::DispatchMessage(m);
    }
    if (!platform::IsActive() && g_loop.gameState != kStateQuit) {
      g_shell.windowActive = false;
      continue;
    }
    if (!g_shell.windowActive) FlushKeys();
    g_shell.windowActive = true;
    Dispatch();
    if (g_loop.gameState == kStateQuit) return 0;
  }
}

}  // namespace

void InstallShellHooks() {
  platform::SetWindowProcedure(WindowProc);
  g_scriptHooks.waitFrame = ScriptWaitFrame;
  g_scriptHooks.openStore = OpenStore;
  g_scriptHooks.runMiniGame = RunMiniGame;
  g_display.overlay = DrawBattleMinimap;
}

int RunGame() {
  InstallShellHooks();
  ResetEditorMenu();
  SetFatalShutdown(ShutdownAll);
  StartupSettings();
  if (g_settings.cancelled) return 0;
  if (!CreateGameWindow()) {
    InfoBox("%s", K("모드설정에 문제가 있어요. \n메뉴얼을 참조하세요."));
    ShutdownAll();
    return 1;
  }
  if (g_settings.moviesAnd16Bit) {
    g_movie.number = 0;
    g_loop.gameState = kStateMovie;
  } else {
    GameInit();
    ResetBackgroundGeometry();
    g_loop.gameState = kStateLogo;
  }
  platform::AsyncKeyState(vk::kEscape);
  int code = MainLoop();
  ShutdownAll();
  platform::DestroyWindow();
  return code;
}
