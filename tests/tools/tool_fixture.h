/*
 * Gives each test a fresh temporary folder as the data root and a headless platform, with the
 * global state reset both before and after it. The file helpers take paths relative to that
 * folder.
 */
#pragma once
// A headless game with an empty working folder of its own, for the tools'
// dialogs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/paths.h"
#include "platform/platform.h"
#include "program_run.h"
#include "shell/game_state.h"

class ToolFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array.
    char pattern[] = "/tmp/dalmuri-tools-XXXXXX";
    dir_ = mkdtemp(pattern);
    platform::UseBackend(platform::MakeHeadlessBackend({}));
    ResetAllState();
    SetDataRoot(dir_);
  }
  void TearDown() override {
    ResetAllState();
    platform::DropBackend();
    // The data root leaves the folder before the folder is removed.
    SetDataRoot(".");
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path path = std::filesystem::path(dir_) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string Read(const std::string& relative) const { return ReadText(dir_ + "/" + relative); }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(dir_ + "/" + relative); }

  std::string dir_;
};
