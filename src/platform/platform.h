#pragma once
// The one door to the operating system: window, message queue, key state,
// clock, presentation and message boxes. Two backends serve it: SDL (a real
// window) and headless (virtual clock, scripted input, frames to PNG).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/input_script.h"

namespace platform {

enum class MessageKind {
  Quit,        // WM_QUIT; param = exit code
  Create,      // WM_CREATE, sent once when the window exists
  Close,       // WM_CLOSE: the user asked to close the window
  Destroy,     // WM_DESTROY
  Paint,       // WM_PAINT
  KeyDown,     // param = virtual-key code
  KeyUp,
  MouseMove,   // x, y in client coordinates
  LButtonDown,
  LButtonUp,
  RButtonDown,
  RButtonUp,
  Timer,       // param = timer id
  Command,     // WM_COMMAND from the game-making menu; param = command number
  DialogAnswer,  // a tools dialog was answered: TakeDialogAnswer has it
};

struct Message {
  MessageKind kind;
  int param = 0;
  int x = 0;
  int y = 0;
};

enum class Buttons { Ok, YesNo };
enum class Icon { Information, Warning, Error };

struct Shot {
  int frame;
  std::string file;
};

// What a backend must do; the shared queue, key state and timers live in
// platform.cpp.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool CreateWindow(const char* titleUtf8, bool fullScreen, bool gameMaking) = 0;
  virtual void DestroyWindow() = 0;
  virtual void PollEvents() = 0;  // feeds the queue through the Post* functions
  virtual uint32_t Ticks() = 0;
  // Shows an 8-bit frame through a 256-entry RGB palette (768 bytes).
  virtual void Show(const uint8_t* pixels, int pitch, const uint8_t* rgb) = 0;
  // Shows a frame of 24-bit RGB, 640 x 480 with rows of 1920 bytes (the
  // 16-bit movie display); a backend without it shows no movies.
  virtual void ShowRgb(const uint8_t* /*rgb*/) {}
  virtual void SetFullScreen(bool on) = 0;
  virtual void ShowCursor(bool on) = 0;
  virtual int DesktopColourBits() = 0;
  // Returns true for OK / Yes.
  virtual bool MessageBox(const char* titleUtf8, const char* textUtf8, Buttons, Icon) = 0;
  // One frame of a window that shows the tools' UI alone (made on first
  // use), with the events since the last; false for a backend without a UI.
  virtual bool ShowToolsFrame() {
    PollEvents();
    return false;
  }
  virtual void CloseToolsWindow() {}
  // The next Show also keeps what the window shows (menu bar and dialogs
  // over the game picture) for CapturedWindow; false when this backend has
  // no more to show than the frame.
  virtual bool CaptureNextShow() { return false; }
  // RGB rows of `width` * 3 bytes.
  virtual bool CapturedWindow(std::vector<uint8_t>& /*rgb*/, int& /*width*/, int& /*height*/) { return false; }
  // The sound device, or null when there is none.
  virtual std::unique_ptr<Mixer> OpenMixer(int /*channels*/) { return nullptr; }
};

// The headless backend plays an input script (empty: no input).
// With `quitWhenDone` it posts the quit once the script has nothing left to
// play (at once for an empty script), so a run without --frames still ends.
std::unique_ptr<Backend> MakeHeadlessBackend(InputScript input, bool quitWhenDone = false);
// `scale`: the window's size in 640x480 steps; 0 takes the largest the desktop holds.
std::unique_ptr<Backend> MakeSdlBackend(bool windowed, int scale = 0);

// Installs the backend; without one, boxes go to stderr and the clock is real.
void UseBackend(std::unique_ptr<Backend> backend);
void DropBackend();

bool CreateWindow(const char* titleUtf8, bool fullScreen, bool gameMaking);
void DestroyWindow();

// The message queue (PeekMessage with remove).
bool PeekMessage(Message& out);
// The window's own handler of messages, registered with the window class;
// DispatchMessage hands a message to it.
using WindowProcedure = void (*)(const Message&);
void SetWindowProcedure(WindowProcedure procedure);
void DispatchMessage(const Message& m);
bool HasMessage();
void PostMessage(const Message& m);
void PostQuit(int code);
bool IsActive();
void SetActive(bool active);

// Window timers: a period of 0 means the shortest the system allows (10 ms).
void SetTimer(int id, uint32_t periodMs);
void KillTimer(int id);

