// The headless backend: no window and no sound device. Its clock advances
// one millisecond on every read, so waits end quickly and runs repeat exactly.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/platform.h"

namespace platform {

bool ReadInputScript(const std::string& file, std::vector<InputEvent>& out, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file + ": cannot open input script";
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string frameText, action, key, extra;
    if (!(words >> frameText)) continue;
    auto fail = [&](const std::string& why) {
      error = file + ":" + std::to_string(number) + ": " + why;
      return false;
    };
    if (!(words >> action >> key) || (words >> extra))
      return fail("expected 'FRAME down|up|press KEY'");
    char* end = nullptr;
    long frame = std::strtol(frameText.c_str(), &end, 10);
    if (*end != '\0' || frame < 0 || frame > 100000000) return fail("bad frame number '" + frameText + "'");
    int vk = VirtualKeyFromName(key);
    if (vk < 0) return fail("unknown key '" + key + "'");
    int f = static_cast<int>(frame);
    if (action == "down") {
      out.push_back({f, vk, true});
    } else if (action == "up") {
      out.push_back({f, vk, false});
    } else if (action == "press") {
      out.push_back({f, vk, true});
      out.push_back({f + 1, vk, false});
    } else {
      return fail("unknown action '" + action + "' (down, up or press)");
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  return true;
}

namespace {

class Headless final : public Backend {
 public:
  explicit Headless(std::vector<InputEvent> input) : input_(std::move(input)) {}

  bool CreateWindow(const char*, bool, bool) override { return true; }
  void DestroyWindow() override {}

  // Input events of frame F happen once F frames have been shown.
  void PollEvents() override {
    while (next_ < input_.size() && input_[next_].frame <= FramesShown()) {
      KeyEvent(input_[next_].vk, input_[next_].down);
      ++next_;
    }
  }

  uint32_t Ticks() override { return clock_++; }

  void Show(const uint8_t*, int, const uint8_t*) override {}

  void SetFullScreen(bool) override {}
  void ShowCursor(bool) override {}
  int DesktopColourBits() override { return 32; }

  bool MessageBox(const char* title, const char* text, Buttons buttons, Icon) override {
    return PrintMessageBox(title, text, buttons);
  }

 private:
  std::vector<InputEvent> input_;
  size_t next_ = 0;
  uint32_t clock_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(std::vector<InputEvent> input) {
  return std::make_unique<Headless>(std::move(input));
}

}  // namespace platform
