/*
 * Reads an included file once and lexes its kept text in both passes. In the first pass
 * KeepIncludedFile appends the text to the source buffer and records its place; either pass then
 * takes the next record by the includesMet counter. That counter must be back at zero before the
 * second pass.
 */
#include "zs/include.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "common/files.h"
#include "common/paths.h"
#include "zs/compile_errors.h"
#include "zs/compiler_state.h"
#include "zs/lexer.h"

namespace {

std::string RelativeTo(const std::string& including, const char* name) {
  size_t slash = including.find_last_of("\\/");
  // The slash is kept: `map/a.z` including `b.z` gives `map/b.z`. Without a slash the name stands
  // alone.
  return (slash == std::string::npos ? std::string() : including.substr(0, slash + 1)) + name;
}

void KeepIncludedFile() {
  CompilerState& c = g_compiler;
  const LexerState& l = c.lexer;
  std::string path = RelativeTo(*l.frames[l.depth].name, l.text);
  std::vector<uint8_t> bytes;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ResolvePath(path.c_str()), ec) || !ReadWholeIfExists(path.c_str(), bytes))
    CompileFail(kErrFileNotFound);
  std::string text = PrepareSourceText(bytes);
  if (c.includeCount >= kMaxIncludes) CompileFail(kErrTooManyIncludes);
  if (text.size() > static_cast<size_t>(kSourceCapacity - c.sourceLength)) CompileFail(kErrSourceTooLong);
  IncludedFile& f = c.includes[c.includeCount++];
  f.path = path;
  f.start = c.sourceLength;
  f.length = static_cast<int32_t>(text.size());
  std::memcpy(c.source + f.start, text.data(), text.size());
  c.sourceLength += f.length;
}

}  // namespace

void IncludeFile(bool firstPass) {
  CompilerState& c = g_compiler;
  if (NextToken() != kTokString) CompileFail(kErrSyntax);
  if (firstPass) KeepIncludedFile();
  if (c.includesMet >= c.includeCount) CompileFail(kErrFileNotFound);
  const IncludedFile& f = c.includes[c.includesMet++];
  // The lexer's frame keeps pointers to the text and the path, so both must stay in place while it
  // is read.
  EnterIncludedText(c.source + f.start, f.length, &f.path);
}
