// What zsc tells a game maker: every error with a note of what was expected
// and found, unknown names with the nearest declared one, a call left open
// said where it began, and warnings on the texts the dialogue box would
// refuse, leave blank, overlap or cut.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/korean.h"
#include "script_fixture.h"
#include "zs/compiler_state.h"
#include "zs/diagnostics.h"

namespace {

// Say is a talk command (opcode 0), Ask a question with two choices (48).
const std::string kDecl = std::string(kTestDeclarations).replace(std::string(kTestDeclarations).rfind("end"), 3,
                                                                 "Ask isss 48\nAsk3 issss 59\nShowText s 60\nend");

std::vector<std::string> Said(const std::string& source) {
  const bool ok = CompileText(source, kDecl, "t.z");
  std::vector<std::string> lines;
  for (const Diagnostic& d : CompileDiagnostics(!ok)) lines.push_back(FormatDiagnostic(d));
  return lines;
}

using ScriptDiagnosticsTest = ScriptTest;

TEST_F(ScriptDiagnosticsTest, ErrorsSayWhereWhatWasExpectedAndWhatWasFound) {
  struct Case {
    const char* source;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"@m\n  Sya(1, \"hi\")\nend",
       {"t.z:2:3: error 1: Systax error (near 'Sya')", "t.z:2:3: note: unknown command 'Sya'; did you mean 'Say'?"}},
      {"@m\n  x = yy + 1\nend",
       {"t.z:2:7: error 1: Systax error (near 'yy')", "t.z:2:7: note: unknown variable 'yy'; did you mean 'y'?"}},
      {"@m\n  Qwertyuiop = 1\nend",
       {"t.z:2:3: error 1: Systax error (near 'Qwertyuiop')", "t.z:2:3: note: unknown variable 'Qwertyuiop'"}},
      // The missing ")" is said where the call began, the note where reading stopped.
      {"@m\n  Wait(1\n  x = 2\nend",
       {"t.z:2:3: error 1: Systax error (near 'x')",
        "t.z:3:3: note: expected ')' to close the call of 'Wait', found the variable 'x'"}},
      {"@m\n  if (x == 1\n  { x = 2 }\nend",
       {"t.z:2:3: error 1: Systax error (near '{')",
        "t.z:3:3: note: expected ')' to close the condition of 'if', found '{'"}},
      {"@m\n  Two(1 2)\nend",
       {"t.z:2:9: error 4: Too few patameter (near '2')", "t.z:2:9: note: expected ',', found the number 2"}},
      {"@m\n  x = 1 +\nend",
       {"t.z:3:1: error 1: Systax error (near 'end')", "t.z:3:1: note: expected a variable or a number, found the keyword 'end'"}},
      // Columns count characters: a Hangul syllable is one.
      {"@m Say(1, \"\xEA\xB0\x80\xEA\xB0\x80\") Say(1, x) end",
       {"t.z:1:24: error 6: Invalid patameter (near 'x')", "t.z:1:24: note: expected a text in double quotes, found the variable 'x'"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Said(c.source), c.said) << c.source;
}

TEST_F(ScriptDiagnosticsTest, WarningsCatchWhatTheDialogueBoxWouldRefuseOrSpoil) {
  struct Case {
    std::string source;
    std::string warning;  // "" for none
  };
  const std::string hangul16 = Utf8ToCp949("가나다라마바사아자차카타파하가나");  // one full line
  const std::string longText = std::string(1001, 'a');
  const Case cases[] = {
      {"@m Say(1, \"" + longText + "\") end", "t.z:1:11: warning: dialogue text of 1001 bytes is longer than the 1000"},
      {"@m Say(1, \"" + std::string(1000, 'a') + "\") end", ""},
      {"@m Say(1, \"" + Utf8ToCp949("안녕 漢字") + "\") end", "warning: dialogue text has '漢', which the fonts cannot draw"},
      {"@m Say(1, \"" + Utf8ToCp949("ㄱ") + "\") end", "which the fonts cannot draw"},
      {"@m Say(1, \"" + Utf8ToCp949("별★") + "\") end", "warning: dialogue text has '★'"},
      {"@m Say(1, \"" + Utf8ToCp949("모두 그릴 수 있는 글자, OK.") + "\") end", ""},
      {"@m Say(1, \"" + Utf8ToCp949("뷁 똠 햏") + "\") end", ""},  // syllables outside KS X 1001
      // Ten syllables are 160 pixels: wider than a choice's cell.
      {"@m Ask(1, \"q\", \"" + hangul16.substr(0, 20) + "\", \"b\") end",
       "t.z:1:16: warning: choice 1 is 160 pixels wide, wider than its 150-pixel cell"},
      {"@m Ask(1, \"q\", \"" + hangul16.substr(0, 18) + "\", \"b\") end", ""},
      {"@m Ask3(1, \"q\", \"a\", \"b\", \"" + hangul16.substr(0, 20) + "\") end", "warning: choice 3 is 160 pixels wide"},
      // A question of four lines: the box shows three beside the choices.
      {"@m Ask(1, \"" + hangul16 + hangul16 + hangul16 + "x\", \"a\", \"b\") end",
       "warning: question takes 4 lines; the box shows the 3 first with the choices and cuts the rest"},
      {"@m Ask(1, \"a/b/c\", \"a\", \"b\") end", ""},
      {"@m Ask(1, \"a/b/c/d\", \"a\", \"b\") end", "question takes 4 lines"},
      // Talk texts page on; texts of other commands are not the box's.
      {"@m Say(1, \"" + hangul16 + hangul16 + hangul16 + hangul16 + "\") end", ""},
      {"@m ShowText(\"" + longText + "\") end", ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> said = Said(c.source);
    if (c.warning.empty()) {
      EXPECT_TRUE(said.empty()) << c.source.substr(0, 60) << ": " << (said.empty() ? "" : said[0]);
    } else {
      ASSERT_EQ(said.size(), 1u) << c.source.substr(0, 60);
      EXPECT_NE(said[0].find(c.warning), std::string::npos) << said[0];
    }
  }
}

TEST_F(ScriptDiagnosticsTest, CheckingAFolderCompilesEveryMapScriptAndReportsAll) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("dalmuri-check-" + std::to_string(getpid()));
  fs::create_directories(dir / "sub");
  auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(p) << text; };
  write(dir / "Zs.Dat", kDecl);
  write(dir / "sub" / "zs.dat", kDecl);
  write(dir / "Bn001001.z", "@m Say(1, \"fine\") end");
  write(dir / "Bn001002.z", "@m Sya(1, \"x\") end");
  write(dir / "sub" / "bn002001.Z", "@m Ask(1, \"q\", \"" + std::string(20, 'w') + "\", \"b\") end");
  write(dir / "part.z", "this is no script");  // included by others, not compiled alone
  std::vector<std::string> said;
  const CheckSummary s = CheckScriptFolder(dir.string(), "", [&](const Diagnostic& d) {
    said.push_back(fs::path(d.at.file).filename().string() + ": " + d.text);
  });
  EXPECT_EQ(s.scripts, 3);
  EXPECT_EQ(s.failed, 1);
  EXPECT_EQ(s.warnings, 1);
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0], "Bn001002.z: error 1: Systax error (near 'Sya')");
  EXPECT_EQ(said[1], "Bn001002.z: unknown command 'Sya'; did you mean 'Say'?");
  EXPECT_EQ(said[2].rfind("bn002001.Z: choice 1 is 256 pixels wide", 0), 0u) << said[2];
  fs::remove_all(dir);
}

}  // namespace
