// Loading compiled scripts and reading text operands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/bytes.h"
#include "common/fatal.h"
#include "common/korean.h"
#include "script/image.h"
#include "script/operands.h"
#include "script/runtime.h"
#include "script_fixture.h"
#include "zs/compiler.h"
#include "zs/image.h"

namespace fs = std::filesystem;

namespace {

// Loads compiled script sections into g_script and runs small scripts to see how text operands are
// read. Sections are built by hand where a damaged one is needed, and otherwise come from the
// compiler, whose result stays in shared state until the next compile. For the operand tests a
// handler is put into the command table, the image is installed, and block 0 is run. Bad sections
// end in a FatalException, while a bad operand met during a run ends in a message box.
class ImageTest : public ScriptTest {
 protected:
  // The message of the FatalError that loading `section` ends with ("" if none).
  std::string LoadError(const std::vector<uint8_t>& section) {
    // The name given to the reader is what the error message must begin with.
    ByteReader in(section, "Bn001000.zsc");
    try {
      LoadScriptSection(in);
    } catch (const FatalException& e) {
      return e.message;
    }
    return "";
  }
};

TEST_F(ImageTest, SectionBecomesTheImageAndStopsTheRunningBlock) {
  g_script.stopFlag = false;
  // The four bytes of 77 lie behind the section. Loading must accept them, as the sizes at the
  // start say where the section ends.
  EXPECT_EQ(LoadError(Code().i32(3).i32(2).i32(0).i32(2).op(0xE9).op(0xE9).op(0xE9).i32(77).bytes), "");
  EXPECT_EQ(g_script.codeSize, 3);
  EXPECT_EQ(g_script.entryCount, 2);
  EXPECT_EQ(g_script.entries[1], 2);
  EXPECT_EQ(g_script.code[2], 0xE9);
  EXPECT_EQ(g_script.pc, 0);
  EXPECT_TRUE(g_script.stopFlag);
}

TEST_F(ImageTest, DamagedSectionsAreRefusedNamingTheFile) {
  // Each case breaks one field of size, count, offsets and code. With a code size of 1 the only
  // valid offset is 0, so 1 is already outside. The last case promises three offsets but holds
  // one.
  const std::pair<std::vector<uint8_t>, const char*> cases[] = {
      {Code().i32(1).i32(101).bytes, "entry count 101"},
      {Code().i32(1).i32(-1).bytes, "entry count -1"},
      {Code().i32(5).i32(0).op(0xE9).bytes, "code size 5"},
      {Code().i32(-1).i32(0).bytes, "code size -1"},
      {Code().i32(1).i32(1).i32(1).op(0xE9).bytes, "offset 1 lies outside"},
      {Code().i32(1).i32(1).i32(-4).op(0xE9).bytes, "offset -4 lies outside"},
      {Code().i32(1).i32(3).i32(0).bytes, "truncated"},
  };
  for (const auto& [section, what] : cases) {
    std::string message = LoadError(section);
    EXPECT_EQ(message.rfind("Bn001000.zsc: ", 0), 0u) << message;
    EXPECT_NE(message.find(what), std::string::npos) << message;
  }
}

TEST_F(ImageTest, CompiledFileRoundTrip) {
  ASSERT_TRUE(CompileText("@a x = 1 end @b Say(1, \"hi\") end"));
  std::vector<uint8_t> bytes = CompiledScriptBytes();
  fs::path file = fs::temp_directory_path() / ("dalmuri_image_" + std::to_string(::getpid()) + ".zsc");
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  LoadCompiledScript(file.c_str());
  fs::remove(file);
  EXPECT_EQ(std::vector<uint8_t>(g_script.code, g_script.code + g_script.codeSize), CompiledCode());
  EXPECT_EQ(std::vector<int32_t>(g_script.entries, g_script.entries + g_script.entryCount), CompiledEntries());
  // The file was removed above, so the same path now tests a missing file.
  EXPECT_THROW(LoadCompiledScript(file.c_str()), FatalException);
}

// A Say handler that keeps what it read.
char g_text[16];
int32_t g_length;
int32_t g_speaker;
// The operands must be read in the order the compiler wrote them, speaker first, because each read
// moves on to the next operand.
void ReadSay() {
  g_speaker = ReadValueOperand();
  g_length = ReadStringOperand(g_text, sizeof g_text);
}

TEST_F(ImageTest, TextOperandsAreRestoredAndNameTheHero) {
  g_script.commands[0] = ReadSay;
  // Both names are three syllables, six bytes in CP949, so replacing one by the other keeps the
  // length of the text.
  const std::string hero = K("주인공");
  const std::string name = K("도담새");
  struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"", ""},
      {"abc", "abc"},
      {"ab" + hero, "ab" + name},                  // at the very end
      {hero + "x" + hero, name + "x" + name},
      {hero.substr(0, 5), hero.substr(0, 5)},      // shorter than the name
      {"0123456789abcdefXYZ", "0123456789abcde"},  // cut to the buffer, all read
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(CompileText("@m Say(7, \"" + c.text + "\") Mark(1) end"));
    // Mark follows Say to test the position. If Say's text were not consumed to its end, the run
    // would go wrong here and show a box.
    g_script.commands[9] = [] { ReadValueOperand(); };
    InstallCompiledImage();
    RunScript(0);
    EXPECT_EQ(g_speaker, 7);
    // The length is that of the text in the script, not of what fitted: the last case gives 19,
    // although the 16-byte buffer keeps 15 characters and the terminator.
    EXPECT_EQ(g_length, static_cast<int32_t>(c.text.size()));
    EXPECT_EQ(std::string(g_text), c.expected) << c.text;
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;  // Mark read its operand at the right place
  }
}

TEST_F(ImageTest, NegativeOrOverlongTextLengthEndsTheRun) {
  g_script.commands[0] = ReadSay;
  // The second number stands where the text's length belongs. After it only the 0xE9 byte is left,
  // so a length of 9 reaches past the end of the code.
  const std::vector<uint8_t> cases[] = {
      Code().op(0).num(1).num(-1).op(0xE9).bytes,
      Code().op(0).num(1).num(9).op(0xE9).bytes,
  };
  for (const auto& code : cases) {
    std::vector<uint8_t> section = Code().i32(static_cast<int32_t>(code.size())).i32(1).i32(0).bytes;
    section.insert(section.end(), code.begin(), code.end());
    ByteReader in(section, "hand.zsc");
    LoadScriptSection(in);
    // Cleared for each case, so that exactly one box must come from this run.
    boxes.clear();
    RunScript(0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Script slot 0, offset 0: "), std::string::npos) << boxes[0].text;
  }
}

}  // namespace
