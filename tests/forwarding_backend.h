#pragma once
// A backend that hands everything to another. The test programs that play
// the game in-process derive from it and add what they do at each poll.
#include <memory>
#include <utility>

#include "platform/platform.h"

class ForwardingBackend : public platform::Backend {
 public:
  explicit ForwardingBackend(std::unique_ptr<platform::Backend> inner) : inner_(std::move(inner)) {}

  bool CreateWindow(const char* t, bool f, bool m) override { return inner_->CreateWindow(t, f, m); }
  void DestroyWindow() override { inner_->DestroyWindow(); }
  void PollEvents() override { inner_->PollEvents(); }
  uint32_t Ticks() override { return inner_->Ticks(); }
  void Show(const uint8_t* p, int pitch, const uint8_t* rgb) override { inner_->Show(p, pitch, rgb); }
  void ShowRgb(const uint8_t* rgb) override { inner_->ShowRgb(rgb); }
  void SetFullScreen(bool on) override { inner_->SetFullScreen(on); }
  void ShowCursor(bool on) override { inner_->ShowCursor(on); }
  int DesktopColourBits() override { return inner_->DesktopColourBits(); }
  bool MessageBox(const char* t, const char* x, platform::Buttons b, platform::Icon i) override {
    return inner_->MessageBox(t, x, b, i);
  }
  std::unique_ptr<platform::Mixer> OpenMixer(int channels) override { return inner_->OpenMixer(channels); }

 protected:
  std::unique_ptr<platform::Backend> inner_;
};
