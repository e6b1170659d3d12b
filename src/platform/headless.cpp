// The headless backend: no window and no sound device. Its clock advances
// one millisecond on every read, so waits end quickly and runs repeat exactly.
#include <cstdio>

#include "platform/platform.h"
#include "platform/png.h"

namespace platform {
namespace {

GameProbe& Probe() {
  static GameProbe probe;
  return probe;
}

class Headless final : public Backend {
 public:
  explicit Headless(InputScript input) : input_(std::move(input)) {}

  bool CreateWindow(const char*, bool, bool) override { return true; }
  void DestroyWindow() override {}

  // The script's lines of frame F happen at the first poll once F frames
  // have been shown; its waits are asked at every poll.
  void PollEvents() override {
    due_.clear();
    input_.Poll(FramesShown(), Probe(), due_);
    for (const InputScript::Action& a : due_) {
      if (a.kind == InputScript::Action::Key) KeyEvent(a.vk, a.down);
      if (a.kind == InputScript::Action::Quit) PostQuit(0);
    }
    if (!input_.Failure().empty() && !failed_) {
      failed_ = true;
      ReportScriptFailure(input_.Failure());
    }
  }

  uint32_t Ticks() override { return clock_++; }

  // Called once for every shown frame, before it is counted.
  void Show(const uint8_t* pixels, int pitch, const uint8_t* rgb) override {
    for (const std::string& file : input_.ShotsOf(FramesShown() + 1))
      if (!WritePng(file, 640, 480, pixels, pitch, rgb)) std::fprintf(stderr, "dalmuri: cannot write %s\n", file.c_str());
    WriteDumps();
  }

  void ShowRgb(const uint8_t* rgb) override {
    for (const std::string& file : input_.ShotsOf(FramesShown() + 1))
      if (!WriteRgbPng(file, 640, 480, rgb, 640 * 3)) std::fprintf(stderr, "dalmuri: cannot write %s\n", file.c_str());
    WriteDumps();
  }

  void SetFullScreen(bool) override {}
  void ShowCursor(bool) override {}
  int DesktopColourBits() override { return 32; }

  bool MessageBox(const char* title, const char* text, Buttons buttons, Icon) override {
    return PrintMessageBox(title, text, buttons);
  }

 private:
  void WriteDumps() {
    for (const std::string& file : input_.DumpsOf(FramesShown() + 1))
      if (!Probe().dumpState || !Probe().dumpState(file)) std::fprintf(stderr, "dalmuri: cannot write %s\n", file.c_str());
  }

  InputScript input_;
  std::vector<InputScript::Action> due_;
  bool failed_ = false;
  uint32_t clock_ = 0;
};

}  // namespace

void SetGameProbe(GameProbe probe) { Probe() = std::move(probe); }

std::unique_ptr<Backend> MakeHeadlessBackend(InputScript input) {
  return std::make_unique<Headless>(std::move(input));
}

}  // namespace platform
