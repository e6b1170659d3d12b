// The zsc command: compiled files, error lines, UTF-8 sources, listings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/korean.h"
#include "script_fixture.h"
#include "tests/program_run.h"

namespace fs = std::filesystem;

namespace {

struct Result {
  int status;
  std::string output;  // stdout and stderr
};

class ZscTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("dalmuri_zsc_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // zsc is started in this folder and finds the declarations here unless --decl names others.
    fs::copy_file(ZS_DAT_PATH, dir_ / "Zs.Dat");
  }
  // Tests in one process share the folder's name, so it has to go before the next one starts.
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& bytes) {
    // The stream closes at the end of the statement, so the file is complete before zsc is
    // started.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) { return ReadText((dir_ / name).string()); }
  // Runs zsc in the test folder.
  Result Zsc(const std::string& args) {
    // Changing to the folder first lets the tests use bare file names, and zsc's messages then
    // show those names without a path.
    const ProgramRun run = RunProgram("cd '" + dir_.string() + "' && '" ZSC_PATH "' " + args, dir_.string());
    return {run.status, run.out + run.err};
  }
  fs::path dir_;
};

TEST_F(ZscTest, CompilesUtf8AndCp949SourcesToTheSameBytes) {
  const char* source = "; 인사\n@Start\n  Money = 5\n  Talk(1, \"안녕, 주인공\")\nend\n";
  Write("Bn001000.z", source);
  Write("cp949.z", Utf8ToCp949(source));
  Result r = Zsc("Bn001000.z");
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_EQ(Zsc("cp949.z -o other.bin").status, 0);
  // Without -o the output takes the source's name with the ending .zsc.
  std::string compiled = Read("Bn001000.zsc");
  EXPECT_EQ(compiled, Read("other.bin"));
  Code code;
  // The expected code in source order: the assignment of 5 to variable 0, the command with its
  // number and text, and the end of the block. The text is CP949 whichever encoding the source
  // had; the comment line leaves nothing behind.
  code.op(0xE8).var(0).num(5).op(0).num(1).text(Utf8ToCp949("안녕, 주인공")).op(0xE9);
  Code file;
  // The header holds the size of the code, the number of entries and the offset of each entry,
  // here one entry at 0. It is built last because it needs the finished size.
  file.i32(static_cast<int32_t>(code.bytes.size())).i32(1).i32(0);
  file.bytes.insert(file.bytes.end(), code.bytes.begin(), code.bytes.end());
  EXPECT_EQ(compiled, std::string(file.bytes.begin(), file.bytes.end()));
}

TEST_F(ZscTest, ErrorsGiveFileLineNumberMessageAndStatusOne) {
  Write("bad.z", "@m\n  Money = Result + 1 + 2\nend\n");
  // An output left from an earlier compile must go when the new one fails, or it could be taken
  // for the result.
  Write("bad.zsc", "stale");
  Result r = Zsc("bad.z");
  EXPECT_EQ(r.status, 1);
  // Column 22 is the second '+'. An assignment takes one operator, so after Result + 1 the
  // compiler looks for a new statement.
  EXPECT_EQ(r.output,
            "bad.z:2:22: error 1: Systax error (near '+')\n"
            "bad.z:2:22: note: expected a statement: a command call, an assignment, a keyword, a label or '}', found '+'\n");
  EXPECT_FALSE(fs::exists(dir_ / "bad.zsc"));

  // An error in the declarations is reported under their own file name, and the source, which has
  // an error too, is not reached.
  Write("odd.dat", "variable\nA 30001\nend\n");
  r = Zsc("--decl odd.dat bad.z");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output,
            "odd.dat:2:3: error 18: Numeric is too big (near '30001')\n"
            "odd.dat:2:3: note: expected a smaller number, found the number 30001\n");

  // A missing source is named before anything else is looked for.
  r = Zsc("missing.z");
  // Status 2 means that the command line could not be carried out, as with a missing source or an
  // unknown option; status 1 is for compiling or writing that failed.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("zsc: no source file 'missing.z'"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("cannot read declarations"), std::string::npos) << r.output;
  EXPECT_EQ(Zsc("--bogus a.z").status, 2);

  Write("good.z", "@m end");
  // The source compiles, but the folder for the output does not exist, so only the writing fails.
  r = Zsc("good.z -o nofolder/good.zsc");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("[ZSerror] "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("nofolder/good.zsc FILE PROCESS ERROR."), std::string::npos) << r.output;
}

