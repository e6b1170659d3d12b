/*
 * Draws one frame of the tools: the settings dialog alone while it is open, otherwise the menu bar
 * and the open dialog, and those only in game-making mode. A menu click becomes a command message.
 * A dialog requested by a command is opened before drawing, so it appears in the same frame.
 */
#include "tools_ui/tools_ui.h"

#include <imgui.h>

#include <cstring>
#include <vector>

#include "common/settings.h"
#include "tools/editor_menu.h"
#include "tools/tool_dialogs.h"
#include "tools_ui/tool_dialog_views.h"

namespace {

// The popups in the order they first appear in the menu.
std::vector<const char*> Popups() {
  std::vector<const char*> popups;
  for (const EditorMenuItem& item : EditorMenuItems()) {
    bool seen = false;
    // Names are compared as text, because equal popup names need not share one pointer.
    for (const char* p : popups) seen |= std::strcmp(p, item.popup) == 0;
    if (!seen) popups.push_back(item.popup);
  }
  return popups;
}

void DrawMenuBar() {
  if (!ImGui::BeginMainMenuBar()) return;
  for (const char* popup : Popups()) {
    if (!ImGui::BeginMenu(popup)) continue;
    // Goes through the whole table for each popup, so items of one popup need not stand next to
    // each other.
    for (const EditorMenuItem& item : EditorMenuItems())
      if (std::strcmp(item.popup, popup) == 0 && ImGui::MenuItem(item.text, nullptr, MenuChecked(item.command)))
        platform::PostMessage({platform::MessageKind::Command, item.command});
    ImGui::EndMenu();
  }
  ImGui::EndMainMenuBar();
}

}  // namespace

void DrawToolsUi() {
  if (g_toolDialogs.open == kDialogSettings) return DrawSettingsDialog();
  if (!g_settings.values.gameMakingMode) return;
  OpenRequestedDialog();
  DrawMenuBar();
  DrawOpenDialog();
}
