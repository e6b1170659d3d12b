/*
 * Turns the state a compilation leaves in g_compiler into a list of diagnostics, and runs the
 * compiler over a folder of scripts. CheckScriptFolder gathers and sorts the paths, then reads,
 * compiles and reports one script at a time. The list has to be taken right after each
 * compilation, since it is built from the one global compiler state.
 */
#include "zs/diagnostics.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>

#include "common/files.h"
#include "common/korean.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"

namespace fs = std::filesystem;

std::vector<Diagnostic> CompileDiagnostics(bool failed) {
  const CompilerState& c = g_compiler;
  std::vector<Diagnostic> list;
  if (failed) {
    const CompileErrorRecord& e = c.error;
    const std::string token = ShownToken(e.token);
    list.push_back({Diagnostic::Error, {e.file, e.line, e.column},
                    "error " + std::to_string(e.number) + ": " + CompileErrorMessage(e.number) + " (near '" + token + "')"});
    // A failure gives exactly two entries, the error and then its note; DescribeCompileError
    // indexes both.
    list.push_back({Diagnostic::Note, e.noteAt, e.note});
    return list;
  }
  for (const CompileWarning& w : c.warnings) list.push_back({Diagnostic::Warning, w.at, w.text});
  return list;
}

std::string DescribeCompileError() {
  const std::vector<Diagnostic> list = CompileDiagnostics(true);
  return FormatDiagnostic(list[0]) + "\n" + FormatDiagnostic(list[1]);
}

std::string FormatDiagnostic(const Diagnostic& d) {
  static const char* const kKinds[] = {"error", "note", "warning"};
  const std::string place = d.at.file + ":" + std::to_string(d.at.line + 1) + ":" + std::to_string(d.at.column) + ": ";
  // An error's text starts with its number: "error 1: Systax error".
  return place + (d.kind == Diagnostic::Error ? "" : std::string(kKinds[d.kind]) + ": ") + d.text;
}

bool IsMapScriptName(const std::string& name) {
  // The length test asks for at least one character between prefix and ending: "bn1.z" passes,
  // "bn.z" does not. Case is ignored in both comparisons.
  return name.size() > 4 && strncasecmp(name.c_str(), "bn", 2) == 0 &&
         strcasecmp(name.c_str() + name.size() - 2, ".z") == 0;
}

std::string DeclarationsBeside(const std::string& folder) {
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and the plain name is returned.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (strcasecmp(e.path().filename().c_str(), "Zs.Dat") == 0) return e.path().string();
  return (fs::path(folder) / "Zs.Dat").string();
}

CheckSummary CheckScriptFolder(const std::string& folder, const std::string& declarations,
                               const std::function<void(const Diagnostic&)>& report) {
  std::vector<fs::path> scripts;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && IsMapScriptName(it->path().filename().string())) scripts.push_back(it->path());
  // Directory order is unspecified, so sorting keeps the reports in the same order from run to
  // run.
  std::sort(scripts.begin(), scripts.end());
  CheckSummary summary;
  for (const fs::path& script : scripts) {
    ++summary.scripts;
    const std::string declPath = declarations.empty() ? DeclarationsBeside(script.parent_path().string()) : declarations;
    std::vector<uint8_t> declText, source;
    const std::string sourcePath = script.string();
    const bool noDecl = !ReadWholeIfExists(declPath.c_str(), declText);
    // The source is not read when the declarations failed, so one script gets one "cannot read"
    // error, and noDecl tells which file it names.
    if (noDecl || !ReadWholeIfExists(sourcePath.c_str(), source)) {
      report({Diagnostic::Error, {noDecl ? declPath : sourcePath, 0, 1},
              std::string("error: cannot read ") + (noDecl ? "the declarations" : "the script")});
      ++summary.failed;
      continue;
    }
    const bool ok = CompileScriptText(declText, declPath, source, sourcePath);
    if (!ok) ++summary.failed;
    for (const Diagnostic& d : CompileDiagnostics(!ok)) {
      if (d.kind == Diagnostic::Warning) ++summary.warnings;
      report(d);
    }
  }
  return summary;
}
