/*
 * Compiles one script source with the game's compiler: the declarations and the source are read
 * whole, then handed over together, and the first step that fails leaves its reason in `problem`.
 * The compiler keeps its buffers in global state, so they are allocated before the first compile
 * and reused by later ones.
 */
#include "cli/dalmuri-data/script_check.h"

#include <filesystem>
#include <vector>

#include "cli/dalmuri-data/data_file.h"
#include "cli/dalmuri-data/recognise.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"
#include "zs/compiler_state.h"

namespace fs = std::filesystem;

std::string DeclarationsPath(const std::string& dataRoot, const std::string& source) {
  const std::string inTree = FindInFolder(FindInFolder(dataRoot, "SCRIPT"), "Zs.Dat");
  if (fs::exists(inTree)) return inTree;
  // Returned without an existence check, so a missing file only shows when the path is read.
  return FindInFolder(fs::path(source).parent_path().string(), "Zs.Dat");
}

void EnsureCompilerBuffers() {
  if (!g_compiler.source) AllocCompilerBuffers();
}

bool CompileSource(const std::string& declPath, const std::string& source, std::string& problem) {
  EnsureCompilerBuffers();
  std::vector<uint8_t> declarations, text;
  if (!ReadHostFile(declPath, declarations)) {
    problem = declPath + ": cannot read the declarations";
    return false;
  }
  if (!ReadHostFile(source, text)) {
    problem = source + ": cannot read the file";
    return false;
  }
  if (CompileScriptText(declarations, declPath, text, source)) return true;
  problem = DescribeCompileError();
  return false;
}
