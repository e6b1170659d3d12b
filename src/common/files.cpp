#include "common/files.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/fatal.h"
#include "common/korean.h"
#include "common/paths.h"
#include "common/source.h"
#include "platform/platform.h"

namespace {

// The C library on this system has no text mode: "rt" is "r".
std::string HostMode(const char* mode) {
  std::string m;
  for (const char* c = mode; *c; ++c)
    if (*c != 't') m += *c;
  return m;
}

// The size the file reports, as a hint only: a folder may report any number.
size_t SizeHint(FILE* f) {
  constexpr long kLargestHint = 1L << 28;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  std::rewind(f);
  return size > 0 && size <= kLargestHint ? static_cast<size_t>(size) : 0;
}

// The whole file into `bytes`, whose memory is kept when it is large enough
// already: one read when the hint is right (the byte past it shows the end).
void ReadAll(FILE* f, std::vector<uint8_t>& bytes) {
  bytes.resize(SizeHint(f) + 1);
  size_t n = 0;
  for (;;) {
    n += std::fread(bytes.data() + n, 1, bytes.size() - n, f);
    if (n < bytes.size()) break;  // the end, or an error, came first
    bytes.resize(2 * n);
  }
  bytes.resize(n);
}

}  // namespace

FILE* OpenResolved(const char* path, const char* mode) {
  return std::fopen(ResolvePath(path).c_str(), HostMode(mode).c_str());
}

FILE* OpenChecked(const char* path, const char* mode, const SourcePlace& where) {
  FILE* f = OpenResolved(path, mode);
  if (!f)
    FatalError(" File Open Error '%s' [%s][%d]\n", path, ModuleName(where).c_str(), where.line);
  return f;
}

void CloseIfOpen(FILE*& file) {
  if (file) std::fclose(file);
  file = nullptr;
}

FILE* OpenWithRetry(const char* path, const char* mode) {
  for (;;) {
    if (FILE* f = OpenResolved(path, mode)) return f;
    std::string text = Cp949ToUtf8(path) + " file open error.";
    if (!platform::MessageBox("ERROR", text.c_str(), platform::Buttons::YesNo, platform::Icon::Warning))
      return nullptr;
  }
}

bool GameFileExists(const char* path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(ResolvePath(path), ec);
}

std::vector<uint8_t> ReadWholeChecked(const char* path, const SourcePlace& where) {
  std::vector<uint8_t> bytes;
  ReadWholeChecked(path, bytes, where);
  return bytes;
}

void ReadWholeChecked(const char* path, std::vector<uint8_t>& into, const SourcePlace& where) {
  FILE* f = OpenChecked(path, "rb", where);
  ReadAll(f, into);
  std::fclose(f);
}

bool ReadHostFile(const std::string& path, std::vector<uint8_t>& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  ReadAll(f, out);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool ReadWholeIfExists(const char* path, std::vector<uint8_t>& out) {
  FILE* f = OpenResolved(path, "rb");
  if (!f) return false;
  ReadAll(f, out);
  std::fclose(f);
  return true;
}

void* AllocBlock(size_t bytes, const SourcePlace& where) {
  void* block = std::calloc(bytes ? bytes : 1, 1);
  if (!block)
    FatalError("%s FILE %d LINE --> %d size alloc error.\n", ModuleName(where).c_str(),
               where.line, static_cast<int>(bytes));
  return block;
}

void FreeBlock(void* block) { std::free(block); }
