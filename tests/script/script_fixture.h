#pragma once
// What the script tests share: a small set of declarations, expected byte
// sequences, a backend that records message boxes, and a clean runtime.
// Variables x 10, y 11, z 12, n 20, last 899, far 900; commands Say (is) 0,
// Wait (i) 2, Two (ii) 5, Pair (is) 6, Nothing 7, Bad (iq) 8, Mark (i) 9,
// Quit 10, Stop 11, Logo 12, Reload 13, Beyond 120.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

extern const char* const kTestDeclarations;

// An encoding written out by hand.
struct Code {
  std::vector<uint8_t> bytes;
  Code& op(uint8_t b);
  Code& i32(int32_t v);
  Code& var(int32_t n);  // VarTag and n
  Code& num(int32_t v);  // ConstTag and v
  Code& text(const std::string& s);  // ConstTag, length, inverted bytes
};

// Compiles with kTestDeclarations (or `declarations`) as the file "test.z".
bool CompileText(const std::string& source, const std::string& declarations = kTestDeclarations,
                 const std::string& path = "test.z");
std::vector<uint8_t> CompiledCode();
std::vector<int32_t> CompiledEntries();

struct RecordedBox {
  std::string title;
  std::string text;
};

// A backend whose boxes are recorded and answered from a list (when the list
// is empty, as a headless run answers); `onBox` runs before the answer.
class RecordingBackend : public platform::Backend {
 public:
  std::vector<RecordedBox>* boxes = nullptr;
  std::deque<bool>* answers = nullptr;
  std::function<void(const RecordedBox&)>* onBox = nullptr;

  bool CreateWindow(const char*, bool, bool) override { return true; }
  void DestroyWindow() override {}
  void PollEvents() override {}
  uint32_t Ticks() override { return ++clock_; }
  void Show(const uint8_t*, int, const uint8_t*) override {}
  void SetFullScreen(bool) override {}
  void ShowCursor(bool) override {}
  int DesktopColourBits() override { return 32; }
  bool MessageBox(const char* title, const char* text, platform::Buttons, platform::Icon) override;

 private:
  uint32_t clock_ = 0;
};

// A fresh runtime and compiler, fatal errors thrown, boxes recorded.
class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::vector<RecordedBox> boxes;
  std::deque<bool> answers;
  std::function<void(const RecordedBox&)> onBox;
};