TEST_F(ZscTest, ListingNamesCommandsDecodesTextsAndShowsTargets) {
  Write("a.z",
        "@Start\n  if (Money < 3) { Talk(2, \"돈\") } else { Wait(10) }\n  call(@Other)\nend\n"
        "@Other\n  switch (Result) case 1 StepWaitLeft(0, 8) endswitch\nend\n");
  ASSERT_EQ(Zsc("a.z").status, 0);
  Result r = Zsc("--disasm a.zsc");
  ASSERT_EQ(r.status, 0) << r.output;
  // Offsets are bytes from the start of the code. When Money < 3 holds, the goto at 12 is skipped
  // and Talk at 17 runs, then the goto at 30 jumps over the else part to 41; otherwise 12 leads to
  // Wait at 35. Wait takes 6 bytes, one for its opcode and five for its number, so the call
  // follows at 35 + 6 = 41.
  const char* lines[] = {
      "@slot0:\n",
      "00000  if v0(Money) < 3\n",
      "00012  goto 00035\n",
      "00017  Talk(2, \"돈\")\n",  // a two-byte text
      "00030  goto 00041\n",
      "00035  Wait(10)\n",
      "00041  call 00047\n",
      "00046  end\n",
      "@slot1:\n",
      "00047  case v2(Result) == 1 -> 00067\n",
      "00062  goto 00078\n",
      "00067  StepWaitLeft(0, 8)\n",
      "00078  end\n",
  };
  // Each line is searched for on its own, so the order of the lines is not checked.
  for (const char* line : lines) EXPECT_NE(r.output.find(line), std::string::npos) << line << r.output;
}

TEST_F(ZscTest, ListingRejectsWhatItCannotWalk) {
  // Declares a single command, Wait, with opcode 2 and one number, so that opcode 5 is unknown.
  Write("few.dat", "variable end function Wait i 2 end");
  struct {
    Code code;
    const char* what;
  } cases[] = {
      {Code().i32(2).i32(0).op(5).op(0xE9), "opcode 5 at offset 0 is not declared"},
      {Code().i32(2).i32(0).op(0xFF).op(0xE9), "byte 255 at offset 0 is not an instruction"},
      {Code().i32(3).i32(0).op(2).op(0xEE).op(0), "runs past the end of the code"},
      {Code().i32(6).i32(1).i32(1).op(2).num(1), "entry 0 (offset 1) is not the start of an instruction"},
      {Code().i32(9).i32(0).op(0xE9), "code size 9"},
  };
  for (const auto& [code, what] : cases) {
    Write("x.zsc", std::string(code.bytes.begin(), code.bytes.end()));
    Result r = Zsc("--decl few.dat --disasm x.zsc");
    EXPECT_EQ(r.status, 1) << what;
    EXPECT_NE(r.output.find(what), std::string::npos) << r.output;
  }
}

}  // namespace

// Warnings leave the status 0 and the file written; -Werror fails and
// removes it, -w says nothing. --check reports every script of a folder.
TEST_F(ZscTest, WarningsAndFolderChecks) {
  Write("Bn001001.z", "@m Talk(1, \"\xC7\xD1\xA8\xA1\") end");  // a syllable, then a symbol the fonts lack
  Result r = Zsc("Bn001001.z");
  EXPECT_EQ(r.status, 0);
  // Column 12 is the opening quote of the text, not the symbol inside it.
  EXPECT_NE(r.output.find("Bn001001.z:1:12: warning: dialogue text has "), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(dir_ / "Bn001001.zsc"));
  // The file written by the run before is still there, so this also shows that -Werror removes it.
  r = Zsc("-Werror Bn001001.z");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("[-Werror]"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir_ / "Bn001001.zsc"));
  r = Zsc("-w Bn001001.z");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "");

  Write("Bn001002.z", "@m\n  Talk(1, \"a\"\n  Wait(1)\nend");
  r = Zsc("--check .");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("Bn001002.z:2:3: error 1: Systax error (near 'Wait')\n"), std::string::npos) << r.output;
  // The folder holds just these two scripts: one gives the warning, the other the error.
  EXPECT_NE(r.output.find("zsc: 2 scripts checked: 1 with errors, 1 warning\n"), std::string::npos) << r.output;
  // An error in one script does not keep the other from being checked, and the faulty one leaves
  // no compiled file.
  EXPECT_FALSE(fs::exists(dir_ / "Bn001002.zsc"));
  EXPECT_EQ(Zsc("--check nofolder").status, 2);
}
