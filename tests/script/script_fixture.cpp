/*
 * Supplies what the script tests build on: a builder for expected byte sequences, wrappers that
 * compile text and copy out the result, and a platform backend that records message boxes and
 * replays prepared answers. ScriptTest ties these together by installing the backend and resetting
 * settings and runtime before each test.
 */
#include "script_fixture.h"

#include "common/fatal.h"
#include "common/paths.h"
#include "common/settings.h"
#include "script/runtime.h"
#include "shell/game_state.h"
#include "zs/compiler.h"
#include "zs/compiler_state.h"
#include "zs/zs_error.h"

// "last" is the highest variable a run accepts; "far" compiles but is one past it.
const char* const kTestDeclarations =
    "; test declarations\n"
    "variable\n"
    "x 10\ny 11\nz 12\nn 20\nlast 899\nfar 900\n"
    "end\n"
    "function\n"
    "Say is 0\nWait i 2\nTwo ii 5\nPair \"is\" 6\nNothing null 7\nBad iq 8\nMark i 9\n"
    "Quit null 10\nStop null 11\nLogo null 12\nReload null 13\nBeyond null 120\n"
    "end\n";

Code& Code::op(uint8_t b) {
  bytes.push_back(b);
  return *this;
}

Code& Code::i32(int32_t v) {
  // Lowest byte first. The shift works on the unsigned value, so -1 gives four 0xFF bytes, and
  // 9999 gives 0F 27 00 00.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return *this;
}

Code& Code::var(int32_t n) { return op(0xED).i32(n); }

Code& Code::num(int32_t v) { return op(0xEE).i32(v); }

Code& Code::text(const std::string& s) {
  num(static_cast<int32_t>(s.size()));
  // Each byte is inverted and no terminator follows: "t" becomes EE 01 00 00 00 8B.
  for (char c : s) op(static_cast<uint8_t>(~c));
  return *this;
}

bool CompileText(const std::string& source, const std::string& declarations, const std::string& path) {
  return CompileScriptText(std::vector<uint8_t>(declarations.begin(), declarations.end()), "Zs.Dat",
                           std::vector<uint8_t>(source.begin(), source.end()), path);
}

std::vector<uint8_t> CompiledCode() { return {g_compiler.code, g_compiler.code + g_compiler.codeSize}; }

std::vector<int32_t> CompiledEntries() { return {g_compiler.entries, g_compiler.entries + g_compiler.entryCount}; }

bool RecordingBackend::MessageBox(const char* title, const char* text, platform::Buttons buttons, platform::Icon) {
  RecordedBox box{title, text};
  if (boxes) boxes->push_back(box);
  // Runs before the answer list is read, so a test can still change the answers from inside it.
  if (onBox && *onBox) (*onBox)(box);
  if (!answers || answers->empty()) return buttons == platform::Buttons::Ok;
  bool answer = answers->front();
  answers->pop_front();
  return answer;
}

void ScriptTest::SetUp() {
  ThrowOnFatal(true);
  ThrowOnZsError(true);
  auto backend = std::make_unique<RecordingBackend>();
  // The backend points into this fixture, so TearDown has to drop it before the fixture is
  // destroyed.
  backend->boxes = &boxes;
  backend->answers = &answers;
  backend->onBox = &onBox;
  platform::UseBackend(std::move(backend));
  ResetSettings();
  g_loop.gameState = kStatePlay;
  ResetScriptRuntime();
  InitScriptRuntime();
}

void ScriptTest::TearDown() {
  ResetScriptRuntime();
  platform::DropBackend();
  SetDataRoot(".");
  ThrowOnZsError(false);
  ThrowOnFatal(false);
}
