/*
 * Draws the world from back to front. DrawWorld lays down the background, floor objects and
 * shadows, then has the depth list built, sorted and drawn, and ends with the passers. The list is
 * rebuilt on the stack for each call, so no order carries over from one frame to the next.
 */
#include "actors/draw_world.h"

#include <utility>

#include "actors/effects.h"
#include "actors/map_steps.h"
#include "map/dont_lines.h"
#include "map/map_objects.h"
#include "map/overlay.h"
#include "map/view.h"

namespace {

const DontLine& BaseLineOf(const DrawEntry& object) {
  return g_dontLines.objectLines[object.index - g_map.mapActorCount];
}

// For a line from x 200 to 300, actors at x 101 to 399 count as near.
bool NearBaseLine(const DrawEntry& actor, const DontLine& line) {
  return actor.x > line.x1 - kDrawWindow && actor.x < line.x2 + kDrawWindow;
}

bool InFrontOfLine(const DrawEntry& actor, const DontLine& line) { return actor.y >= LineYAt(line, actor.x); }

// Whether entry b, found later in the list, must be drawn before entry a.
bool DrawnBefore(const DrawEntry& b, const DrawEntry& a) {
  // Keys are compared only within a kind; a smaller key is drawn earlier and so ends up behind.
  if (a.kind == b.kind) return b.key < a.key;
  // An actor away from the base line gives false in both mixed cases, so that pair is left in its
  // present order.
  if (a.kind == kDrawObject) return NearBaseLine(b, BaseLineOf(a)) && !InFrontOfLine(b, BaseLineOf(a));
  return NearBaseLine(a, BaseLineOf(b)) && InFrontOfLine(a, BaseLineOf(b));
}

void DrawTilesOverActor(int slot) {
  FigureRect rect;
  if (!ActorFrameRect(slot, rect)) return;
  const MapFigure f = MapActorFigure(slot);
  DrawTilesOverFigure(f.x, f.y, rect);
}

}  // namespace

void BuildDrawList(DrawList& list) {
  list.count = 0;
  for (int slot = 0; slot < g_map.mapActorCount; ++slot) {
    const MapFigure f = MapActorFigure(slot);
    list.entries[list.count++] = {kDrawActor, slot, f.charId == kOnTopCharacter ? kDrawOnTopKey : f.y, f.x, f.y};
  }
  for (int i = 0; i < g_map.objectCount; ++i) {
    const MapObject& o = g_map.objects[i];
    // The index is offset by the actor count, which BaseLineOf and DrawSortedList subtract again.
    // The foot point stays 0 because objects are ordered by their base line.
    list.entries[list.count++] = {kDrawObject, g_map.mapActorCount + i, o.state == kObjectFloor ? 0 : o.y, 0, 0};
  }
}

void SortDrawList(DrawList& list) {
  // Every pair is compared directly because DrawnBefore is not a strict weak ordering: actors far
  // from a base line have no order against its object. std::sort requires such an ordering.
  for (int i = 0; i < list.count - 1; ++i)
    for (int j = i + 1; j < list.count; ++j)
      if (DrawnBefore(list.entries[j], list.entries[i])) std::swap(list.entries[i], list.entries[j]);
}

void DrawSortedList() {
  DrawList list;
  BuildDrawList(list);
  SortDrawList(list);
  for (int e = 0; e < list.count; ++e) {
    const DrawEntry& entry = list.entries[e];
    if (entry.kind == kDrawObject) {
      DrawMapObject(entry.index - g_map.mapActorCount);
      continue;
    }
    DrawActor(entry.index);
    // Must follow DrawActor, since these tiles are meant to cover parts of the figure just drawn.
    DrawTilesOverActor(entry.index);
  }
}

void DrawWorld() {
  SetBackgroundAtCamera();
  for (int i = 0; i < g_map.objectCount; ++i)
    if (g_map.objects[i].state == kObjectFloor) DrawMapObject(i);
  drawShadows();
  DrawSortedList();
  DrawPassers();
}
