/*
 * Saves the shown frame as a PNG named after the local time and reports the outcome on the message
 * line.
 */
#include "shell/screenshot.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/korean.h"
#include "common/paths.h"
#include "platform/platform.h"
#include "text/requests.h"

std::string ScreenshotName(std::time_t when, int n) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("dalmuri-") + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
}

void TakeScreenshot() {
  namespace fs = std::filesystem;
  const fs::path folder = UserFilePath(kScreenshotFolder);
  std::error_code error;
  fs::create_directories(folder, error);  // a failure shows as the write's
  const std::time_t now = std::time(nullptr);
  fs::path file;
  // An empty `file` forces the first pass. If the plain name is taken, n = 2 tries the same name
  // ending in "-2", and so on. An error in exists() counts as a free name and ends the search.
  for (int n = 1; file.empty() || fs::exists(file, error); ++n) file = folder / ScreenshotName(now, n);
  if (platform::WriteShownFrame(file.string())) {
    SetMessage(K("화면 저장: %s"), file.filename().c_str());
    return;
  }
  std::fprintf(stderr, "dalmuri: the screenshot %s could not be written\n", file.c_str());
  SetMessage("%s", K("화면을 저장하지 못했습니다."));
}
