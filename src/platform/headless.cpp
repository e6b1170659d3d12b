// The headless backend: no window and no sound device. Its clock advances
// one millisecond on every read, so waits end quickly and runs repeat exactly.

#include "platform/platform.h"
#include "platform/png.h"

namespace platform {
namespace {

constexpr int kLeftButton = 1;  // the virtual-key codes of the mouse buttons
constexpr int kRightButton = 2;

GameProbe& Probe() {
  static GameProbe probe;
  return probe;
}

class Headless final : public Backend {
 public:
  Headless(InputScript input, bool quitWhenDone) : input_(std::move(input)), quitWhenDone_(quitWhenDone) {}

  bool CreateWindow(const char*, bool, bool) override { return true; }
  void DestroyWindow() override {}

  // The script's lines of frame F happen at the first poll once F frames
  // have been shown; its waits are asked at every poll.
  void PollEvents() override {
    due_.clear();
    input_.Poll(FramesShown(), Probe(), due_);
    for (const InputScript::Action& a : due_) Act(a);
    // Used up: the game still shows one frame after the last line, so that
    // a last key is acted on, then it is sent its quit.
    if (quitWhenDone_ && input_.Finished() && !ReplayRunning()) {
      if (doneAt_ < 0) doneAt_ = FramesShown();
      if (FramesShown() > doneAt_) {
        quitWhenDone_ = false;
        PostQuit(0);
      }
    }
    if (!input_.Failure().empty() && !failed_) {
      failed_ = true;
      ReportScriptFailure(input_.Failure());
    }
  }

  uint32_t Ticks() override { return clock_++; }

  // Called once for every shown frame, once it is counted.
  void Show(const uint8_t* pixels, int pitch, const uint8_t* rgb) override {
    for (const std::string& file : input_.ShotsOf(FramesShown()))
      if (!WritePng(file, 640, 480, pixels, pitch, rgb)) ReportWriteFailure(file);
    WriteDumps();
  }

  // A movie frame, in its own colours.
  void ShowRgb(const uint8_t* rgb) override {
    for (const std::string& file : input_.ShotsOf(FramesShown()))
      if (!WriteRgbPng(file, 640, 480, rgb, 640 * 3)) ReportWriteFailure(file);
    WriteDumps();
  }

  void SetFullScreen(bool) override {}
  void ShowCursor(bool) override {}
  int DesktopColourBits() override { return 32; }

  bool MessageBox(const char* title, const char* text, Buttons buttons, Icon) override {
    return PrintMessageBox(title, text, buttons);
  }

 private:
  // A mouse button is a key the game may poll and a message the window
  // procedure tracks, at the last position the mouse moved to.
  void Act(const InputScript::Action& a) {
    using A = InputScript::Action;
    using K = MessageKind;
    switch (a.kind) {
      case A::Key:
        PlayerKeyEvent(a.vk, a.down);
        if (a.vk == kLeftButton) PostMessage({a.down ? K::LButtonDown : K::LButtonUp, 0, mouseX_, mouseY_});
        if (a.vk == kRightButton) PostMessage({a.down ? K::RButtonDown : K::RButtonUp, 0, mouseX_, mouseY_});
        break;
      case A::Mouse:
        mouseX_ = a.x;
        mouseY_ = a.y;
        PostMessage({K::MouseMove, 0, a.x, a.y});
        break;
      case A::Command: PostMessage({K::Command, a.vk}); break;
      case A::Quit: PostQuit(0); break;
      case A::Dialog: PostDialogAnswer(a.answer); break;
    }
  }

  void WriteDumps() {
    for (const std::string& file : input_.DumpsOf(FramesShown()))
      if (!Probe().dumpState || !Probe().dumpState(file)) ReportWriteFailure(file);
  }

  InputScript input_;
  std::vector<InputScript::Action> due_;
  bool failed_ = false;
  bool quitWhenDone_;
  int doneAt_ = -1;  // the frame the script was used up; -1 not yet
  int mouseX_ = 0, mouseY_ = 0;
  uint32_t clock_ = 0;
};

}  // namespace

void SetGameProbe(GameProbe probe) { Probe() = std::move(probe); }

std::unique_ptr<Backend> MakeHeadlessBackend(InputScript input, bool quitWhenDone) {
  return std::make_unique<Headless>(std::move(input), quitWhenDone);
}

}  // namespace platform
