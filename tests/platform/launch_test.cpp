/*
 * Checks platform::OpenInTextEditor with a throwaway shell script named by VISUAL, which leaves
 * its argument in a file that the test polls for; a second test names a program that does not
 * exist and expects false.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// A stand-in editor that writes the argument it was given to "opened".
class LaunchTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dalmuri-launch-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    editor_ = dir_ / "editor";
    // The text goes to a .tmp name first and mv renames it, so the wait in Opened cannot find a
    // half-written file.
    std::ofstream(editor_) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (dir_ / "opened").string() << ".tmp\"\nmv \""
                           << (dir_ / "opened").string() << ".tmp\" \"" << (dir_ / "opened").string() << "\"\n";
    fs::permissions(editor_, fs::perms::owner_all);
  }
  void TearDown() override {
    unsetenv("VISUAL");
    fs::remove_all(dir_);
  }
  // What the editor was given, once it has run (empty after 10 s).
  std::string Opened() {
    for (int i = 0; i < 1000 && !fs::exists(dir_ / "opened"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir_ / "opened");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_, editor_;
};

TEST_F(LaunchTest, TheOwnEditorGetsTheFileNameAsItsOneArgumentUntouchedByAShell) {
  setenv("VISUAL", editor_.c_str(), 1);
  // A shell parsing this name would split it at the spaces, end the command at the semicolon and
  // expand $HOME.
  const std::string file = (dir_ / "my script; touch $HOME.z").string();
  ASSERT_TRUE(platform::OpenInTextEditor(file, true));
  EXPECT_EQ(Opened(), file);
}

TEST_F(LaunchTest, AProgramThatCannotBeStartedIsReported) {
  setenv("VISUAL", (dir_ / "no-such-editor").c_str(), 1);
  EXPECT_FALSE(platform::OpenInTextEditor("a.z", true));
}

}  // namespace
