// Summaries of the script formats: ZS sources compiled with the tree's
// declarations, compiled scripts and the declarations file itself.
#include <algorithm>

#include "cli/dalmuri-data/info.h"
#include "cli/dalmuri-data/script_check.h"
#include "common/bytes.h"
#include "common/fatal.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"
#include "zs/compiler_state.h"
#include "zs/image.h"

void ZsSourceSummary(const InfoFile& file, Summary& s) {
  // Counts newline bytes, so text after the last newline is not counted as a line, and an empty
  // file has 0.
  const long long lines = std::count(file.bytes.begin(), file.bytes.end(), '\n');
  s.Count("lines", lines, "lines");
  const std::string declPath = DeclarationsPath(file.dataRoot, file.path);
  std::string problem;
  // The compiler is given the paths, not file.bytes, and leaves its result in the global
  // g_compiler. The sizes below are read from there, so they hold only after a successful compile
  // and before the next one.
  if (!CompileSource(declPath, file.path, problem)) FatalError("%s", problem.c_str());
  s.Say("compiles").Str("declarations", declPath).Count("codeSize", g_compiler.codeSize, "code bytes")
      .Count("entries", g_compiler.entryCount, "entries");
}

void CompiledScriptSummary(const InfoFile& file, Summary& s) {
  ByteReader in(file.bytes, file.path);
  const ScriptSection section = ReadScriptSection(in);
  s.Count("codeSize", section.codeSize, "code bytes").Count("entries", section.entryCount, "entries");
}

void DeclarationsSummary(const InfoFile& file, Summary& s) {
  // The buffers have to be there before LoadDeclarations, which fills g_compiler's tables; the two
  // counts are read from these afterwards.
  EnsureCompilerBuffers();
  if (!LoadDeclarations(file.bytes, file.path)) FatalError("%s", DescribeCompileError().c_str());
  s.Count("variables", g_compiler.variables.count, "variables").Count("commands", g_compiler.commands.count, "commands");
}
