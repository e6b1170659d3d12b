/*
 * Runs a compilation from start to finish on the global g_compiler. Both entry points reset that
 * state first, so each call discards the previous result and two compilations cannot overlap. A
 * CompileStop thrown by any stage inside the try block becomes a false return, with the details
 * left in g_compiler.error.
 */
#include "zs/compiler.h"

#include <cstring>

#include "zs/compile_errors.h"
#include "zs/compiler_state.h"
#include "zs/declarations.h"
#include "zs/emit.h"
#include "zs/lexer.h"
#include "zs/prepass.h"
#include "zs/translate.h"

namespace {

void LoadSource(const std::vector<uint8_t>& bytes) {
  CompilerState& c = g_compiler;
  std::string text = PrepareSourceText(bytes);
  bool tooLong = text.size() > static_cast<size_t>(kSourceCapacity);
  c.sourceLength = tooLong ? 0 : static_cast<int32_t>(text.size());
  std::memcpy(c.source, text.data(), c.sourceLength);
  // Lexing starts even for a source that is too long, as an empty text, so that CompileFail finds
  // a frame naming the source file. Exactly 100000 bytes are still accepted.
  StartLexing(c.source, c.sourceLength, &c.sourcePath);
  if (tooLong) CompileFail(kErrSourceTooLong);
}

void StartCompiler(const std::vector<uint8_t>& declarations, const std::string& declPath) {
  CompilerState& c = g_compiler;
  ResetCompiler();
  c.declPath = declPath;
  c.declText = PrepareSourceText(declarations);
}

}  // namespace

bool LoadDeclarations(const std::vector<uint8_t>& declarations, const std::string& declPath) {
  StartCompiler(declarations, declPath);
  try {
    ReadDeclarations();
    return true;
  } catch (const CompileStop&) {
    return false;
  }
}

bool CompileScriptText(const std::vector<uint8_t>& declarations, const std::string& declPath,
                       const std::vector<uint8_t>& source, const std::string& sourcePath) {
  StartCompiler(declarations, declPath);
  g_compiler.sourcePath = sourcePath;
  try {
    ReadDeclarations();
    LoadSource(source);
    Prepass();
    TranslateStatements();
    ResolveJumps();
    return true;
  } catch (const CompileStop&) {
    return false;
  }
}
