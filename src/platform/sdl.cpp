// The SDL2 backend: one window, full screen on the desktop with a 640x480
// logical size (integer scaled, letterboxed) or a window at an integer scale.
// Frames arrive as 8-bit pixels and a palette and go to a streaming texture.
// In game-making mode with a window, the tools' menu bar sits above the
// picture (the window is that much taller) and their dialogs float over it.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl_imgui.h"
#include "platform/sdl_gamepad.h"
#include "platform/sdl_mixer.h"

namespace platform {
namespace {

// Turns a key's physical position into a Windows virtual-key code, whatever the keyboard layout,
// or -1 for a key without a mapping. The range tests rely on SDL numbering these keys in sequence:
// F3 is two past F1 and gives 114.
int VirtualKey(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + (sc - SDL_SCANCODE_F1);
  // The keypad always sends its number codes, whatever Num Lock says.
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    // SDL places 0 after 9, on the main row and the keypad alike, so neither fits the ranges
    // above.
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return 13;
    case SDL_SCANCODE_ESCAPE: return 27;
    case SDL_SCANCODE_BACKSPACE: return 8;
    case SDL_SCANCODE_TAB: return 9;
    case SDL_SCANCODE_SPACE: return 32;
    case SDL_SCANCODE_PAGEUP: return 33;
    case SDL_SCANCODE_PAGEDOWN: return 34;
    case SDL_SCANCODE_END: return 35;
    case SDL_SCANCODE_HOME: return 36;
    case SDL_SCANCODE_LEFT: return 37;
    case SDL_SCANCODE_UP: return 38;
    case SDL_SCANCODE_RIGHT: return 39;
    case SDL_SCANCODE_DOWN: return 40;
    case SDL_SCANCODE_INSERT: return 45;
    case SDL_SCANCODE_DELETE: return 46;
    case SDL_SCANCODE_KP_MULTIPLY: return 106;
    case SDL_SCANCODE_KP_PLUS: return 107;
    case SDL_SCANCODE_KP_MINUS: return 109;
    case SDL_SCANCODE_KP_PERIOD: return 110;
    case SDL_SCANCODE_KP_DIVIDE: return 111;
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return 16;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return 17;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return 18;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
    default: return -1;
  }
}

// Owns the SDL window, renderer and texture. SDL itself starts on first need, through Init, and
// outlives the window, so a tools window can be closed and the game's window opened after it. Show
// and ShowRgb fill the texture and Flip puts it on screen; input goes the other way, from
// PollEvents through Translate to the shared queue. Whether ui_ is running decides who places the
// picture: PictureRect, or SDL's logical size.
class Sdl final : public Backend {
 public:
  Sdl(bool windowed, int scale) : windowed_(windowed), scale_(scale) {}
  ~Sdl() override {
    // Window, renderer and gamepads have to go before SDL_Quit shuts down the library under them.
    DestroyWindow();
    CloseGamepads();
    if (initialised_) SDL_Quit();
  }

  bool CreateWindow(const char* title, bool fullScreen, bool gameMaking) override {
    if (!Init()) return false;
    // Replaces the constructor's value, so that Alt+Enter toggles from the mode really in use.
    windowed_ = !fullScreen;
    int scale = scale_ > 0 ? scale_ : 1;
    SDL_DisplayMode desk;
    // Keeps 80 pixels of the desktop's height free: 1920x1080 gives min(3, 1000 / 480) = 2, a
    // 1280x960 picture. A desktop too small for one step still gets scale 1.
    if (scale_ == 0 && SDL_GetDesktopDisplayMode(0, &desk) == 0)
      scale = std::max(1, std::min(desk.w / 640, (desk.h - 80) / 480));
    int pos = gameMaking ? 0 : SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!OpenWindow(title, pos, 640 * scale, 480 * scale, flags)) return false;
    if (gameMaking && !fullScreen && InstalledToolsUi()) {
      // The UI has to be started before its menu bar is measured, and the window then grows by
      // that height so the picture keeps its full scale.
      ui_.Start(window_, renderer_);
      menuBar_ = ui_.MenuBarHeight();
      SDL_SetWindowSize(window_, 640 * scale, 480 * scale + menuBar_);
    } else {
      // SDL now scales and letterboxes the drawing, and reports mouse positions in 640x480
      // coordinates too.
      SDL_RenderSetLogicalSize(renderer_, 640, 480);
      FitPicture();
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 480);
    // What was made so far stays in the members, and DestroyWindow frees it.
    if (!texture_) return Fail("SDL_CreateTexture");
    return true;
  }

