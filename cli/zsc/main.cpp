// zsc: the ZS compiler and disassembler.
//   zsc [--decl Zs.Dat] SOURCE.z [-o OUT]   compiles SOURCE.z to OUT (SOURCE.zsc)
//   zsc [--decl Zs.Dat] --disasm FILE       lists a compiled script
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <vector>

#include "common/bytes.h"
#include "common/command_line.h"
#include "common/fatal.h"
#include "common/files.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"
#include "zs/compiler_state.h"
#include "zs/disasm.h"
#include "zs/image.h"
#include "zs/zs_error.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    "usage: zsc [--decl Zs.Dat] SOURCE.z [-o OUT]   compile (OUT defaults to SOURCE.zsc)\n"
    "       zsc [--decl Zs.Dat] --disasm FILE       list a compiled script\n"
    "The declarations default to Zs.Dat beside SOURCE or FILE. Sources may be\n"
    "UTF-8 or CP949; texts are written as CP949.\n";

struct Options {
  std::string decl;
  std::string input;
  std::string output;
  bool disasm = false;
};

Options Parse(CommandLine& line) {
  Options o;
  while (line.Next()) {
    if (line.Is("--decl")) {
      o.decl = line.Value();
    } else if (line.Is("-o")) {
      o.output = line.Value();
    } else if (line.Is("--disasm")) {
      o.disasm = true;
    } else if (line.IsOption()) {
      line.Reject();
    } else if (o.input.empty()) {
      o.input = line.Word();
    } else {
      line.Fail("more than one input file: '" + o.input + "' and '" + line.Word() + "'");
    }
  }
  if (o.input.empty()) line.Fail("no input file");
  if (o.disasm && !o.output.empty()) line.Fail("-o does not go with --disasm");
  if (o.output.empty()) o.output = o.input + "sc";
  return o;
}

// Paths are handed to the game's file services as absolute host paths.
std::string HostPath(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }

// A path for messages: relative to the working folder when below it.
std::string Shown(const std::string& path) {
  fs::path relative = fs::path(path).lexically_relative(fs::current_path());
  return relative.empty() || *relative.begin() == ".." ? path : relative.string();
}

// Zs.Dat in the folder of `input`, whatever the case of its name.
std::string DefaultDeclarations(const std::string& input) {
  fs::path dir = fs::path(HostPath(input)).parent_path();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (strcasecmp(e.path().filename().c_str(), "Zs.Dat") == 0) return e.path().string();
  return (dir / "Zs.Dat").string();
}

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
  if (std::fclose(f) != 0 || !ok) ZsError("%s FILE PROCESS ERROR.\n", path.c_str());
}

int Compile(const Options& o, const std::string& declPath, const std::vector<uint8_t>& declarations) {
  std::string source = HostPath(o.input);
  std::string output = HostPath(o.output);
  if (!CompileScriptText(declarations, declPath, ReadOrExit(source, "source"), source)) {
    g_compiler.error.file = Shown(g_compiler.error.file);
    std::fprintf(stderr, "%s\n", DescribeCompileError().c_str());
    std::error_code ec;
    fs::remove(output, ec);  // a stale compiled file must not pass for this source
    return 1;
  }
  WriteOutput(output, CompiledScriptBytes());
  return 0;
}

int Disasm(const Options& o, const std::string& declPath, const std::vector<uint8_t>& declarations) {
  if (!LoadDeclarations(declarations, declPath)) {
    g_compiler.error.file = Shown(g_compiler.error.file);
    std::fprintf(stderr, "%s\n", DescribeCompileError().c_str());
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
  std::string declPath = HostPath(o.decl.empty() ? DefaultDeclarations(o.input) : o.decl);
  std::vector<uint8_t> declarations = ReadOrExit(declPath, "declarations");
  AllocCompilerBuffers();
  int status = o.disasm ? Disasm(o, declPath, declarations) : Compile(o, declPath, declarations);
  FreeCompilerBuffers();
  return status;
}
