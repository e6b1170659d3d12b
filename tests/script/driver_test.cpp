// Compiling map scripts inside the game: the error box, the offer to
// compile again, and the script file of a map by its phase and setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/fatal.h"
#include "common/paths.h"
#include "common/settings.h"
#include "common/variables.h"
#include "script/compile_driver.h"
#include "script/runtime.h"
#include "script_fixture.h"
#include "zs/compiler.h"
#include "zs/image.h"

namespace fs = std::filesystem;

namespace {

// Compiles and loads map scripts from a temporary data folder and records the message boxes shown
// on the way. A test writes its sources, queues the replies to the yes or no questions in answers,
// and then calls CompileScript or LoadScriptFile. Afterwards it looks at the recorded boxes, the
// files left in the folder and the installed image in g_script. Settings, script variables and the
// image are globals, so tests set the ones they depend on before the call.
class DriverTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    // The process number keeps test processes running at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("dalmuri_driver_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Script");
    Write("zs.dat", kTestDeclarations);
    SetDataRoot(root_.string());
  }
  void TearDown() override {
    fs::remove_all(root_);
    ScriptTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ / "Script" / name, std::ios::binary) << text;
  }
  bool Exists(const std::string& name) { return fs::exists(root_ / "Script" / name); }
  fs::path root_;
};

const char* kBroken = "@m\nx = y + z + 1\nend\n";
// Two blocks, so a successful load can be told by an entry count of 2.
const char* kGood = "@m\nx = 3\nend\n@n Mark(2) end\n";

TEST_F(DriverTest, ErrorBoxNamesMessageLineTokenAndFileAndGivingUpReturnsNothing) {
  Write("Bn001000.z", kBroken);
  Write("Bn001000.zsc", "stale");
  // Open the source: yes, with an editor that cannot be started; compile again: no.
  g_settings.values.scriptEditor = 1;
  setenv("VISUAL", (root_ / "no-such-editor").c_str(), 1);
  // Replies are used in the order of the boxes: open the source, the notice that no editor
  // started, then compile again. The last one ends the retries.
  answers = {true, true, false};
  g_script.stopFlag = false;
  EXPECT_FALSE(CompileScript(".\\SCRIPT\\Bn001000.z"));
  unsetenv("VISUAL");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].title, "Script Compile Error");
  EXPECT_EQ(boxes[0].text, "Systax error: 2 line: '+'\n\n ' BN001000.Z '를 열까요?");
  EXPECT_EQ(boxes[1].text, "'.\\SCRIPT\\Bn001000.z': no text editor could be started");
  EXPECT_EQ(boxes[2].title, "확인");
  EXPECT_EQ(boxes[2].text, "'BN001000.Z'를 다시 로드 합니다.");
  EXPECT_FALSE(Exists("Bn001000.zsc"));  // the stale compiled file is gone
  // Giving up installs nothing, so the stop flag keeps the value set above; a successful compile
  // sets it, as the next test shows.
  EXPECT_FALSE(g_script.stopFlag);
}

TEST_F(DriverTest, CompilingAgainReadsTheCorrectedSource) {
  Write("Bn001000.z", kBroken);
  answers = {false, true};  // open the source: no; compile again: yes
  // The hook corrects the file while the question is on screen, so the retry has to read the
  // source from disk again to succeed.
  onBox = [this](const RecordedBox& box) {
    if (box.title == "확인") Write("Bn001000.z", kGood);
  };
  EXPECT_TRUE(CompileScript(".\\SCRIPT\\Bn001000.z"));
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(g_script.stopFlag);
}

TEST_F(DriverTest, MapScriptFollowsPhaseAndSetting) {
  // Variable 107 holds the phase. Map 7 in phase 200 gives Bn007200.z, each number padded to three
  // digits.
  SetScriptVariable(107, 200);
  Write("Bn007200.z", kGood);

  g_settings.values.useCompiledScripts = 0;
  EXPECT_EQ(LoadScriptFile(7), 1);
  EXPECT_STREQ(g_script.currentScriptName, "Bn007200.z");
  EXPECT_EQ(g_script.entryCount, 2);
  EXPECT_TRUE(g_script.stopFlag);

  // Taken straight after the load, while the compiler still holds this script's result.
  std::vector<uint8_t> compiled = CompiledScriptBytes();
  Write("Bn007200.zsc", std::string(compiled.begin(), compiled.end()));
  g_settings.values.useCompiledScripts = 1;
  // Emptying the image first means that the count of 2 below has to come from the new load and not
  // from the one before.
  InstallEmptyImage();
  LoadScriptFile(7);
  EXPECT_EQ(g_script.entryCount, 2);

  g_settings.values.useCompiledScripts = 2;
  InstallEmptyImage();
  g_script.stopFlag = false;
  LoadScriptFile(7);
  // With setting 2 the image stays empty although both files exist, but the running block is still
  // told to stop.
  EXPECT_EQ(g_script.entryCount, 0);
  EXPECT_TRUE(g_script.stopFlag);

  Write("Bn007200.z", kBroken);
  g_settings.values.useCompiledScripts = 0;
  answers = {false, false};
  LoadScriptFile(7);
  EXPECT_EQ(g_script.entryCount, 0);  // given up: the map runs an empty script
  EXPECT_FALSE(Exists("Bn007200.zsc"));
}

TEST_F(DriverTest, MissingFilesAreFatal) {
  EXPECT_THROW(CompileScript(".\\SCRIPT\\Bn009000.z"), FatalException);
  // With the source now present, the missing declarations are the only thing left to fail.
  Write("Bn009000.z", kGood);
  fs::remove(root_ / "Script" / "zs.dat");
  try {
    CompileScript(".\\SCRIPT\\Bn009000.z");
    FAIL() << "no error without the declarations";
  } catch (const FatalException& e) {
    EXPECT_NE(e.message.find("File Open Error '.\\SCRIPT\\Zs.Dat'"), std::string::npos) << e.message;
  }
}

}  // namespace
