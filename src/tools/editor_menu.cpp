/*
 * Holds the fixed list of menu commands and, apart from it, their changeable check marks and
 * pending requests in g_editorMenu. Check marks are indexed by command number less the first one,
 * and both reading and setting pass through the same range test.
 */
#include "tools/editor_menu.h"

EditorMenuState g_editorMenu;

namespace {

// The order of rows is the order of the menu, and a popup takes its place from its first row.
constexpr EditorMenuItem kItems[] = {
    {40008, "&File", "Load Map"},
    {40019, "&File", "Call NotePad ' POT '"},
    {40001, "&File", "Call NotePad 'Current Script'"},
    {40007, "&File", "ReLoad Script"},
    {40016, "&File", "Save Script Variables"},
    {40017, "&File", "Load Script Variables"},
    {40003, "&File", "&Exit"},
    {40002, "&Edit", "Event Setting"},
    {40018, "&Edit", "Script변수 보기/수정"},
    {40020, "&Edit", "Insert MapObj"},
    {40022, "&Edit", "Map Object의 위치를 조정하자."},
    {40023, "&Edit", "Map Object조정 끝"},
    {40024, "&Edit", "현재 작업자 폴더에 있는 모든 Pot와Script에 Map Object를 넣는다."},
    {40025, "&Edit", "현재 작업자 폴더의 모든 Pot를 갱신한다"},
    {40009, "Check", "Animation"},
    {40010, "Flag", "Dont Box Enable"},
    {40011, "Flag", "EventBox Enable"},
    {40012, "Flag", "Input Char Mode"},
    {40013, "Flag", "Game Mode"},
    {40014, "View", "View Animation Name"},
    {40015, "View", "View Debug Info"},
    {40021, "View", "Play Wave"},
};

// Guards the array index: 40001 maps to 0 and 40025 to 24, within the 32 marks.
bool InRange(int command) { return command >= kFirstEditorCommand && command <= kLastEditorCommand; }

}  // namespace

std::span<const EditorMenuItem> EditorMenuItems() { return kItems; }

void ResetEditorMenu() {
  // Clears pending dialog and reload requests as well as the marks.
  g_editorMenu = {};
  for (int command : {40010, 40013, 40023}) SetMenuCheck(command, true);
}

bool MenuChecked(int command) { return InRange(command) && g_editorMenu.checked[command - kFirstEditorCommand]; }

void SetMenuCheck(int command, bool on) {
  if (InRange(command)) g_editorMenu.checked[command - kFirstEditorCommand] = on;
}
