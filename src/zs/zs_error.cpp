/*
 * Reports the script compiler's fatal errors. ZsAlloc and ZsOpen pass their failures to ZsError,
 * so their callers get a usable pointer or no return at all.
 */
#include "zs/zs_error.h"

#include <cstdarg>
#include <cstdlib>

#include "common/fatal.h"
#include "common/files.h"
#include "common/format.h"
#include "common/korean.h"
#include "common/source.h"
#include "platform/platform.h"

namespace {

bool g_throwZs = false;

}  // namespace

void ThrowOnZsError(bool on) { g_throwZs = on; }

void ZsError(const char* format, ...) {
  char text[260];
  va_list args;
  va_start(args, format);
  FormatArgsTo(text, sizeof text, format, args);
  va_end(args);
  // Thrown before the box opens, so a test does not wait for a click.
  if (g_throwZs) throw FatalException{text};
  platform::MessageBox("ZSerror", Cp949ToUtf8(text).c_str(), platform::Buttons::Ok, platform::Icon::Error);
  std::exit(1);
}

void* ZsAlloc(size_t bytes, const SourcePlace& where) {
  // calloc may return null for 0 bytes, which would look like a failure here; 1 byte is requested
  // instead.
  void* block = std::calloc(bytes ? bytes : 1, 1);
  if (!block)
    ZsError("%s(%d) : \n %d alloc Err\n", ModuleName(where).c_str(), where.line,
            static_cast<int>(bytes));
  return block;
}

FILE* ZsOpen(const char* path, const char* mode) {
  FILE* f = OpenResolved(path, mode);
  if (!f) ZsError("%s FILE PROCESS ERROR.\n", path);
  return f;
}
