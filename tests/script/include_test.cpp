// #include "FILE": the statements of FILE stand in place of the directive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "common/paths.h"
#include "script_fixture.h"
#include "zs/compile_errors.h"
#include "zs/compiler_state.h"

namespace fs = std::filesystem;

namespace {

// Compiles scripts that pull in other files and checks that the result equals the same script
// written out in full, and that errors carry the file and line they came from. SetUp lays out a
// small tree: lib/common.z ends by including lib/more.z, which gives nested inclusion, and
// lib/blocks.z holds a whole block for use between blocks. CompileFile writes a main script there
// and compiles it under its full path, so that quoted names resolve beside it. Results and errors
// are then read from the shared compiler state.
class IncludeTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    // The process number keeps test processes that run at once out of each other's files.
    root_ = fs::temp_directory_path() / ("dalmuri_include_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "lib");
    Write("lib/common.z", "  y = 2\n  #include \"more.z\"\n");
    Write("lib/more.z", "  z = 4\n");
    Write("lib/blocks.z", "@second\n  goto done\n:done\nend\n");
  }
  void TearDown() override {
    fs::remove_all(root_);
    ScriptTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }
  std::string Path(const std::string& name) { return (root_ / name).string(); }
  bool CompileFile(const std::string& name, const std::string& text) {
    Write(name, text);
    return CompileText(text, kTestDeclarations, Path(name));
  }
  fs::path root_;
};

TEST_F(IncludeTest, IncludedStatementsCompileInPlace) {
  ASSERT_TRUE(CompileText("@m x = 1 y = 2 z = 4 x = 3 end @second goto done :done end"));
  // Copied out here because the next compile overwrites the compiler's buffers.
  std::vector<uint8_t> inline_code = CompiledCode();
  std::vector<int32_t> inline_entries = CompiledEntries();
  ASSERT_TRUE(CompileFile("main.z",
                          "@m\n  x = 1\n  #include \"lib/common.z\"\n  x = 3\nend\n# include \"lib/blocks.z\"\n"))
      << DescribeCompileError();
  EXPECT_EQ(CompiledCode(), inline_code);
  EXPECT_EQ(CompiledEntries(), inline_entries);
}

TEST_F(IncludeTest, GamePathsIncludeFromTheSameFolderWhateverTheCase) {
  fs::create_directories(root_ / "script");
  Write("script/common.z", "  y = 2\n");
  SetDataRoot(root_.string());
  std::string source = "@m #include \"Common.Z\" end";
  // Folder and file names differ in case from those on disk, so on a case-sensitive file system
  // both need a search that ignores case.
  ASSERT_TRUE(CompileText(source, kTestDeclarations, ".\\SCRIPT\\Bn001000.z")) << DescribeCompileError();
  EXPECT_EQ(CompiledCode(), Code().op(0xE8).var(11).num(2).op(0xE9).bytes);
}

struct IncludeErrorCase {
  const char* main;
  int number;
  const char* file;  // where the error is
  int line;
};

TEST_F(IncludeTest, ErrorsNameTheFileAndLineWhereTheyAre) {
  Write("lib/bad.z", "  y = 2\n  y = = 3\n");
  Write("self.z", "#include \"self.z\"\n");
  const IncludeErrorCase cases[] = {
      {"@m\n#include \"lib/bad.z\"\nend\n", kErrSyntax, "lib/bad.z", 1},
      {"@m\n#include \"lib/common.z\"\n\nx = = 1\nend\n", kErrSyntax, "main.z", 3},
      {"@m\n\n#include \"nothere.z\"\nend\n", kErrFileNotFound, "main.z", 2},
      {"@m\n#include \"lib\"\nend\n", kErrFileNotFound, "main.z", 1},
      {"@m\n#include 5\nend\n", kErrSyntax, "main.z", 1},
      {"@m\n#define x\nend\n", kErrSyntax, "main.z", 1},
      {"@m\n#include \"self.z\"\nend\n", kErrIncludeDepth, "self.z", 0},
  };
  for (const IncludeErrorCase& c : cases) {
    EXPECT_FALSE(CompileFile("main.z", c.main)) << c.main;
    const CompileErrorRecord& e = g_compiler.error;
    EXPECT_EQ(e.number, c.number) << c.main << DescribeCompileError();
    EXPECT_EQ(e.file, Path(c.file)) << c.main;
    EXPECT_EQ(e.line, c.line) << c.main;
  }
  EXPECT_FALSE(CompileFile("main.z", "@m\n\n#include \"nothere.z\"\nend\n"));
  EXPECT_EQ(g_compiler.error.token, "nothere.z");
}

TEST_F(IncludeTest, IncludedTextCountsTowardTheSourceLimit) {
  Write("lib/big.z", std::string(60000, ' '));
  EXPECT_TRUE(CompileFile("main.z", "@m #include \"lib/big.z\" end")) << DescribeCompileError();
  // Blanks yield no tokens, so the raw text is what counts: one copy of 60000 fits, two make
  // 120000 and do not.
  EXPECT_FALSE(CompileFile("main.z", "@m #include \"lib/big.z\" #include \"lib/big.z\" end"));
  EXPECT_EQ(g_compiler.error.number, kErrSourceTooLong);
}

}  // namespace
