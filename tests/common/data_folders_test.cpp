/*
 * Checks which folder the game data is taken from and where the player's own files go, using a
 * throwaway folder tree. FindDataFolder tries the option, the environment, the installed share
 * folder and the working folder in that order and reports which one it used; UserFolderFor turns
 * that source into a place for user files. SetDataRoot and SetUserFolder change state shared by
 * the whole program, so the tests put it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/data_folders.h"
#include "common/paths.h"

namespace fs = std::filesystem;

class DataFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("dalmuri_folders_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "prefix/bin");
    fs::create_directories(root_ / "prefix/share/dalmuri");
    fs::create_directories(root_ / "bare/bin");
    fs::create_directories(root_ / "mine");
  }
  void TearDown() override {
    fs::remove_all(root_);
    SetUserFolder("");
  }
  std::string At(const char* relative) const { return (root_ / relative).string(); }
  fs::path root_;
};

TEST_F(DataFoldersTest, TheDataIsLookedForInOrder) {
  // These strings have names so that the c_str() pointers in the table stay valid through the
  // loop.
  const std::string mine = At("mine"), prefix = At("prefix"), program = At("prefix/bin/dalmuri"),
                    bare = At("bare/bin/dalmuri");
  struct Case {
    const char* what;
    DataLookup lookup;
    std::string path;
    DataSource source;
  } cases[] = {
      {"--data first", {mine, prefix.c_str(), program}, mine, DataSource::Option},
      {"then the environment", {"", mine.c_str(), program}, mine, DataSource::Environment},
      {"an empty variable counts as unset", {"", "", program}, At("prefix/share/dalmuri"), DataSource::Installed},
      {"then the share folder beside bin", {"", nullptr, program}, At("prefix/share/dalmuri"), DataSource::Installed},
      {"a program with no share folder", {"", nullptr, bare}, ".", DataSource::WorkingFolder},
      {"an unknown program path", {"", nullptr, ""}, ".", DataSource::WorkingFolder},
  };
  for (const Case& c : cases) {
    DataFolder found;
    std::string error;
    ASSERT_TRUE(FindDataFolder(c.lookup, found, error)) << c.what << ": " << error;
    EXPECT_EQ(found.path, c.path) << c.what;
    EXPECT_EQ(found.source, c.source) << c.what;
  }
}

TEST_F(DataFoldersTest, AMissingEnvironmentFolderIsAnErrorNamingIt) {
  const std::string missing = At("nowhere");
  DataFolder found;
  std::string error;
  // The program path would lead to an installed folder, but a variable naming a missing one is an
  // error and not a reason to look further.
  EXPECT_FALSE(FindDataFolder({"", missing.c_str(), At("prefix/bin/dalmuri")}, found, error));
  EXPECT_NE(error.find("DALMURI_DATA"), std::string::npos) << error;
  EXPECT_NE(error.find(missing), std::string::npos) << error;
}

TEST_F(DataFoldersTest, ThePlayersFilesStayBesideWritableDataButNotBesideAnInstalledGame) {
  const std::string mine = At("mine"), share = At("prefix/share/dalmuri");
  // This folder is never created: the answer is worked out from the paths alone.
  const std::string xdg = At("xdg");
  EXPECT_EQ(UserFolderFor({mine, DataSource::Option}, xdg.c_str(), "/home/p"), mine);
  EXPECT_EQ(UserFolderFor({share, DataSource::Installed}, xdg.c_str(), "/home/p"), xdg + "/dalmuri");
  // A relative $XDG_DATA_HOME is ignored, as the base directory rules say.
  EXPECT_EQ(UserFolderFor({share, DataSource::Installed}, "rel", "/home/p"), "/home/p/.local/share/dalmuri");
  EXPECT_EQ(UserFolderFor({share, DataSource::Installed}, nullptr, "/home/p"), "/home/p/.local/share/dalmuri");
}

TEST_F(DataFoldersTest, UserFilesGoToTheUserFolderOnceSet) {
  SetDataRoot(At("prefix/share/dalmuri"));
  EXPECT_EQ(UserFilePath("save001.dat"), At("prefix/share/dalmuri") + "/save001.dat");
  SetUserFolder(At("mine"));
  EXPECT_EQ(UserFilePath("save001.dat"), At("mine") + "/save001.dat");
  // TearDown resets only the user folder, so the data root is restored here.
  SetDataRoot(".");
}
