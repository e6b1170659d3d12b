/*
 * Formats a message, cuts it to the box's size and shows it converted to UTF-8. FatalError() then
 * runs the registered shutdown and exits, unless ThrowOnFatal() has switched it to throwing, which
 * happens before the box appears. The shutdown and the switch are shared by the whole process, so
 * the last setting holds for every caller.
 */
#include "common/fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "common/format.h"
#include "common/korean.h"
#include "platform/platform.h"

namespace {

void (*g_shutdown)() = nullptr;
bool g_throw = false;

// A box text is cut to 259 characters, as the message buffer holds 260.
std::string BoxText(const char* format, va_list args) {
  std::string text = FormatArgs(format, args);
  if (text.size() > 259) text.resize(259);
  return text;
}

}  // namespace

void SetFatalShutdown(void (*shutdown)()) { g_shutdown = shutdown; }

void ThrowOnFatal(bool on) { g_throw = on; }

void FatalError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = BoxText(format, args);
  // The list is closed here because the throw below leaves the function.
  va_end(args);
  if (g_throw) throw FatalException{text};
  platform::MessageBox("Error", Cp949ToUtf8(text).c_str(), platform::Buttons::YesNo, platform::Icon::Error);
  if (g_shutdown) {
    auto shutdown = g_shutdown;
    g_shutdown = nullptr;  // a fatal error inside the shutdown does not loop
    shutdown();
  }
  std::exit(1);
}

void InfoBox(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = BoxText(format, args);
  va_end(args);
  platform::MessageBox("Information", Cp949ToUtf8(text).c_str(), platform::Buttons::Ok,
                       platform::Icon::Information);
}
