/*
 * Checks how backslash paths are built and resolved to real files, and how files are then opened,
 * read and saved. DataPath and LocalPath write the path text into a PathBuffer, and ResolvePath
 * maps it below the data root without regard to case. The root, the settings and the fatal-error
 * mode are global, so the fixture sets them for each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/fatal.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/settings.h"

namespace fs = std::filesystem;

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fatal errors have to arrive as exceptions for the tests to catch them and read their
    // messages.
    ThrowOnFatal(true);
    ResetSettings();
    root_ = fs::temp_directory_path() / ("dalmuri_paths_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "CDDATA");
    fs::create_directories(root_ / "Script");
    // The names on disk differ in case from those the tests ask for, so a lookup that respects
    // case would miss them.
    std::ofstream(root_ / "CDDATA" / "g.PAL") << "palette";
    std::ofstream(root_ / "Script" / "Bn001000.z") << "source";
    SetDataRoot(root_.string());
  }
  void TearDown() override {
    fs::remove_all(root_);
    SetDataRoot(".");
    ThrowOnFatal(false);
  }
  fs::path root_;
};

TEST_F(PathsTest, BothDataPathFormsNameTheSameFile) {
  PathBuffer path;
  DataPath(path, kDirCdData, "G.pal");
  EXPECT_STREQ(path, "D\\..\\CDDATA\\G.pal");
  std::string volumeForm = ResolvePath(path);

  g_settings.values.dataFromVolume = 0;
  DataPath(path, kDirCdData, "G.pal");
  EXPECT_STREQ(path, ".\\CD..\\CDDATA\\G.pal");
  EXPECT_EQ(ResolvePath(path), volumeForm);
  // Matched without regard to case.
  EXPECT_EQ(volumeForm, (root_ / "CDDATA" / "g.PAL").string());
}

TEST_F(PathsTest, LocalPathsAreBelowTheRootAndNeverLeaveIt) {
  PathBuffer path;
  LocalPathF(path, ".\\SCRIPT\\", "Bn%03d%03d.z", 1, 0);
  EXPECT_STREQ(path, ".\\SCRIPT\\Bn001000.z");
  EXPECT_EQ(ResolvePath(path), (root_ / "Script" / "Bn001000.z").string());
  // Parts that climb upwards are dropped, so the rest of the path still lands below the root.
  EXPECT_EQ(ResolvePath("..\\..\\etc\\passwd"), (root_ / "etc" / "passwd").string());
}

TEST_F(PathsTest, LengthLimitIs259Characters) {
  PathBuffer path;
  std::string dir = ".\\";
  LocalPath(path, dir.c_str(), std::string(257, 'a').c_str());  // 259 characters
  EXPECT_EQ(std::strlen(path), 259u);
  try {
    // Two characters of folder and 258 of name make 260, one over the limit.
    LocalPath(path, dir.c_str(), std::string(258, 'a').c_str());
    FAIL() << "a 260-character path was accepted";
  } catch (const FatalException& e) {
    // rfind with position 0 can match only at the start, so this is a test for the prefix.
    EXPECT_EQ(e.message.rfind("too long [sub00 ", 0), 0u) << e.message;
  }
}

TEST_F(PathsTest, MissingFileNamesPathModuleAndLine) {
  try {
    OpenChecked("D\\..\\CDDATA\\none.dat", "rb");
    FAIL() << "no error for a missing file";
  } catch (const FatalException& e) {
    // The pattern stops at the bracket that opens the line number, so moving this test does not
    // break it.
    EXPECT_NE(e.message.find(" File Open Error 'D\\..\\CDDATA\\none.dat' [paths_test]["), std::string::npos)
        << e.message;
  }
  std::vector<uint8_t> bytes = ReadWholeChecked("D\\..\\cddata\\G.pal");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "palette");
}

TEST_F(PathsTest, FilesReadIntoOneBufferKeepItsMemoryAndAFolderReadsAsNothing) {
  std::vector<uint8_t> bytes;
  ReadWholeChecked("D\\..\\cddata\\G.pal", bytes);
  const uint8_t* memory = bytes.data();
  // Three bytes after seven: the vector shrinks in size but keeps its capacity, so the third read
  // fits into the same memory.
  std::ofstream(root_ / "CDDATA" / "short.pal") << "pal";
  ReadWholeChecked("D\\..\\cddata\\short.pal", bytes);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "pal");
  ReadWholeChecked("D\\..\\cddata\\G.pal", bytes);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "palette");
  EXPECT_EQ(bytes.data(), memory) << "a file no larger than the last takes no new memory";
  // A folder counts as existing, hence the true result, but it yields no bytes.
  EXPECT_TRUE(ReadWholeIfExists((root_ / "CDDATA").string().c_str(), bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST_F(PathsTest, UserFilesAreAbsolutePathsInTheWorkingFolderAndTheSettingsAreWrittenThere) {
  std::ofstream(root_ / "init.txt") << "old";
  // The root is given as a relative path, so the absolute results below show that UserFilePath
  // completes it.
  SetDataRoot(fs::relative(root_).string());
  EXPECT_EQ(UserFilePath("INIT.txt"), (root_ / "init.txt").string()) << "matched without regard to case";
  EXPECT_EQ(UserFilePath("save000.dat"), (root_ / "save000.dat").string());
  g_settings.values.gameMakingMode = 1;
  g_settings.values.mapNumber = 42;
  SaveSettings();
  std::ifstream written(root_ / "init.txt");
  std::string line;
  // Each call replaces the last, so after 11 rounds the eleventh line is left.
  for (int i = 0; i < 11; ++i) std::getline(written, line);
  EXPECT_EQ(line, "42") << "the map number, the eleventh setting";
}