  // Works at any stage, also after a half-failed creation or a second time, as the pointers are
  // tested and then cleared. The UI goes first because it was started on this window and renderer,
  // and the texture goes before the renderer that made it.
  void DestroyWindow() override {
    ui_.Stop();
    menuBar_ = 0;
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

  void PollEvents() override {
    if (!initialised_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
  }

  uint32_t Ticks() override { return SDL_GetTicks(); }

  void Show(const uint8_t* pixels, int pitch, const uint8_t* rgb) override {
    if (!texture_) return;
    uint32_t colour[256];
    // Packs the palette into ARGB once, so each pixel costs one lookup: red 255, green 128, blue 0
    // becomes 0xFFFF8000.
    for (int i = 0; i < 256; ++i)
      colour[i] = 0xFF000000u | (rgb[i * 3] << 16) | (rgb[i * 3 + 1] << 8) | rgb[i * 3 + 2];
    void* out = nullptr;
    int outPitch = 0;
    // A locked streaming texture need not hold the previous frame, so the loops below write all
    // 640x480 pixels. Its rows may be longer than 2560 bytes, hence the stepping by outPitch.
    if (SDL_LockTexture(texture_, nullptr, &out, &outPitch) != 0) return;
    for (int y = 0; y < 480; ++y) {
      const uint8_t* src = pixels + y * pitch;
      uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + y * outPitch);
      for (int x = 0; x < 640; ++x) dst[x] = colour[src[x]];
    }
    SDL_UnlockTexture(texture_);
    Flip();
  }

  void ShowRgb(const uint8_t* rgb) override {
    if (!texture_) return;
    void* out = nullptr;
    int outPitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &out, &outPitch) != 0) return;
    for (int y = 0; y < 480; ++y) {
      const uint8_t* src = rgb + y * 640 * 3;
      uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + y * outPitch);
      for (int x = 0; x < 640; ++x) dst[x] = 0xFF000000u | (src[x * 3] << 16) | (src[x * 3 + 1] << 8) | src[x * 3 + 2];
    }
    SDL_UnlockTexture(texture_);
    Flip();
  }

  void SetFullScreen(bool on) override {
    windowed_ = !on;
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  void ShowCursor(bool on) override {
    if (initialised_) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
  }

  int DesktopColourBits() override {
    SDL_DisplayMode mode;
    // Without a display to ask, 32 bits is the answer.
    if (!Init() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return 32;
    return SDL_BITSPERPIXEL(mode.format);
  }

  bool MessageBox(const char* title, const char* text, Buttons buttons, Icon icon) override {
    std::fprintf(stderr, "[%s] %s\n", title, text);
    // The ids carry the answer: 1 for OK and Yes, 0 for No. Enter picks the first button, and
    // Escape picks No.
    SDL_MessageBoxButtonData ok[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"}};
    SDL_MessageBoxButtonData yesNo[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
                                        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"}};
    SDL_MessageBoxData box = {};
    box.flags = icon == Icon::Error     ? SDL_MESSAGEBOX_ERROR
                : icon == Icon::Warning ? SDL_MESSAGEBOX_WARNING
                                        : SDL_MESSAGEBOX_INFORMATION;
    box.window = window_;
    box.title = title;
    box.message = text;
    box.numbuttons = buttons == Buttons::Ok ? 1 : 2;
    box.buttons = buttons == Buttons::Ok ? ok : yesNo;
    int pressed = 1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return true;  // no display: the first answer
    // Any result other than id 1 counts as No.
    return pressed == 1;
  }

  std::unique_ptr<Mixer> OpenMixer(int channels) override { return MakeSdlMixer(channels); }

  bool ShowToolsFrame() override {
    // The first call opens the window and later calls reuse it. No texture is made, so Show and
    // ShowRgb do nothing while this window stands.
    if (!window_) {
      if (!Init() || !OpenWindow("달무리", SDL_WINDOWPOS_CENTERED, 560, 620, SDL_WINDOW_RESIZABLE)) return false;
      ui_.Start(window_, renderer_);
    }
    PollEvents();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ui_.Draw(InstalledToolsUi());
    SDL_RenderPresent(renderer_);
    // Keeps the loop under about 67 frames a second, even with a renderer that does not wait for
    // the display.
    SDL_Delay(15);
    return true;
  }

  // Needed before CreateWindow, which would otherwise overwrite the pointers to the tools window.
  // SDL stays initialised.
  void CloseToolsWindow() override { DestroyWindow(); }

  bool CaptureNextShow() override {
    // Without the UI the window shows nothing beyond the frame, so no capture is requested.
    capture_ = ui_.Running();
    return capture_;
  }

  bool CapturedWindow(std::vector<uint8_t>& rgb, int& width, int& height) override {
    // Empty before the first capture and after a failed one; otherwise the last capture stays
    // available until the next.
    if (captured_.empty()) return false;
    rgb = captured_;
    width = capturedWidth_;
    height = capturedHeight_;
    return true;
  }

 private:
  bool OpenWindow(const char* title, int pos, int width, int height, Uint32 flags) {
    window_ = SDL_CreateWindow(title, pos, pos, width, height, flags);
    if (!window_) return Fail("SDL_CreateWindow");
    // Prefers a renderer that waits for the display's refresh and falls back to drawing in
    // software.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return Fail("SDL_CreateRenderer");
    return true;
  }

  // With the menu bar: the picture below it, at a whole multiple of its
  // size when it fits, else shrunk; centred in what is left.
  SDL_Rect PictureRect() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Never below 1, even in a window no taller than the menu bar.
    h = std::max(1, h - menuBar_);
    // With a 20 pixel bar, a 1400x1000 output leaves 1400x980 and gives 2: a 1280x960 picture at x
    // 60, y 30.
    const int whole = std::min(w / 640, h / 480);
    SDL_Rect r;
    if (whole >= 1) {
      r.w = 640 * whole;
      r.h = 480 * whole;
    } else {
      // The tighter side decides: 600x400 gives a width of min(600, 533) and a height of 399.
      r.w = std::min(w, h * 4 / 3);
      r.h = r.w * 3 / 4;
    }
    r.x = (w - r.w) / 2;
    r.y = menuBar_ + (h - r.h) / 2;
    return r;
  }

  // A window point as a point of the 640x480 picture.
  void ToPicture(int& x, int& y) const {
    if (!ui_.Running()) return;  // the logical size has done it
    const SDL_Rect r = PictureRect();
    // With the picture at x 60 and 1280 wide, window x 700 becomes 640 * 640 / 1280 = 320. Points
    // on the border or the menu bar are pulled to the nearest picture edge.
    x = std::clamp((x - r.x) * 640 / std::max(1, r.w), 0, 639);
    y = std::clamp((y - r.y) * 480 / std::max(1, r.h), 0, 479);
  }

  void ReadBackWindow() {
    SDL_GetRendererOutputSize(renderer_, &capturedWidth_, &capturedHeight_);
    captured_.resize(static_cast<size_t>(capturedWidth_) * capturedHeight_ * 3);
    // Has to run before SDL_RenderPresent, after which the contents of the back buffer are no
    // longer defined. A failed read leaves no picture instead of a wrong one.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, captured_.data(), capturedWidth_ * 3) != 0)
      captured_.clear();
  }

  bool Init() {
    if (initialised_) return true;
    // On failure initialised_ stays false, so the next call tries again.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0) return Fail("SDL_Init");
    initialised_ = true;
    return true;
  }

  void Flip() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The clear also paints the bars around the picture black.
    SDL_RenderClear(renderer_);
    if (ui_.Running()) {
      const SDL_Rect picture = PictureRect();
      SDL_RenderCopy(renderer_, texture_, nullptr, &picture);
      // Drawn after the picture, so that the dialogs lie over it.
      ui_.Draw(InstalledToolsUi());
    } else {
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
    if (capture_) ReadBackWindow();
    // One request captures one frame.
    capture_ = false;
    SDL_RenderPresent(renderer_);
  }

  // The 4:3 picture at a whole multiple of its size when the window holds
  // 640x480, else shrunk to fit; letterboxed either way.
  void FitPicture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Integer scaling does not go below 1, so a 600x400 window needs it off to show the whole
    // picture.
    SDL_RenderSetIntegerScale(renderer_, w >= 640 && h >= 480 ? SDL_TRUE : SDL_FALSE);
  }

  bool Fail(const char* what) {
    std::fprintf(stderr, "dalmuri: %s failed: %s\n", what, SDL_GetError());
    return false;
  }

  void Translate(const SDL_Event& e) {
    // The tools' UI has first claim on an event, then the gamepad code; what either takes does not
    // reach the game as a key or mouse message.
    if (ui_.Consume(e)) return;
    if (TranslateGamepadEvent(e)) return;
    switch (e.type) {
      case SDL_QUIT:
        PostMessage({MessageKind::Close});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        if (down && e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
          // Ignoring repeats keeps a held Alt+Enter from flipping back and forth. The Enter press
          // is kept from the game either way.
          if (!e.key.repeat) SetFullScreen(windowed_);
          break;
        }
        // The key state already holds a key that stays down, so auto-repeat adds nothing.
        if (e.key.repeat) break;
        PlayerKeyEvent(VirtualKey(e.key.keysym.scancode), down);
        break;
      }
      case SDL_MOUSEMOTION: {
        int x = e.motion.x, y = e.motion.y;
        ToPicture(x, y);
        PostMessage({MessageKind::MouseMove, 0, x, y});
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        int x = e.button.x, y = e.button.y;
        ToPicture(x, y);
        if (e.button.button == SDL_BUTTON_LEFT)
          PostMessage({down ? MessageKind::LButtonDown : MessageKind::LButtonUp, 0, x, y});
        else if (e.button.button == SDL_BUTTON_RIGHT)
          PostMessage({down ? MessageKind::RButtonDown : MessageKind::RButtonUp, 0, x, y});
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetActive(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetActive(true);
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) PostMessage({MessageKind::Paint});
        // With the UI running, PictureRect measures the window anew for each frame and needs no
        // notice of the change.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer_ && !ui_.Running()) FitPicture();
        break;
      default:
        break;
    }
  }

  bool windowed_;
  // The requested scale; 0 lets CreateWindow choose by the desktop.
  int scale_;
  bool initialised_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  ImGuiLayer ui_;
  int menuBar_ = 0;  // window pixels above the picture
  // Set by CaptureNextShow and cleared by the next Flip.
  bool capture_ = false;
  // Rows of 24-bit RGB without padding, empty when there is no capture.
  std::vector<uint8_t> captured_;
  int capturedWidth_ = 0;
  int capturedHeight_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(bool windowed, int scale) { return std::make_unique<Sdl>(windowed, scale); }

}  // namespace platform
