// zsc: the ZS compiler and disassembler.
//   zsc [--decl Zs.Dat] SOURCE.z [-o OUT]   compiles SOURCE.z to OUT (SOURCE.zsc)
//   zsc [--decl Zs.Dat] --disasm FILE       lists a compiled script
//   zsc [--decl Zs.Dat] --check DIR         checks every map script below DIR
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/command_line.h"
#include "common/fatal.h"
#include "common/files.h"
#include "zs/compiler.h"
#include "zs/compiler_state.h"
#include "zs/diagnostics.h"
#include "zs/disasm.h"
#include "zs/image.h"
#include "zs/zs_error.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    "usage: zsc [--decl Zs.Dat] SOURCE.z [-o OUT]   compile (OUT defaults to SOURCE.zsc)\n"
    "       zsc [--decl Zs.Dat] --disasm FILE       list a compiled script\n"
    "       zsc [--decl Zs.Dat] --check DIR         compile every map script (Bn*.z) below\n"
    "                                               DIR, writing nothing, and report all\n"
    "  -Werror   warnings count as errors          -w   no warnings\n"
    "The declarations default to Zs.Dat beside SOURCE or FILE. Sources may be\n"
    "UTF-8 or CP949; texts are written as CP949. Diagnostics go to stderr as\n"
    "FILE:LINE:COL: error N: MESSAGE, then a note saying what was expected and\n"
    "found; warnings (texts the dialogue box would refuse, leave blank, overlap\n"
    "or cut) leave the exit status 0 unless -Werror is given.\n";

// What the command line asked for. An empty decl means none was given: main then looks beside the
// input, while Check passes the emptiness on. Parse fills an empty output itself.
struct Options {
  std::string decl;
  std::string input;
  std::string output;
  bool disasm = false;
  bool check = false;
  bool warningsAreErrors = false;
  bool quiet = false;  // -w
};

// Takes the words in any order and tests how they combine only once all are read, so "-o OUT" may
// stand before or after the source. The first word that is no option becomes the input; a second
// one is an error.
Options Parse(CommandLine& line) {
  Options o;
  while (line.Next()) {
    if (line.Is("--decl")) {
      o.decl = line.Value();
    } else if (line.Is("-o")) {
      o.output = line.Value();
    } else if (line.Is("--disasm")) {
      o.disasm = true;
    } else if (line.Is("--check")) {
      o.check = true;
    } else if (line.Is("-Werror")) {
      o.warningsAreErrors = true;
    } else if (line.Is("-w")) {
      o.quiet = true;
    } else if (line.IsOption()) {
      line.Reject();
    } else if (o.input.empty()) {
      o.input = line.Word();
    } else {
      line.Fail("more than one input file: '" + o.input + "' and '" + line.Word() + "'");
    }
  }
  if (o.input.empty()) line.Fail(o.check ? "no folder to check" : "no input file");
  if (o.disasm && o.check) line.Fail("--disasm and --check exclude each other");
  // Has to come before output gets its default below, or every --disasm and --check run would seem
  // to have been given -o.
  if ((o.disasm || o.check) && !o.output.empty()) line.Fail("-o goes only with a compilation");
  if (o.check && !fs::is_directory(o.input)) line.Fail("--check: '" + o.input + "' is not a folder");
  // A missing file for --disasm is not caught here; ReadOrExit reports it when Disasm reads it.
  if (!o.check && !o.disasm && !fs::is_regular_file(o.input))
    line.Fail("no source file '" + o.input + "'");
  // Appending "sc" to the whole name turns "a.z" into "a.zsc". The other two modes get a name as
  // well but write nothing to it.
  if (o.output.empty()) o.output = o.input + "sc";
  return o;
}

// Paths are handed to the game's file services as absolute host paths.
std::string HostPath(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }

// A path for messages: relative to the working folder when below it.
std::string Shown(const std::string& path) {
  // The relative path is empty when the two have no common root, and starts with ".." when the
  // file lies outside the working folder; both keep the path as given. From /a/b, /a/b/c.z shows
  // as c.z while /a/d.z stays whole.
  fs::path relative = fs::path(path).lexically_relative(fs::current_path());
  return relative.empty() || *relative.begin() == ".." ? path : relative.string();
}

// Zs.Dat in the folder of `input`, whatever the case of its name.
std::string DefaultDeclarations(const std::string& input) {
  return DeclarationsBeside(fs::path(HostPath(input)).parent_path().string());
}

// Ends the whole program with status 1 when the file cannot be read, so callers use the result
// without a test. `what` names the file's role in the message.
std::vector<uint8_t> ReadOrExit(const std::string& path, const char* what) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeIfExists(path.c_str(), bytes)) {
    std::fprintf(stderr, "zsc: cannot read %s '%s'\n", what, Shown(path).c_str());
    std::exit(1);
  }
  return bytes;
}

