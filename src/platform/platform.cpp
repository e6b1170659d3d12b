/*
 * Stands between the game and a backend, keeping the messages, keys, timers, last frame and sound
 * device in one State reached through S(). PeekMessage and HasMessage poll the backend, whose
 * events come back through functions such as PostMessage and KeyEvent and wait in the queue;
 * DispatchMessage hands a message to the window procedure. Frames are copied first and then shown
 * by ShowFrame, which also counts them and writes the shots. A journal can record polls, clock
 * readings and answers, or supply them in a replay. UseBackend must come before CreateWindow,
 * which fails without a backend.
 */
#include "platform/platform.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>

#include "platform/png.h"
#include "platform/run_journal.h"

namespace platform {
namespace {

constexpr int kFrameBytes = 640 * 480;
// In milliseconds; SetTimer raises shorter periods to this.
constexpr uint32_t kShortestTimer = 10;

struct Timer {
  uint32_t period;
  uint32_t last;
};

std::array<uint8_t, 256> IdentityRoutes() {
  std::array<uint8_t, 256> routes;
  for (int key = 0; key < 256; ++key) routes[key] = static_cast<uint8_t>(key);
  return routes;
}

struct State {
  std::unique_ptr<Backend> backend;
  std::unique_ptr<Mixer> mixer;
  WindowProcedure windowProcedure = nullptr;
  std::deque<Message> queue;
  bool quitPosted = false;
  int quitCode = 0;
  bool active = true;
  uint8_t held[256] = {};
  // Set by a new press and cleared when AsyncKeyState reads it, so a short tap between two reads
  // is not lost.
  uint8_t pressedSince[256] = {};
  // The player's keys as the keyboard reports them, and the game key each feeds.
  uint8_t playerHeld[256] = {};
  std::array<uint8_t, 256> route = IdentityRoutes();
  std::map<int, Timer> timers;
  uint8_t lastFrame[kFrameBytes] = {};
  uint8_t lastPalette[768] = {};
  // The movie display's last frame, and whether it is what shows.
  uint8_t lastRgb[kFrameBytes * 3] = {};
  bool highColour = false;
  int framesShown = 0;
  // 0 means no limit.
  int quitAfterFrames = 0;
  std::vector<Shot> shots;
  bool windowCaptured = false;  // the backend kept the window of the frame shown last
  std::deque<DialogAnswer> answers;
  ToolsUi toolsUi = nullptr;
  bool scriptFailed = false;
  bool writeFailed = false;
  // --record / --replay. While the backend polls, what it reports is
  // journalled (recording) or dropped for the journal's own (replaying).
  RunJournal journal;
  bool backendPolling = false;
  std::vector<JournalEvent> polled;
  uint32_t replayClockOffset = 0;  // replayed clock minus the backend's
};

State& S() {
  // Built on first use, so it does not depend on the order in which static objects are set up.
  static State state;
  return state;
}

uint32_t RealTicks() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Timer messages are made only when the queue is empty, as Windows does.
void PostDueTimer() {
  State& s = S();
  if (s.timers.empty()) return;
  uint32_t now = Ticks();
  for (auto& [id, t] : s.timers) {
    // Unsigned subtraction stays right when the clock wraps: from 4294967290 to 10 is 16 ms.
    if (now - t.last >= t.period) {
      // Counting restarts from now, so a late timer gives one message and not one for each period
      // missed. Only one timer is posted per call, the lowest id that is due.
      t.last = now;
      s.queue.push_back({MessageKind::Timer, id});
      return;
    }
  }
}

// After the harness's last frame nothing more is shown: the game is on
// its way out, and the count stays the number asked for.
bool PastLastFrame() {
  const State& s = S();
  return s.quitAfterFrames > 0 && s.framesShown >= s.quitAfterFrames;
}

// Counts a frame, has the backend show it (and write what the input
// script wants of it), captures it when asked and posts the harness's quit.
void ShowFrame() {
  State& s = S();
  // Counted before anything else, so shots and the quit number frames from 1.
  ++s.framesShown;
  bool shotDue = false;
  for (const Shot& shot : s.shots) shotDue |= shot.frame == s.framesShown;
  // The backend has to be asked before the frame is shown, and only when a shot wants this frame.
  s.windowCaptured = shotDue && s.backend && s.backend->CaptureNextShow();
  if (s.backend) {
    if (s.highColour) s.backend->ShowRgb(s.lastRgb);
    else s.backend->Show(s.lastFrame, 640, s.lastPalette);
  }
  // Written after showing, so that a captured window is there to be taken.
  for (const Shot& shot : s.shots)
    if (shot.frame == s.framesShown && !WriteShownFrame(shot.file)) ReportWriteFailure(shot.file);
  // Equality posts the quit once, at the frame that reaches the limit.
  if (s.quitAfterFrames > 0 && s.framesShown == s.quitAfterFrames) PostQuit(0);
}

bool Replaying() {
  const RunJournal& j = S().journal;
  return j.mode == JournalMode::Replaying && !j.ended;
}

// Only tells the user; it does not change the journal's state.
void EndReplay(const std::string& why) {
  std::fprintf(stderr, "dalmuri: replay of %s stops at frame %d: %s; input is live from here\n",
               S().journal.file.c_str(), S().framesShown, why.c_str());
}

// A message from the backend's poll: kept for the journal when recording;
// true when it is to be dropped because a replay supplies the input. The
// player's own wish to end (closing the window, the harness's quit) always
// goes through.
bool Intercepted(const JournalEvent& e) {
  State& s = S();
  // Events from outside a poll, such as those posted by the game itself, are neither journalled
  // nor dropped.
  if (!s.backendPolling || s.journal.mode == JournalMode::Off) return false;
  if (s.journal.mode == JournalMode::Recording) {
    s.polled.push_back(e);
    return false;
  }
  const bool ending = e.tag == 'Q' || (e.tag == 'M' && e.a == static_cast<int>(MessageKind::Close));
  return Replaying() && !ending;
}

// Goes through the same functions the backend calls, so replayed input has the same effects on
// keys and queue as live input.
void Apply(const JournalEvent& e) {
  switch (e.tag) {
    case 'K': KeyEvent(e.a, e.b != 0); break;
    case 'M': PostMessage({static_cast<MessageKind>(e.a), e.b, e.c, e.d}); break;
    case 'Q': PostQuit(e.a); break;
    case 'A': SetActive(e.a != 0); break;
  }
}

void PollBackend() {
  State& s = S();
  if (!s.backend) return;
  s.polled.clear();
  s.backendPolling = true;
  s.backend->PollEvents();
  // Must be off before the replayed events are applied below, or Intercepted would drop those as
  // well.
  s.backendPolling = false;
  // Called for each poll while recording, even when nothing was reported.
  if (s.journal.mode == JournalMode::Recording) JournalPoll(s.journal, s.polled);
  if (!Replaying()) return;
  std::vector<JournalEvent> events;
  std::string why;
  if (!ReplayPoll(s.journal, events, why)) return EndReplay(why);
  for (const JournalEvent& e : events) Apply(e);
}

}  // namespace

bool StartRecording(const std::string& file, std::string& error) {
  return StartJournalRecording(S().journal, file, error);
}

bool StartReplay(const std::string& file, std::string& error) { return StartJournalReplay(S().journal, file, error); }

bool ReplayRunning() { return Replaying(); }

bool WriteShownFrame(const std::string& file) {
  const State& s = S();
  std::vector<uint8_t> rgb;
  int width = 0, height = 0;
  // The window as the backend captured it is preferred; otherwise the last frame is written in the
  // format that shows.
  if (s.windowCaptured && s.backend->CapturedWindow(rgb, width, height))
    return WriteRgbPng(file, width, height, rgb.data(), width * 3);
  return s.highColour ? WriteRgbPng(file, 640, 480, s.lastRgb, 640 * 3)
                      : WritePng(file, 640, 480, s.lastFrame, 640, s.lastPalette);
}

void SetFrameHarness(int quitAfterFrames, std::vector<Shot> shots) {
  S().quitAfterFrames = quitAfterFrames;
  S().shots = std::move(shots);
}

void UseBackend(std::unique_ptr<Backend> backend) { S().backend = std::move(backend); }

// Brings the state back for another run. The window procedure, the tools drawing and the key
// routes are kept.
void DropBackend() {
  State& s = S();
  FinishJournal(s.journal);
  s.replayClockOffset = 0;
  // The mixer was made by the backend, so it goes first.
  s.mixer.reset();
  s.backend.reset();
  s.windowCaptured = false;
  s.answers.clear();
  s.queue.clear();
  s.timers.clear();
  s.quitPosted = false;
  s.active = true;
  std::memset(s.held, 0, sizeof s.held);
  std::memset(s.pressedSince, 0, sizeof s.pressedSince);
  s.framesShown = 0;
  s.quitAfterFrames = 0;
  s.shots.clear();
  s.scriptFailed = false;
  s.writeFailed = false;
}

bool CreateWindow(const char* titleUtf8, bool fullScreen, bool gameMaking) {
  State& s = S();
  if (!s.backend || !s.backend->CreateWindow(titleUtf8, fullScreen, gameMaking)) return false;
  s.queue.push_back({MessageKind::Create});
  return true;
}

void DestroyWindow() {
  State& s = S();
  if (s.backend) s.backend->DestroyWindow();
  s.queue.push_back({MessageKind::Destroy});
}

bool PeekMessage(Message& out) {
  State& s = S();
  PollBackend();
  // Order matters here: waiting messages come first, then a due timer, then the quit. A pending
  // quit stops new timer messages, so timers cannot hold it back.
  if (s.queue.empty() && !s.quitPosted) PostDueTimer();
  if (!s.queue.empty()) {
    out = s.queue.front();
    s.queue.pop_front();
    return true;
  }
  if (s.quitPosted) {
    // The quit is handed out once per PostQuit, after the queue is empty.
    s.quitPosted = false;
    out = {MessageKind::Quit, s.quitCode};
    return true;
  }
  return false;
}

void SetWindowProcedure(WindowProcedure procedure) { S().windowProcedure = procedure; }

void DispatchMessage(const Message& m) {
  if (S().windowProcedure) S().windowProcedure(m);
}

bool HasMessage() {
  State& s = S();
  PollBackend();
  // A timer that is due does not count, as its message is only made in PeekMessage.
  return !s.queue.empty() || s.quitPosted;
}

void PostDialogAnswer(DialogAnswer answer) {
  // The answer is stored before its message is posted, so it is there when the message is handled.
  // Answers are taken in the order they came.
  S().answers.push_back(std::move(answer));
  PostMessage({MessageKind::DialogAnswer});
}

bool TakeDialogAnswer(DialogAnswer& out) {
  State& s = S();
  if (s.answers.empty()) return false;
  out = std::move(s.answers.front());
  s.answers.pop_front();
  return true;
}

void SetToolsUi(ToolsUi draw) { S().toolsUi = draw; }
ToolsUi InstalledToolsUi() { return S().toolsUi; }

bool ShowToolsFrame() {
  State& s = S();
  return s.backend && s.backend->ShowToolsFrame();
}

void CloseToolsWindow() {
  if (S().backend) S().backend->CloseToolsWindow();
}

void PostMessage(const Message& m) {
  if (Intercepted({'M', static_cast<int>(m.kind), m.param, m.x, m.y})) return;
  S().queue.push_back(m);
}

void PostQuit(int code) {
  if (Intercepted({'Q', code})) return;
  S().quitPosted = true;
  S().quitCode = code;
}

bool IsActive() { return S().active; }

void SetActive(bool active) {
  if (Intercepted({'A', active ? 1 : 0})) return;
  S().active = active;
}

void SetTimer(int id, uint32_t periodMs) {
  // Setting an id again replaces its period and starts its count anew. A period of 1 becomes 10.
  S().timers[id] = {periodMs < kShortestTimer ? kShortestTimer : periodMs, Ticks()};
}

void KillTimer(int id) { S().timers.erase(id); }

uint16_t AsyncKeyState(int vk) {
  State& s = S();
  if (vk < 0 || vk > 255) return 0;
  // The high bit tells that the key is down now, the low bit that it was pressed since the last
  // read. A key just pressed and still held gives 0x8001, then 0x8000; one already released gives
  // 1, then 0.
  uint16_t result = (s.held[vk] ? 0x8000 : 0) | (s.pressedSince[vk] ? 1 : 0);
  s.pressedSince[vk] = 0;
  return result;
}

void KeyEvent(int vk, bool down) {
  State& s = S();
  if (vk < 0 || vk > 255 || Intercepted({'K', vk, down ? 1 : 0})) return;
  if (down) {
    // A repeat of a held key queues another KeyDown but does not count as a new press. A release
    // without a press before it is ignored.
    if (!s.held[vk]) s.pressedSince[vk] = 1;
    s.held[vk] = 1;
    s.queue.push_back({MessageKind::KeyDown, vk});
  } else if (s.held[vk]) {
    s.held[vk] = 0;
    s.queue.push_back({MessageKind::KeyUp, vk});
  }
}

void PlayerKeyEvent(int key, bool down) {
  State& s = S();
  // Only changes pass, so the keyboard's own repeats end here.
  if (key < 0 || key > 255 || s.playerHeld[key] == down) return;
  s.playerHeld[key] = down;
  const int gameKey = s.route[key];
  // A route of 0 switches the key off; its state was still noted above.
  if (!gameKey) return;
  // Several keys may feed one game key, which is let go only with the last of them. If 37 and 205
  // both feed 37, releasing 205 while 37 is down sends nothing.
  if (!down)
    for (int other = 0; other < 256; ++other)
      if (s.playerHeld[other] && s.route[other] == gameKey) return;
  KeyEvent(gameKey, down);
}

void RouteKey(int key, int gameKey) {
  if (key >= 0 && key <= 255) S().route[key] = static_cast<uint8_t>(gameKey);
}

void ResetKeyRoutes() { S().route = IdentityRoutes(); }

void ReleaseAllKeys() {
  // Clears the state without queueing KeyUp messages, and presses not yet read stay for
  // AsyncKeyState.
  for (int vk = 0; vk < 256; ++vk) S().held[vk] = S().playerHeld[vk] = 0;
}

uint32_t Ticks() {
  State& s = S();
  const uint32_t now = s.backend ? s.backend->Ticks() : RealTicks();
  // Each call is journalled and a replay asks for a reading at each call, so adding or removing a
  // call to Ticks changes what the journal holds.
  if (s.journal.mode == JournalMode::Recording) JournalTicks(s.journal, now);
  if (Replaying()) {
    uint32_t recorded = 0;
    std::string why;
    if (ReplayTicks(s.journal, recorded, why))
      s.replayClockOffset = recorded - now;
    else
      EndReplay(why);
  }
  return now + s.replayClockOffset;
}

void Present(const uint8_t* pixels, int pitch, const uint8_t* rgb) {
  State& s = S();
  if (PastLastFrame()) return;
  // Row by row, because the caller's pitch may be wider than 640.
  for (int y = 0; y < 480; ++y) std::memcpy(s.lastFrame + y * 640, pixels + y * pitch, 640);
  std::memcpy(s.lastPalette, rgb, 768);
  s.highColour = false;
  ShowFrame();
}

void PresentHighColour(const uint8_t* pixels, int pitch) {
  State& s = S();
  if (PastLastFrame()) return;
  for (int y = 0; y < 480; ++y) {
    uint8_t* out = s.lastRgb + y * 640 * 3;
    for (int x = 0; x < 640; ++x) {
      uint16_t p;
      // Copied by bytes, so the caller's rows need not be aligned for 16-bit reads.
      std::memcpy(&p, pixels + y * pitch + x * 2, 2);
      // Each part widened to 8 bits with its top bits repeated below.
      const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
      // Repeating the top bits reaches the full range: 31 gives 248 | 7 = 255, and 16 gives 128 |
      // 4 = 132, while 0 stays 0.
      out[x * 3] = static_cast<uint8_t>(r << 3 | r >> 2);
      out[x * 3 + 1] = static_cast<uint8_t>(g << 2 | g >> 4);
      out[x * 3 + 2] = static_cast<uint8_t>(b << 3 | b >> 2);
    }
  }
  s.highColour = true;
  ShowFrame();
}

// Shows the last 8-bit frame again in new colours. It counts as a frame of its own, for shots and
// for the limit too.
void ShowPalette(const uint8_t* rgb) {
  State& s = S();
  if (PastLastFrame()) return;
  std::memcpy(s.lastPalette, rgb, 768);
  s.highColour = false;  // what shows is the last 8-bit frame
  ShowFrame();
}

void SetFullScreen(bool on) {
  if (S().backend) S().backend->SetFullScreen(on);
}

void ShowCursor(bool on) {
  if (S().backend) S().backend->ShowCursor(on);
}

int DesktopColourBits() { return S().backend ? S().backend->DesktopColourBits() : 32; }

bool MessageBox(const char* titleUtf8, const char* textUtf8, Buttons buttons, Icon icon) {
  State& s = S();
  bool answer = false;
  std::string why;
  if (Replaying()) {
    if (ReplayAnswer(s.journal, answer, why)) {
      // In a replay the box is only printed, so the run does not wait for the player; the
      // journal's answer counts, not the printed box's.
      PrintMessageBox(titleUtf8, textUtf8, buttons);
      return answer;
    }
    // Without a usable answer the code goes on to ask for a live one below.
    EndReplay(why);
  }
  answer = s.backend ? s.backend->MessageBox(titleUtf8, textUtf8, buttons, icon)
                     : PrintMessageBox(titleUtf8, textUtf8, buttons);
  if (s.journal.mode == JournalMode::Recording) JournalAnswer(s.journal, answer);
  return answer;
}

bool PrintMessageBox(const char* titleUtf8, const char* textUtf8, Buttons buttons) {
  std::fprintf(stderr, "[%s] %s\n", titleUtf8, textUtf8);
  // Nobody can answer here, so a plain notice counts as accepted and anything with a choice as
  // refused.
  return buttons == Buttons::Ok;
}

int FramesShown() { return S().framesShown; }

bool OpenMixer(int channels) {
  State& s = S();
  // A mixer that is already open is kept as it is, and `channels` then has no effect.
  if (!s.mixer && s.backend) s.mixer = s.backend->OpenMixer(channels);
  return s.mixer != nullptr;
}

void CloseMixer() { S().mixer.reset(); }

bool MixerOpen() { return S().mixer != nullptr; }

int LoadWave(const std::vector<uint8_t>& file, std::string& error) {
  if (S().mixer) return S().mixer->LoadWave(file, error);
  // Loading is the one mixer call here that reports a missing device; the others below do nothing
  // without one.
  error = "no sound device";
  return -1;
}

void FreeWave(int wave) {
  if (S().mixer) S().mixer->FreeWave(wave);
}

void PlayWave(int channel, int wave, bool loop, float left, float right) {
  if (S().mixer) S().mixer->Play(channel, wave, loop, left, right);
}

void StopChannel(int channel) {
  if (S().mixer) S().mixer->Stop(channel);
}

void SetChannelGain(int channel, float gain) {
  if (S().mixer) S().mixer->SetGain(channel, gain);
}

void QueueStream(const int16_t* samples, size_t frames) {
  if (S().mixer) S().mixer->QueueStream(samples, frames);
}

void StopStream() {
  if (S().mixer) S().mixer->StopStream();
}

void ReportScriptFailure(const std::string& why) {
  std::fprintf(stderr, "dalmuri: %s\n", why.c_str());
  S().scriptFailed = true;
  // This quit gets through even during a replay, since Intercepted lets quits pass.
  PostQuit(kScriptFailedStatus);
}

bool ScriptFailed() { return S().scriptFailed; }

void ReportWriteFailure(const std::string& file) {
  std::fprintf(stderr, "dalmuri: cannot write %s\n", file.c_str());
  // The game runs on after a failed write; the flag keeps the failure until DropBackend clears it.
  S().writeFailed = true;
}

bool ShotsFailed() { return S().writeFailed; }

}  // namespace platform
