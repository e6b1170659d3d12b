// What both map editors share: their state, the camera's scrolling, the
// overlay, and the bare map view of GameState 520.
#include <algorithm>

#include "common/directions.h"
#include "common/files.h"
#include "common/frame_loop.h"
#include "common/paths.h"
#include "common/korean.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/view.h"
#include "platform/platform.h"
#include "sprites/draw.h"
#include "text/requests.h"
#include "tools/editor.h"
#include "video/display.h"

EditorState g_editor;

namespace {

constexpr int kScrollStep = 5;
const char* const kDeleteModes[] = {"모두 지우기", "같은 번호만 지우기", "선택된것 지우기"};
constexpr int kDeleteMode = 2;  // the only one there is: the selected placement

// The right and bottom limits are exclusive: a point at cameraX + kViewWidth is already off
// screen.
bool OnScreen(int x, int y) {
  return x >= g_view.cameraX && x < g_view.cameraX + kViewWidth && y >= g_view.cameraY &&
         y < g_view.cameraY + kViewHeight;
}

void DrawBoxEdges(const EventBox& b, uint8_t colour) {
  DrawQuad(b.cornerX[0], b.cornerY[0], b.cornerX[1], b.cornerY[1], b.cornerX[2], b.cornerY[2], b.cornerX[3],
           b.cornerY[3], colour);
}

void DrawFocusFrame() {
  const EditorState& e = g_editor;
  // Entry 0 is the hero and never gets a frame; a focus at or past the count means no selection,
  // which also covers a table not yet loaded.
  if (e.focus < 1 || e.focus >= e.placementCount) return;
  const EditorPictureFrame& pic = e.pictures[e.focus];
  const int left = e.placements[e.focus].x - static_cast<int>(pic.xOffset);
  const int top = e.placements[e.focus].y - static_cast<int>(pic.yOffset);
  // The corners are the outermost pixels of the picture, hence the 1 taken off: left 100 and width
  // 32 give right 131. They are map coordinates, with no camera taken off.
  const int right = left + static_cast<int>(pic.width) - 1, bottom = top + static_cast<int>(pic.height) - 1;
  DrawQuad(left, top, right, top, right, bottom, left, bottom, kEditorColour);
}

// The map's own event boxes and every dont-line, each line labelled with
// its index and group where its middle is on screen.
void DrawDebugLines() {
  for (int i = 0; i < g_map.eventCount; ++i) DrawBoxEdges(g_map.events[i], kEditorColour);
  for (int group = 0; group < kDontLineGroups; ++group)
    for (int i = 0; i < g_dontLines.groupCount[group]; ++i) {
      const DontLine& l = g_dontLines.groups[group][i];
      DrawLine(l.x1, l.y1, l.x2, l.y2, kEditorColour);
      const int mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
      // A line is drawn even when its label is not. Labels off screen are ruled out first, so they
      // use up none of the limited text lines.
      if (OnScreen(mx, my) && RoomForEditorLabel())
        Hangul(mx - g_view.cameraX, my - g_view.cameraY, kEditorColour, 0, "%d,%d", i, group);
    }
}

}  // namespace

// Both counts return to kNotLoaded, so the tables are read afresh.
void ResetEditor() { g_editor = {}; }

// The old pictures are cleared before the file is looked for, so a false result for a missing file
// never leaves another character's pictures behind.
bool LoadCharacterPictures(int charId, EditorPicture& out) {
  out = {};
  PathBuffer path;
  EditorPicturePath(charId, path);
  return GameFileExists(path) && LoadEditorPicture(charId, out);
}

int MouseMapX() { return g_view.cameraX + g_input.mouseX; }
int MouseMapY() { return g_view.cameraY + g_input.mouseY; }

// The last label let in brings the count to the capacity less three, just enough for the three
// lines DrawEditorOverlay may write itself.
bool RoomForEditorLabel() { return g_textRequests.count < kTextRequestCapacity - kOverlayLines; }

void ForgetTablesOfAnotherMap() {
  EditorState& e = g_editor;
  // The phase is worked out anew on each call, so a change of phase on the same map counts too. A
  // box with only some corners set is thrown away along with the tables. The loaded map and phase
  // are left for ReadEditorPot to update.
  if (e.loadedMap == g_map.mapNumber && e.loadedPhase == MapPhase(g_map.mapNumber)) return;
  e.placementCount = kNotLoaded;
  e.boxCount = kNotLoaded;
  e.focus = 0;
  e.boxFocus = 0;
  e.cornerStep = 1;
  e.building = {};
}

void ScrollEditorCamera() {
  const int16_t* w = g_input.words;
  // The four arrow words are summed into one code; a negative direction means there is nothing to
  // scroll.
  const int dir = ArrowDirection(w[0] + w[1] + w[2] + w[3]);
  if (dir >= 0) {
    g_view.cameraX += kScrollStep * UnitOf(dir).dx;
    g_view.cameraY += kScrollStep * UnitOf(dir).dy;
  }
  // Runs even without an arrow key, which corrects a camera moved by FocusNextBox. A map narrower
  // than the view would give a negative upper limit; the inner max makes it 0, so the camera stays
  // at 0 and clamp gets a valid range.
  g_view.cameraX = std::clamp(g_view.cameraX, 0, std::max(0, g_view.width - kViewWidth));
  g_view.cameraY = std::clamp(g_view.cameraY, 0, std::max(0, g_view.height - kViewHeight));
}

void DrawPlacementPicture(const EditorPictureFrame& picture, int x, int y) {
  // A placement whose character has no pictures holds an empty frame, and there are no runs to
  // hand on.
  if (picture.runs.empty()) return;
  DrawRowRuns(x - g_view.cameraX - static_cast<int>(picture.xOffset), y - g_view.cameraY - static_cast<int>(picture.yOffset),
              static_cast<int>(picture.height), picture.runs.data());
}

void DrawEditorOverlay() {
  const EditorState& e = g_editor;
  DrawFocusFrame();
  Hangul(10, 10, kEditorColour, 0, "Num : %d, Focus: %d", e.currentCharacter, e.focus);
  Hangul(10, 30, kEditorColour, 0, "Delete Mode : %s ", K(kDeleteModes[kDeleteMode]));
  if (e.currentMissing) Hangul(100, 100, kEditorColour, 0, K("캐릭터 %03d 가 없읍니다."), e.currentCharacter);
  // Drawn after the overlay's own text, so the many line labels cannot take its places.
  if (g_input.editorToggle) DrawDebugLines();
}

// Draws the map without the editor overlay and changes no table. It returns its own state, so
// leaving it is up to a menu command.
int32_t EditMapObjects() {
  const uint32_t t0 = platform::Ticks();
  PollKeyEdges();
  SetBackgroundAtCamera();
  ComposeFrame();
  FlushTextRequests();
  PresentFrame();
  PaceFrame(t0);
  return kStateEditMapObjects;
}
