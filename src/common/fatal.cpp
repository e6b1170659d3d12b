#include "common/fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "common/korean.h"
#include "platform/platform.h"

namespace {

void (*g_shutdown)() = nullptr;
bool g_throw = false;

// The box texts are cut to 259 characters, as the message buffer holds 260.
void Format(char (&out)[260], const char* format, va_list args) { std::vsnprintf(out, sizeof out, format, args); }

}  // namespace

void SetFatalShutdown(void (*shutdown)()) { g_shutdown = shutdown; }

void ThrowOnFatal(bool on) { g_throw = on; }

void FatalError(const char* format, ...) {
  char text[260];
  va_list args;
  va_start(args, format);
  Format(text, format, args);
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
  char text[260];
  va_list args;
  va_start(args, format);
  Format(text, format, args);
  va_end(args);
  platform::MessageBox("Information", Cp949ToUtf8(text).c_str(), platform::Buttons::Ok,
                       platform::Icon::Information);
}
