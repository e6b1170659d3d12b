/*
 * Reads POT files and script sources from the host and builds bundle bytes in memory; writing them
 * out is left to the caller. Each reader and the packer stop at the first failing step, return
 * false and leave the reason in `error`.
 */
#include "dalmuri-pack/pack.h"

#include <filesystem>

#include "common/fatal.h"
#include "common/files.h"
#include "common/korean.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"
#include "zs/image.h"

namespace fs = std::filesystem;

namespace {

// Resolves against the current folder and folds "." and ".." by text alone, without following
// links.
std::string HostPath(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }

}  // namespace

bool ReadHostFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  if (ReadWholeIfExists(HostPath(path).c_str(), bytes)) return true;
  error = "cannot read " + path;
  return false;
}

bool ReadTextPotFile(const std::string& path, PotData& pot, std::string& error) {
  std::vector<uint8_t> bytes;
  return ReadHostFile(path, bytes, error) && DecodeTextPot(std::string(bytes.begin(), bytes.end()), path, pot, error);
}

bool ReadBinaryPotFile(const std::string& path, PotData& pot, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadHostFile(path, bytes, error)) return false;
  // Makes a fatal error in the decoder throw, so that a damaged file comes back as false with a
  // message instead of ending the tool.
  ThrowOnFatal(true);
  try {
    ByteReader in(bytes, path);
    pot = DecodeBinaryPot(in);
  } catch (const FatalException& e) {
    error = Cp949ToUtf8(e.message);
    return false;
  }
  return true;
}

bool PackBundle(const PotData& pot, const std::string& scriptPath, const std::string& declPath,
                std::vector<uint8_t>& bundle, std::string& error) {
  std::vector<uint8_t> declarations, source;
  if (!ReadHostFile(declPath, declarations, error) || !ReadHostFile(scriptPath, source, error)) return false;
  if (!CompileScriptText(declarations, HostPath(declPath), source, HostPath(scriptPath))) {
    error = DescribeCompileError();
    return false;
  }
  // CompiledScriptBytes takes no argument: it hands over what the compile above left in the
  // compiler's state, so no other compile may come between.
  bundle = EncodeBundle(pot, CompiledScriptBytes());
  return true;
}
