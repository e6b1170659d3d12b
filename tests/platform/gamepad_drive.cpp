// gamepad_drive: plays the game in its SDL window (under a virtual X
// display) with a virtual game controller and nothing else: B on the title
// starts a new game, A pages the homecoming lines, the stick walks the hero
// to the right, Start opens the system menu. The exit status is 0 when the
// hero walked and the menu opened; what it saw goes to stderr.
//
//   gamepad_drive DATA
#include <SDL.h>

#include <cstdio>
#include <memory>

#include "actors/actors.h"
#include "common/paths.h"
#include "common/settings.h"
#include "input/input.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "tests/forwarding_backend.h"
#include "ui/screen.h"

namespace {

constexpr int kGiveUpAfter = 6000;  // polls: about a minute and a half of play
constexpr int kWalkRight = 80;      // pixels the stick must carry the hero

class Driver final : public ForwardingBackend {
 public:
  using ForwardingBackend::ForwardingBackend;

  ~Driver() override {
    if (pad_) SDL_JoystickClose(pad_);
  }

  void PollEvents() override {
    if (!pad_ && !Attach()) return ForwardingBackend::PollEvents();
    ++polls_;
    Drive();
    ForwardingBackend::PollEvents();
  }

  bool walked() const { return walked_; }
  bool menuOpened() const { return menuOpened_; }

 private:
  // SDL is up once the game has made its window.
  bool Attach() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return false;
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    pad_ = device < 0 ? nullptr : SDL_JoystickOpen(device);
    if (!pad_) {
      std::fprintf(stderr, "gamepad_drive: no virtual controller: %s\n", SDL_GetError());
      platform::PostQuit(2);
    }
    return pad_ != nullptr;
  }

  // A button goes down on one poll and up some polls later.
  void Tap(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad_, button, polls_ % 20 < 3);
  }

  void Drive() {
    if (polls_ > kGiveUpAfter) {
      std::fprintf(stderr, "gamepad_drive: gave up in state %d\n", static_cast<int>(g_loop.gameState));
      platform::PostQuit(1);
      return;
    }
    if (walked_) {
      SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX, 0);
      if (g_screens.systemRows.count > 0) {
        menuOpened_ = true;
        platform::PostQuit(0);
      }
      Tap(SDL_CONTROLLER_BUTTON_START);
      return;
    }
    if (g_loop.gameState == kStateTitle) return Tap(SDL_CONTROLLER_BUTTON_B);
    if (g_loop.gameState != kStatePlay) return;
    // The lines of the homecoming are paged until the stick moves him.
    const Actor& hero = PlayerActor();
    if (startX_ < 0 && hero.x > 0) startX_ = hero.x;
    SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    if (startX_ >= 0 && hero.x >= startX_ + kWalkRight) {
      std::fprintf(stderr, "gamepad_drive: the hero walked from x %d to %d\n", startX_, static_cast<int>(hero.x));
      walked_ = true;
    }
    Tap(SDL_CONTROLLER_BUTTON_A);
  }

  SDL_Joystick* pad_ = nullptr;
  int polls_ = 0;
  int startX_ = -1;
  bool walked_ = false;
  bool menuOpened_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gamepad_drive DATA\n");
    return 2;
  }
  SetDataRoot(argv[1]);
  // The virtual X server may never give the window the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  auto driver = std::make_unique<Driver>(platform::MakeSdlBackend(true, 1));
  Driver* d = driver.get();
  platform::UseBackend(std::move(driver));
  ResetInput();
  LoadSettings();
  g_settings.activeDisplayMode = 1;
  const int status = RunGame();
  const bool walked = d->walked(), menu = d->menuOpened();
  platform::DropBackend();
  if (!walked || !menu) {
    std::fprintf(stderr, "gamepad_drive: walked %d, menu %d (status %d)\n", walked, menu, status);
    return 1;
  }
  std::fprintf(stderr, "gamepad_drive: the system menu opened\n");
  return 0;
}
