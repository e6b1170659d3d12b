/*
 * Loads the settings and, for a window on an 8-bit desktop, asks whether to go on; a false answer
 * loads them again and repeats the checks.
 */
#include "shell/startup.h"

#include "common/korean.h"
#include "common/settings.h"
#include "platform/platform.h"

void StartupSettings() {
  for (;;) {
    LoadSettings();
    if (g_settings.cancelled || g_settings.values.windowMode != 1 || platform::DesktopColourBits() != 8) return;
    const char* text =
        "256칼라 Windows모드에서 그림이 제대로 \n출력되지 않을수 있습니다. \nDirectX모드에서 실행하거나 \n"
        "Windows모드를 하이칼라나 트루칼라로 바꾸고 실행하세요.\n\n  게임을 시작할까요?";
    if (platform::MessageBox("확인", text, platform::Buttons::YesNo, platform::Icon::Information)) return;
  }
}
