// GameState 511: drawing event boxes corner by corner, deleting them and
// setting where the hero enters through them.
#include "common/frame_loop.h"
#include "common/korean.h"
#include "input/input.h"
#include "map/view.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "text/requests.h"
#include "tools/editor.h"
#include "video/display.h"

namespace {

// Steps the focus round the table, so with three boxes it runs 0, 1, 2, 0, and puts the box's
// first corner in the middle of the view. The camera may land off the map here; ScrollEditorCamera
// pulls it back later in the same frame. Keys are handled before the tables are read, so the count
// can still be kNotLoaded (-1).
void FocusNextBox() {
  EditorState& e = g_editor;
  if (e.boxCount <= 0) return;
  e.boxFocus = e.boxFocus + 1 < e.boxCount ? e.boxFocus + 1 : 0;
  g_view.cameraX = e.boxes[e.boxFocus].cornerX[0] - kViewWidth / 2;
  g_view.cameraY = e.boxes[e.boxFocus].cornerY[0] - kViewHeight / 2;
}

void DeleteFocusedBox() {
  EditorState& e = g_editor;
  if (e.boxCount <= 0) return;
  if (e.boxFocus < e.boxCount - 1) {
    // With four boxes and focus 1, boxes 2 and 3 move down to 1 and 2, slot 3 is cleared and the
    // focus now means the box that followed.
    for (int i = e.boxFocus; i + 1 < e.boxCount; ++i) e.boxes[i] = e.boxes[i + 1];
    e.boxes[--e.boxCount] = {};
  } else {
    e.boxes[--e.boxCount] = {};
    // The last box has no follower, so the focus steps back to the new last one.
    if (e.boxFocus > 0) --e.boxFocus;
  }
  if (e.boxCount == 0) e.boxFocus = 0;
}

// One chain of else-ifs, so a frame carries out at most one of these commands.
void HandleKeys() {
  EditorState& e = g_editor;
  if (TakePress(vk::kTab)) {
    BusyWait(100);
    FocusNextBox();
  } else if (TakePress(vk::kF2)) {
    BusyWait(100);
    WriteEditorPot();
  } else if (g_input.mouseRight && e.boxCount > 0) {
    BusyWait(100);
    // The entry point goes to the last box in the table, whichever box has the focus.
    // DrawEventOverlay marks it only when both coordinates are nonzero.
    e.boxes[e.boxCount - 1].enterX = static_cast<int16_t>(MouseMapX());
    e.boxes[e.boxCount - 1].enterY = static_cast<int16_t>(MouseMapY());
  } else if (TakePress(vk::kDelete)) {
    BusyWait(100);
    DeleteFocusedBox();
  }
}

// A left click sets the next corner; the fourth adds the box. A full
// table takes no new corners.
void PlaceCorner() {
  EditorState& e = g_editor;
  BusyWait(300);
  // Checked before anything is stored, so a refused click leaves the corners and the step as they
  // were.
  if (e.boxCount >= kEditorEventBoxes) {
    SetMessage("%d event boxes: the map holds no more", kEditorEventBoxes);
    return;
  }
  // The step runs from 1 to 4 and the corner index from 0 to 3.
  e.building.cornerX[e.cornerStep - 1] = static_cast<int16_t>(MouseMapX());
  e.building.cornerY[e.cornerStep - 1] = static_cast<int16_t>(MouseMapY());
  if (e.cornerStep < 4) {
    ++e.cornerStep;
    return;
  }
  e.boxes[e.boxCount++] = e.building;
  e.building = {};
  e.cornerStep = 1;
}

void DrawEventOverlay() {
  const EditorState& e = g_editor;
  const int cx = g_view.cameraX, cy = g_view.cameraY;
  Hangul(10, 20, kEditorColour, 0, " focusEvent   %d", e.boxFocus);
  Hangul(10, 38, kEditorColour, 0, " EventBoxNum   %d", e.boxCount);
  for (int i = 0; i < e.boxCount; ++i) {
    const EventBox& b = e.boxes[i];
    DrawQuad(b.cornerX[0], b.cornerY[0], b.cornerX[1], b.cornerY[1], b.cornerX[2], b.cornerY[2], b.cornerX[3],
             b.cornerY[3], kEditorColour);
    // The label sits at the mean of the corners: x values 10, 30, 30 and 10 give 20.
    const int mx = (b.cornerX[0] + b.cornerX[1] + b.cornerX[2] + b.cornerX[3]) / 4;
    const int my = (b.cornerY[0] + b.cornerY[1] + b.cornerY[2] + b.cornerY[3]) / 4;
    if (RoomForEditorLabel()) Hangul(mx - cx, my - cy, kEditorColour, 0, K("%d 번"), i);
    if (b.enterX != 0 && b.enterY != 0 && RoomForEditorLabel())
      Hangul(b.enterX - cx, b.enterY - cy, kEnterMarkColour, 0, "XX");
  }
  const EventBox& b = e.building;
  // Joins the corners already set; the line after the loop runs from the latest one to the mouse.
  // At step 4 the loop draws 0-1 and 1-2, and corner 2 is tied to the mouse.
  for (int c = 1; c < e.cornerStep - 1; ++c)
    DrawLine(b.cornerX[c - 1], b.cornerY[c - 1], b.cornerX[c], b.cornerY[c], kEditorColour);
  if (e.cornerStep > 1)
    DrawLine(b.cornerX[e.cornerStep - 2], b.cornerY[e.cornerStep - 2], MouseMapX(), MouseMapY(), kEditorColour);
}

}  // namespace

int32_t EditEventBoxes() {
  EditorState& e = g_editor;
  const uint32_t t0 = platform::Ticks();
  ForgetTablesOfAnotherMap();
  HandleKeys();
  PollEditorKeys();
  ScrollEditorCamera();
  // Must come before PlaceCorner, which would otherwise use a count of -1 as its index.
  if (e.boxCount == kNotLoaded) ReadEditorPot();
  if (g_input.mouseLeft) PlaceCorner();
  SetBackgroundAtCamera();
  ComposeFrame();
  DrawEventOverlay();
  DrawEditorOverlay();
  FlushTextRequests();
  PresentFrame();
  PaceFrame(t0);
  return kStateEditEventBoxes;
}
