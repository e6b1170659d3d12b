#pragma once
// Shared test fixtures: little-endian byte building (files written straight
// from their layouts, not by the project's writers), a temporary data tree,
// and a screen of span chains over a known background.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/fatal.h"
#include "common/paths.h"
#include "video/spans.h"

struct Le {
  std::vector<uint8_t> b;
  Le& u8(int v) {
    b.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  Le& u16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
  Le& u32(int64_t v) { return u16(static_cast<int>(v & 0xFFFF)).u16(static_cast<int>((v >> 16) & 0xFFFF)); }
  Le& bytes(std::initializer_list<int> list) {
    for (int v : list) u8(v);
    return *this;
  }
  Le& append(const std::vector<uint8_t>& more) {
    b.insert(b.end(), more.begin(), more.end());
    return *this;
  }
};

// A data root in a fresh temporary folder, removed afterwards.
class TempRoot {
 public:
  TempRoot() {
    char pattern[] = "/tmp/dalmuri-sprites-XXXXXX";
    dir_ = mkdtemp(pattern);
    SetDataRoot(dir_);
  }
  ~TempRoot() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    SetDataRoot(".");
  }
  std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    std::filesystem::path path = std::filesystem::path(dir_) / relative;
    std::filesystem::create_directories(path.parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path.string();
  }
  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
};

// The message of the fatal error that `body` raises ("" when none).
template <class Body>
std::string FatalMessage(Body body) {
  ThrowOnFatal(true);
  try {
    body();
  } catch (const FatalException& e) {
    return e.message;
  }
  return "";
}

// Span chains over a 640 x 480 background whose pixels are all below 128,
// so that sprite pixels (128 and up) stand out.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    image_.resize(640 * 480);
    for (size_t i = 0; i < image_.size(); ++i) image_[i] = static_cast<uint8_t>((i * 7 + i / 640) % 127);
    InitSpans();
    SetBackground(image_.data(), 0);
  }
  void TearDown() override { ShutdownSpans(); }

  // The line as composed: the chain walked until its lengths reach 640.
  std::vector<uint8_t> Line(int line) const {
    std::vector<uint8_t> out;
    const Span* s = g_spans.lines[line];
    for (;;) {
      out.insert(out.end(), s->source, s->source + s->length);
      if (out.size() >= kLineWidth) break;
      s = s->next;
    }
    EXPECT_EQ(out.size(), static_cast<size_t>(kLineWidth)) << "line " << line << " overruns the screen";
    return out;
  }
  std::vector<uint8_t> BackgroundLine(int line) const {
    return {image_.begin() + line * 640, image_.begin() + (line + 1) * 640};
  }

  std::vector<uint8_t> image_;
};
