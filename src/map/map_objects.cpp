/*
 * Animates the map's objects and turns them into sprites and blocking lines. BuildMapObjects runs
 * first, once placements, sprite sets and shared slots are in place; it gives each object an
 * anchor near its foot and a base line in g_dontLines. StepMapObjects then advances each object by
 * its state and sets or clears its line's open flag at the ends of the sequence. ObjectLineBlocks
 * reads that flag, and DrawMapObject undoes the anchor to find the sprite's corner on the screen.
 */
#include "map/map_objects.h"

#include "common/random.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/view.h"
#include "sprites/draw.h"

namespace {

constexpr int kStepFrames = 3;
constexpr int kCullSide = 150;
constexpr int kCullBelow = 480 + 170;

const ObjectSpriteSet& SetOf(const MapObject& o) { return g_objectSets.sets[o.sharedSlot]; }

// The frame named by step `step` of the object's sequence (null past the sequence).
const ObjectFrame* SequenceFrame(const MapObject& o, int step) {
  const ObjectSpriteSet& set = SetOf(o);
  return step < set.sequenceLength ? &set.frames[set.sequence[step]] : nullptr;
}

void BuildBaseLine(int i, int width, int height) {
  const MapObject& o = g_map.objects[i];
  const int left = o.x - width / 2, right = left + width, bottom = o.y - (height - 2) + height;
  // A fifth of the width, rounded down, times 3: width 64 gives 12 * 3 = 36 pixels, by which one
  // end is raised.
  const int rise = ((right - left) / 5) * 3;
  const int shape = g_map.objectPlacements[i].shape;
  g_dontLines.objectLines[i] = MakeDontLine(left, shape == kShapeRisingLeft ? bottom - rise : bottom, right,
                                            shape == kShapeRisingRight ? bottom - rise : bottom);
}

// Counts the step's frames down; true when the step is over, and the timer
// starts again from `restart` (asked for only then: a looping object draws
// its next delay from the shared random sequence once per step).
bool StepTimerOut(MapObject& o, int (*restart)()) {
  if (o.timer > 1) {
    --o.timer;
    return false;
  }
  o.timer = static_cast<uint8_t>(restart());
  return true;
}

int FixedStepFrames() { return kStepFrames; }
int LoopFrames() { return 6 + Random(2); }

void StepObject(MapObject& o, int object) {
  // -1 for an empty sequence, so breaking or opening then ends at once.
  const int last = o.sequenceLength - 1;
  switch (o.state) {
    case kObjectBreaking:
      if (o.step >= last) o.state = kObjectGone;
      else if (StepTimerOut(o, FixedStepFrames)) ++o.step;
      break;
    case kObjectOpening:
      if (o.step >= last) g_dontLines.objectLines[object].open = 1;
      else if (StepTimerOut(o, FixedStepFrames)) ++o.step;
      break;
    case kObjectClosing:
      if (o.step == 0) g_dontLines.objectLines[object].open = 0;
      else if (StepTimerOut(o, FixedStepFrames)) --o.step;
      break;
    case kObjectLooping:
      if (o.step >= last) {
        o.step = 0;
        o.timer = static_cast<uint8_t>(LoopFrames());
      } else if (StepTimerOut(o, LoopFrames)) {
        ++o.step;
      }
      break;
  }
}

}  // namespace

bool OutsideDrawMargins(int x, int y, int below) {
  const MapView& v = g_view;
  return x < v.cameraX - kCullSide || x > v.cameraX + kViewWidth + kCullSide || y < v.cameraY - kCullSide ||
         y > v.cameraY + below;
}

void BuildMapObjects() {
  for (int i = 0; i < g_map.objectCount; ++i) {
    const MapObjectPlacement& p = g_map.objectPlacements[i];
    MapObject& o = g_map.objects[i];
    o = {};
    o.state = p.shape == kShapeRisingRight || p.shape == kShapeRisingLeft ? kObjectFixed : p.state;
    o.slot = static_cast<uint8_t>(i);
    // SetOf finds the set through sharedSlot, so this comes before the sequence length and the
    // first frame are read.
    o.sharedSlot = g_objectSets.sharedSlot[i];
    o.sequenceLength = static_cast<uint8_t>(SetOf(o).sequenceLength);
    const ObjectFrame* first = SequenceFrame(o, 0);
    const int w = first ? first->width : 0, h = first ? first->height : 0;
    g_map.anchorHalfWidth[i] = static_cast<int16_t>(w / 2);
    g_map.anchorHeight[i] = static_cast<int16_t>(h - 2);
    // With p.x 100, width 64 and xOffset 4 the anchor is 100 + 32 - 4 = 128; drawing takes the 32
    // off again and starts at 96.
    o.x = p.x + w / 2 - (first ? first->xOffset : 0);
    o.y = p.y + (h - 2) - (first ? first->yOffset : 0);
    BuildBaseLine(i, w, h);
  }
}

void StepMapObjects() {
  for (int i = 0; i < g_map.objectCount; ++i) StepObject(g_map.objects[i], i);
}

// Opening and closing are also the resting states at either end, so the swap works halfway through
// a movement too and goes on from the current step.
void ToggleMapObject(int object) {
  MapObject& o = g_map.objects[object];
  if (o.state == kObjectClosing) o.state = kObjectOpening;
  else if (o.state == kObjectOpening) o.state = kObjectClosing;
  o.timer = kStepFrames;
}

// An opening object blocks until its last step; a closing one blocks again only when it is back at
// step 0.
bool ObjectLineBlocks(int object) {
  return g_dontLines.objectLines[object].open == 0 && g_map.objectPlacements[object].shape != kShapeFlat &&
         g_map.objects[object].state != kObjectGone;
}

void DrawMapObject(int object) {
  const MapObject& o = g_map.objects[object];
  if (o.state == kObjectGone || OutsideDrawMargins(o.x, o.y, kCullBelow)) return;
  const ObjectFrame* named = SequenceFrame(o, o.step);
  if (!named) return;
  // The anchor already contains the first frame's offset, so step 0 adds none.
  const int xOffset = o.step == 0 ? 0 : named->xOffset, yOffset = o.step == 0 ? 0 : named->yOffset;
  const int sx = o.x - g_view.cameraX - g_map.anchorHalfWidth[object] + xOffset;
  const int sy = o.y - g_view.cameraY - g_map.anchorHeight[object] + yOffset;
  // A frame the set lacks shows the first frame; its own height bounds the rows read.
  const ObjectFrame* frame = named->pixels ? named : SequenceFrame(o, 0);
  if (!frame->pixels || sy >= kViewLines) return;
  int rows = frame->height;
  if (sy + rows >= kLines) rows = kLines - sy;
  DrawRowRuns(sx, sy, rows, frame->pixels);
}
