#pragma once
// The game-making menu: every command with its popup, text and check mark.
// The window's menu bar is drawn from this table; a chosen item arrives as a
// command message and goes to EditorCommand. Texts are UTF-8 (they are shown
// by the tools' UI, never by the game's CP949 text drawing).
#include <span>

struct EditorMenuItem {
  int command;
  const char* popup;
  const char* text;
};

// The menu in its order: popups in the order they first appear.
std::span<const EditorMenuItem> EditorMenuItems();

struct EditorMenuState {
  bool checked[32] = {};  // by command - kFirstEditorCommand
  // A dialog a command asked for, 0 none: 105 "Event Setting", 106 the
  // animation test, 107 the animation names, 110 the script variables, and
  // 102 the "Load Map" file dialog (the number of the menu it belongs to).
  int dialogRequest = 0;
  // "ReLoad Script" (or F5 in play) asked for: the main loop reloads between
  // frames, never inside a running script.
  bool reloadRequested = false;
};
extern EditorMenuState g_editorMenu;

constexpr int kFirstEditorCommand = 40001;
constexpr int kLastEditorCommand = 40025;

// The check marks at program start: "Dont Box Enable", "Game Mode" and
// "Map Object조정 끝".
void ResetEditorMenu();
bool MenuChecked(int command);
void SetMenuCheck(int command, bool on);