void WriteOutput(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = ZsOpen(path.c_str(), "wb");
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first in the test so that the file is closed even after a short write. Its result
  // counts too, since buffered bytes may reach the disk only then.
  if (std::fclose(f) != 0 || !ok) ZsError("%s FILE PROCESS ERROR.\n", path.c_str());
}

// Prints a diagnostic unless -w hides it; true when it fails the run.
bool Report(const Options& o, Diagnostic d) {
  const bool warning = d.kind == Diagnostic::Warning;
  // Tested before -Werror is looked at, so with both options a warning is neither printed nor
  // counted as a failure.
  if (warning && o.quiet) return false;
  // The diagnostic came by value, so shortening its path and adding to its text leave the caller's
  // copy alone.
  d.at.file = Shown(d.at.file);
  if (warning && o.warningsAreErrors) d.text += " [-Werror]";
  std::fprintf(stderr, "%s\n", FormatDiagnostic(d).c_str());
  return !warning || o.warningsAreErrors;
}

// Compiles the source in memory and writes the output only when no diagnostic fails the run. Under
// -Werror a script that compiled can therefore still end with status 1 and no output file.
int Compile(const Options& o, const std::string& declPath, const std::vector<uint8_t>& declarations) {
  std::string source = HostPath(o.input);
  std::string output = HostPath(o.output);
  const bool compiled = CompileScriptText(declarations, declPath, ReadOrExit(source, "source"), source);
  bool failed = false;
  // |= evaluates Report every time, so the diagnostics after the first failing one are printed as
  // well.
  for (const Diagnostic& d : CompileDiagnostics(!compiled)) failed |= Report(o, d);
  if (failed) {
    // With an error code remove does not throw when the system refuses the deletion; the run ends
    // with status 1 either way.
    std::error_code ec;
    fs::remove(output, ec);  // a stale compiled file must not pass for this source
    return 1;
  }
  WriteOutput(output, CompiledScriptBytes());
  return 0;
}

// The folder walk hands each diagnostic to Report, which alone decides the exit status. Neither -w
// nor -Werror is passed to the walk, so the totals printed at the end are its own counts, not the
// number of lines shown.
int Check(const Options& o) {
  bool failed = false;
  const CheckSummary s = CheckScriptFolder(HostPath(o.input), o.decl.empty() ? "" : HostPath(o.decl),
                                           [&](const Diagnostic& d) { failed |= Report(o, d); });
  std::fprintf(stderr, "zsc: %d script%s checked: %d with errors, %d warning%s\n", s.scripts, s.scripts == 1 ? "" : "s",
               s.failed, s.warnings, s.warnings == 1 ? "" : "s");
  return failed ? 1 : 0;
}

// The declarations are loaded before the script is read, and a failure there ends with status 1
// whatever Report returns. The listing goes to stdout and messages to stderr, so the listing can
// be redirected by itself.
int Disasm(const Options& o, const std::string& declPath, const std::vector<uint8_t>& declarations) {
  if (!LoadDeclarations(declarations, declPath)) {
    for (const Diagnostic& d : CompileDiagnostics(true)) Report(o, d);
    return 1;
  }
  std::string file = HostPath(o.input);
  std::vector<uint8_t> bytes = ReadOrExit(file, "compiled script");
  std::string problem;
  ScriptSection section;
  ThrowOnFatal(true);  // a damaged file is reported here, not in a box
  try {
    ByteReader in(bytes, Shown(file));
    section = ReadScriptSection(in);
  } catch (const FatalException& e) {
    std::fprintf(stderr, "zsc: %s\n", e.message.c_str());
    return 1;
  }
  ThrowOnFatal(false);
  if (!Disassemble(section, stdout, problem)) {
    std::fprintf(stderr, "zsc: %s: %s\n", Shown(file).c_str(), problem.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line("zsc", kUsage, argc, argv);
  Options o = Parse(line);
  // Branches off before any declarations are read: the default is sought beside a single input
  // file, whereas a folder check gets the given path, or an empty one, and is left to deal with
  // it.
  if (o.check) {
    AllocCompilerBuffers();
    const int status = Check(o);
    FreeCompilerBuffers();
    return status;
  }
  std::string declPath = HostPath(o.decl.empty() ? DefaultDeclarations(o.input) : o.decl);
  // Read before the buffers are allocated, so an unreadable file exits with nothing to free.
  std::vector<uint8_t> declarations = ReadOrExit(declPath, "declarations");
  AllocCompilerBuffers();
  // The status is kept in a variable so that the buffers, which must exist while either mode runs,
  // are freed before main returns.
  int status = o.disasm ? Disasm(o, declPath, declarations) : Compile(o, declPath, declarations);
  FreeCompilerBuffers();
  return status;
}