// GetAsyncKeyState: bit 15 when down now, bit 0 when pressed since the
// previous query of that key (the query clears it).
uint16_t AsyncKeyState(int vk);
void KeyEvent(int vk, bool down);  // a change of a key the game reads
void ReleaseAllKeys();

// The player's key map: backends report the keys pressed on the keyboard
// here, and each reaches the game as the key it is routed to (at first
// itself). A game key stays down while any key routed to it is down.
void PlayerKeyEvent(int key, bool down);
// Routes `key` to `gameKey`; 0 silences it.
void RouteKey(int key, int gameKey);
void ResetKeyRoutes();

uint32_t Ticks();  // timeGetTime: milliseconds, wrapping

// Presentation. `Present` shows a new frame; `ShowPalette` changes the colours
// of what is on screen at once, as a hardware palette does in full screen.
void Present(const uint8_t* pixels, int pitch, const uint8_t* rgb);
void ShowPalette(const uint8_t* rgb);
// Shows a frame of the 16-bit movie display: RGB565 pixels, rows `pitch`
// bytes apart.
void PresentHighColour(const uint8_t* pixels, int pitch);
void SetFullScreen(bool on);
void ShowCursor(bool on);
int DesktopColourBits();
bool MessageBox(const char* titleUtf8, const char* textUtf8, Buttons, Icon);
// A box with nobody to read it: printed to stderr as "[Title] text". OK is
// answered, and a question No (nobody is there to mend a file and try again).
bool PrintMessageBox(const char* titleUtf8, const char* textUtf8, Buttons);

// Starts a text editor on a file (a real path) and leaves it running: the
// desktop's program for the file, or with `ownEditor` the program named by
// $VISUAL when it is set. False when the program could not be started.
bool OpenInTextEditor(const std::string& file, bool ownEditor);

// Writes a host file so that it is always whole, whatever happens midway:
// the bytes go to "<path>.tmp" beside it, are flushed to the disk and the
// temporary file is renamed over `path`. On failure the temporary file is
// gone, `path` is as it was and `error` says what failed.
bool ReplaceFileWhole(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

// Frames shown so far (presents and immediate palette changes).
int FramesShown();
// Writes the frame on screen as a PNG file, as --shot would have written it.
bool WriteShownFrame(const std::string& file);
// Test harness: a quit message once `quitAfterFrames` frames have been shown
// (0: never), and shown frame N written to a PNG file.
void SetFrameHarness(int quitAfterFrames, std::vector<Shot> shots);

// --record and --replay: everything the game learns from outside the
// process (input, clock, message box answers) is written to `file`, or read
// from it in place of the backend's, so that the run repeats exactly. When
// a replay runs out or stops matching, a message says so at that frame and
// input is live again. False with `error` when the file will not do.
bool StartRecording(const std::string& file, std::string& error);
bool StartReplay(const std::string& file, std::string& error);
// True while a replay supplies the input.
bool ReplayRunning();

// What the input script's waits read from the game; set once at start-up.
void SetGameProbe(GameProbe probe);
// An input script that failed (a wait past its timeout) prints its reason
// to stderr and posts a quit, so the game shuts down as usual; the program
// then exits with kScriptFailedStatus.
constexpr int kScriptFailedStatus = 3;
void ReportScriptFailure(const std::string& why);
bool ScriptFailed();
// A picture or state file of the harness that could not be written: said on
// stderr at once, and the run's exit status is then not 0.
void ReportWriteFailure(const std::string& file);
bool ShotsFailed();


// The game-making tools' UI: dialog answers queued for the game, and the
// drawing of the menu bar and dialogs, which the program installs (the
// platform knows neither). A backend with a window draws it over the game
// picture in game-making mode with a window.
void PostDialogAnswer(DialogAnswer answer);
bool TakeDialogAnswer(DialogAnswer& out);
using ToolsUi = void (*)();
void SetToolsUi(ToolsUi draw);
ToolsUi InstalledToolsUi();
// A window of the tools' UI alone, for the settings dialog that comes before
// the game's window: one frame of it; false when the backend has no UI.
bool ShowToolsFrame();
void CloseToolsWindow();

// Virtual-key names of the input scripts: "LEFT", "A", "NUMPAD5", ...; -1 if unknown.
int VirtualKeyFromName(const std::string& name);
// The name VirtualKeyFromName reads back as `vk`; "" for a key without one.
std::string VirtualKeyName(int vk);

}  // namespace platform
