/*
 * Turns SDL controller events into presses and releases of the player's pad keys.
 * TranslateGamepadEvent is the way in: buttons go through PadKey, stick and trigger motion through
 * Axis, and both end in PlayerKeyEvent. Device events keep g_pads, the list of open controllers,
 * in step with what is plugged in. Keys carry no controller number, so several controllers act as
 * one set of keys. CloseGamepads closes whatever is still in the list.
 */
#include "platform/sdl_gamepad.h"

#include <cstdio>
#include <vector>

#include "platform/platform.h"
#include "platform/vk.h"

namespace platform {

namespace {

// A stick or trigger counts as pressed past kPress and released below
// kRelease, so that a thumb resting near the edge does not chatter.
constexpr int kPress = 16000;
// Between the two limits Axis sends nothing, so the key keeps its state: a stick at 17000 presses,
// easing back to 14000 changes nothing, and 11999 releases.
constexpr int kRelease = 12000;

struct Pad {
  // Owned by g_pads: each entry holds one open handle, closed when the entry goes.
  SDL_GameController* controller;
  // The instance id, which stays the same while the controller is connected. A device index can
  // shift when another controller comes or goes.
  SDL_JoystickID id;
};
std::vector<Pad> g_pads;

int PadKey(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return vk::kPadA;
    case SDL_CONTROLLER_BUTTON_B: return vk::kPadB;
    case SDL_CONTROLLER_BUTTON_X: return vk::kPadX;
    case SDL_CONTROLLER_BUTTON_Y: return vk::kPadY;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return vk::kPadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return vk::kPadRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return vk::kPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return vk::kPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return vk::kPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return vk::kPadRight;
    case SDL_CONTROLLER_BUTTON_START: return vk::kPadStart;
    case SDL_CONTROLLER_BUTTON_BACK: return vk::kPadBack;
    // 0 stands for no key; the caller then sends nothing but still reports the event as handled.
    default: return 0;
  }
}

// An axis drives one key at each end (a trigger only its one).
void Axis(int negativeKey, int positiveKey, int value) {
  const auto drive = [](int key, int amount) {
    if (!key) return;
    if (amount > kPress) PlayerKeyEvent(key, true);
    else if (amount < kRelease) PlayerKeyEvent(key, false);
  };
  // Negating the value lets one test serve both ends. At -20000 the negative key sees 20000 and is
  // pressed, while the positive key sees -20000 and is released. The value is an int here, so
  // negating -32768 does not overflow.
  drive(negativeKey, -value);
  drive(positiveKey, value);
}

void Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    std::fprintf(stderr, "dalmuri: a game controller could not be opened: %s\n", SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  for (const Pad& pad : g_pads)
    if (pad.id == id) {
      // SDL counts opens of the same controller, so this close only undoes the second open and the
      // handle in g_pads stays usable.
      SDL_GameControllerClose(controller);  // announced twice
      return;
    }
  g_pads.push_back({controller, id});
}

// A controller that goes lets go of everything it held.
void ReleasePadKeys() {
  // Relies on the pad codes of vk.h lying between kPadA (195) and kStickLeft (214); a new pad code
  // outside that range would stay held after an unplug.
  for (int key = vk::kPadA; key <= vk::kStickLeft; ++key) PlayerKeyEvent(key, false);
}

}  // namespace

bool TranslateGamepadEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, but for a removed one it is an instance id,
      // hence the search through g_pads below.
      Open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      for (auto pad = g_pads.begin(); pad != g_pads.end(); ++pad)
        if (pad->id == e.cdevice.which) {
          SDL_GameControllerClose(pad->controller);
          g_pads.erase(pad);
          ReleasePadKeys();
          // The erase invalidates the iterator, so the loop must end here.
          break;
        }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const int key = PadKey(e.cbutton.button)) PlayerKeyEvent(key, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: Axis(vk::kStickLeft, vk::kStickRight, e.caxis.value); break;
        case SDL_CONTROLLER_AXIS_LEFTY: Axis(vk::kStickUp, vk::kStickDown, e.caxis.value); break;
        // A trigger rests at 0 and only goes up, so its negative end gets key 0, which Axis skips.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: Axis(0, vk::kPadLeftTrigger, e.caxis.value); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: Axis(0, vk::kPadRightTrigger, e.caxis.value); break;
        default: break;
      }
      return true;
    default:
      return false;
  }
}

void CloseGamepads() {
  for (const Pad& pad : g_pads) SDL_GameControllerClose(pad.controller);
  g_pads.clear();
}

}  // namespace platform
