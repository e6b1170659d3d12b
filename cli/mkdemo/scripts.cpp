// SCRIPT/: the declarations and the demo's ZS sources with their compiled
// files, so that a game maker can also compile them again inside the game.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <strings.h>
#include <vector>

#include "common/files.h"
#include "mkdemo/demo.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"
#include "zs/diagnostics.h"
#include "zs/image.h"

namespace fs = std::filesystem;

namespace {

bool ReadContent(const fs::path& path, std::vector<uint8_t>& bytes) {
  std::string absolute = fs::absolute(path).string();
  if (ReadWholeIfExists(absolute.c_str(), bytes)) return true;
  std::fprintf(stderr, "mkdemo: cannot read %s\n", path.c_str());
  return false;
}

bool CompileMapScript(const Demo& demo, const std::vector<uint8_t>& declarations, const fs::path& declPath,
                      const fs::path& source, const std::vector<uint8_t>& bytes) {
  std::string name = source.filename().string();
  if (!CompileScriptText(declarations, declPath.string(), bytes, fs::absolute(source).string())) {
    std::fprintf(stderr, "mkdemo: %s\n", DescribeCompileError().c_str());
    return false;
  }
  return WriteDemoFile(demo, "SCRIPT/" + name + "sc", CompiledScriptBytes());
}

// The demo stays clean: a script with anything to say, even a warning,
// stops the build, as `zsc -Werror --check` would.
bool CheckScripts(const fs::path& dir, const fs::path& declPath) {
  int said = 0;
  CheckScriptFolder(dir.string(), declPath.string(), [&](const Diagnostic& d) {
    std::fprintf(stderr, "mkdemo: %s\n", FormatDiagnostic(d).c_str());
    ++said;
  });
  return said == 0;
}

}  // namespace

bool MakeScripts(const Demo& demo) {
  fs::path dir = fs::path(demo.content) / "script";
  fs::path declPath = fs::absolute(dir / "Zs.Dat");
  std::vector<uint8_t> declarations;
  if (!ReadContent(declPath, declarations) || !CheckScripts(dir, declPath)) return false;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::vector<uint8_t> bytes;
    if (!ReadContent(file, bytes) || !WriteDemoFile(demo, "SCRIPT/" + file.filename().string(), bytes)) return false;
    if (IsMapScriptName(file.filename().string()) && !CompileMapScript(demo, declarations, declPath, file, bytes))
      return false;
  }
  return true;
}
