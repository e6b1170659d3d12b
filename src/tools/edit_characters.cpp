// GameState 510: placing, moving, turning, changing and deleting the map's
// characters.
#include "common/files.h"
#include "common/frame_loop.h"
#include "common/paths.h"
#include "input/input.h"
#include "map/map_objects.h"
#include "map/view.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "text/requests.h"
#include "tools/editor.h"
#include "video/display.h"

namespace {

constexpr int kDrawBelow = 480 + 170;

// The keypad keys that set the current direction, in the order they are tried.
struct KeypadDirection {
  int key;
  int dir;
};
// Directions 0 to 7 run clockwise round the keypad from 3; the 5 key sets none.
constexpr KeypadDirection kKeypadDirections[] = {{3, 0}, {2, 1}, {1, 2}, {4, 3}, {7, 4}, {8, 5}, {9, 6}, {6, 7}};

// Entry 0 never counts as a character here, and focus may stand at placementCount, which means
// that none is focused.
bool FocusOnPlacement() { return g_editor.focus >= 1 && g_editor.focus < g_editor.placementCount; }

// The pictures of character `charId`, or none when it has no ".os1" file
// (the overlay then says so).
void LoadCurrentCharacter(int charId) {
  EditorState& e = g_editor;
  e.currentCharacter = charId;
  e.currentMissing = !LoadCharacterPictures(charId, e.current);
}

// ApplyCurrentToFocus writes the current character and direction into the focused placement every
// frame, so they must first be taken from a newly focused one or it would be overwritten.
void TakeFocusedCharacter() {
  EditorState& e = g_editor;
  const CharacterPlacement& p = e.placements[e.focus];
  e.currentDirection = p.dir;
  if (p.charId != e.currentCharacter || e.currentMissing) LoadCurrentCharacter(p.charId);
}

void FocusNextPlacement() {
  EditorState& e = g_editor;
  e.focus = e.focus + 1 < e.placementCount ? e.focus + 1 : 1;
  const CharacterPlacement& p = e.placements[e.focus];
  g_view.cameraX = p.x - kViewWidth / 2;
  g_view.cameraY = p.y - kViewHeight / 2;
  TakeFocusedCharacter();
}

// The first placement whose picture holds the mouse's map point.
int PlacementUnderMouse() {
  const EditorState& e = g_editor;
  const int x = MouseMapX(), y = MouseMapY();
  for (int i = 1; i < e.placementCount; ++i) {
    const EditorPictureFrame& pic = e.pictures[i];
    // A position names a point within the picture's frame: x 200 with xOffset 30 and width 60
    // covers 170 to 229.
    const int left = e.placements[i].x - static_cast<int>(pic.xOffset);
    const int top = e.placements[i].y - static_cast<int>(pic.yOffset);
    if (x >= left && x < left + static_cast<int>(pic.width) && y >= top && y < top + static_cast<int>(pic.height))
      return i;
  }
  return 0;
}

void PickPlacementUnderMouse() {
  EditorState& e = g_editor;
  const int picked = PlacementUnderMouse();
  if (picked == 0) return;
  e.focus = picked;
  TakeFocusedCharacter();
  e.action = kEditMove;
}

// Only sets the mode; MouseAction carries it out, for delete in the same frame, for insert and
// move at a left click. At most one action key is taken a frame.
void HandleActionKeys() {
  EditorState& e = g_editor;
  if (TakePress(vk::kInsert)) {
    e.action = kEditInsert;
    BusyWait(100);
  } else if (TakePress(vk::kDelete)) {
    e.action = kEditDelete;
    BusyWait(100);
  } else if (TakePress('M')) {
    e.action = kEditMove;
  } else if (TakePress(vk::kReturn)) {
    BusyWait(100);  // the focused placement takes the current character below
  } else if (TakePress(vk::kEscape)) {
    e.action = kEditNone;
  }
  for (const KeypadDirection& k : kKeypadDirections)
    if (TakePress(vk::kNumpad0 + k.key)) {
      e.currentDirection = k.dir;
      break;
    }
}

// Home and End: the next character number up or down that has a picture.
void StepCurrentCharacter() {
  const int step = TakePress(vk::kHome) ? 1 : TakePress(vk::kEnd) ? -1 : 0;
  if (step == 0) return;
  // Numbers without a picture file are passed over: with 5 and 6 missing, Home goes from 4 to 7.
  // If none is found before the limit, the current character stays.
  for (int c = g_editor.currentCharacter + step; c >= 0 && c <= kLastEditorCharacter; c += step) {
    PathBuffer path;
    EditorPicturePath(c, path);
    if (GameFileExists(path)) {
      LoadCurrentCharacter(c);
      return;
    }
  }
}

// The focused placement always shows the current character and direction.
void ApplyCurrentToFocus() {
  EditorState& e = g_editor;
  if (!FocusOnPlacement()) return;
  CharacterPlacement& p = e.placements[e.focus];
  p.charId = static_cast<int16_t>(e.currentCharacter);
  p.dir = static_cast<uint8_t>(e.currentDirection);
  e.pictures[e.focus] = e.current.directions[e.currentDirection];
}

void DeleteFocusedPlacement() {
  EditorState& e = g_editor;
  if (!FocusOnPlacement()) return;
  // placements and pictures are parallel and shift together: deleting 2 of the entries 1 to 4
  // moves 3 and 4 down to 2 and 3.
  for (int i = e.focus; i + 1 < e.placementCount; ++i) {
    e.placements[i] = e.placements[i + 1];
    e.pictures[i] = std::move(e.pictures[i + 1]);
  }
  --e.placementCount;
  e.placements[e.placementCount] = {};
  e.pictures[e.placementCount] = {};
  // The same focus number now names the following placement; its values are taken over before
  // ApplyCurrentToFocus can write the deleted character into it. After deleting the last entry
  // nothing is focused.
  if (FocusOnPlacement()) TakeFocusedCharacter();
}

void MouseAction() {
  EditorState& e = g_editor;
  if (e.action == kEditInsert && g_input.mouseLeft) {
    if (e.placementCount < kEditorPlacements) {
      CharacterPlacement& p = e.placements[e.placementCount];
      p = {};
      p.charId = static_cast<int16_t>(e.currentCharacter);
      p.dir = static_cast<uint8_t>(e.currentDirection);
      p.x = static_cast<int16_t>(MouseMapX());
      p.y = static_cast<int16_t>(MouseMapY());
      e.pictures[e.placementCount] = e.current.directions[e.currentDirection];
      ++e.placementCount;
    } else {
      // One less than the capacity, because entry 0 is not used for a character.
      SetMessage("%d characters: the map holds no more", kEditorPlacements - 1);
    }
    // One past the last entry, so nothing is focused and the next Home, End or keypad key does not
    // alter the character just placed.
    e.focus = e.placementCount;
    e.action = kEditNone;
  } else if (e.action == kEditMove && g_input.mouseLeft) {
    if (FocusOnPlacement()) {
      e.placements[e.focus].x = static_cast<int16_t>(MouseMapX());
      e.placements[e.focus].y = static_cast<int16_t>(MouseMapY());
    }
    e.action = kEditNone;
  } else if (e.action == kEditDelete) {
    DeleteFocusedPlacement();
    e.action = kEditNone;
  }
}

void DrawAt(const EditorPictureFrame& picture, int x, int y) {
  if (!OutsideDrawMargins(x, y, kDrawBelow)) DrawPlacementPicture(picture, x, y);
}

// The placements; one being moved follows the mouse, and while inserting
// the current picture stands at the mouse.
void DrawCharacters() {
  const EditorState& e = g_editor;
  SetBackgroundAtCamera();
  for (int i = 1; i < e.placementCount; ++i) {
    // The stored position stays unchanged until the click, so Escape drops the move.
    const bool moving = i == e.focus && e.action == kEditMove;
    DrawAt(e.pictures[i], moving ? MouseMapX() : e.placements[i].x, moving ? MouseMapY() : e.placements[i].y);
  }
  if (e.action == kEditInsert) DrawAt(e.current.directions[e.currentDirection], MouseMapX(), MouseMapY());
  // The overlay and the queued lines come after composing and before PresentFrame, so that this
  // frame shows them.
  ComposeFrame();
  DrawEditorOverlay();
  FlushTextRequests();
  PresentFrame();
}

}  // namespace

int32_t EditCharacters() {
  EditorState& e = g_editor;
  const uint32_t t0 = platform::Ticks();
  PollEditorKeys();
  ForgetTablesOfAnotherMap();
  if (TakePress(vk::kTab) && e.action == kEditNone && e.placementCount > 1) FocusNextPlacement();
  if (g_input.mouseRight) PickPlacementUnderMouse();
  if (TakePress(vk::kF2)) {
    BusyWait(100);
    WriteEditorPot();
  } else {
    HandleActionKeys();
  }
  // The current character's pictures are loaded along with the placements, since both an insert
  // and ApplyCurrentToFocus copy from e.current.
  if (e.placementCount == kNotLoaded) {
    ReadEditorPot();
    LoadCurrentCharacter(e.currentCharacter);
  }
  // The keys settle the current character first, then the focused placement copies it, and an
  // insert in MouseAction uses the same one. Scrolling precedes MouseAction and DrawCharacters so
  // that both work with one camera position.
  StepCurrentCharacter();
  ApplyCurrentToFocus();
  ScrollEditorCamera();
  MouseAction();
  DrawCharacters();
  PaceFrame(t0);
  return kStateEditCharacters;
}
