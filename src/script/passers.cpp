/*
 * Fills the actor slots after the map's own actors with passers and empties them again. A negative
 * hp marks a slot as free; spawnPasser gives it a direction, a place and hp, then WalkPassers
 * starts the walk while animStarted is 0 and frees the slot once the figure is out of range. Both
 * measure from the camera corner, so the edges move with the view.
 */
#include "script/passers.h"

#include "actors/actors.h"
#include "common/random.h"
#include "map/view.h"
#include "script/command_handlers.h"

namespace {

constexpr int16_t kPasserHp = 120;
constexpr int kEntryChance = 100;
constexpr int kFrameChance = 10;
constexpr int kBeyondRight = 650;
constexpr int kAboveTop = -10;

// Where a passer facing each direction enters, from the camera corner: a
// fixed offset plus a random part of each span.
struct Entry {
  int x, xSpan, y, ySpan;
};
constexpr Entry kEntries[8] = {{0, 320, 5, 0},   {0, 640, 5, 0},   {320, 320, 5, 0}, {635, 0, 0, 480},
                               {320, 320, 475, 0}, {0, 640, 475, 0}, {0, 320, 475, 0}, {0, 0, 0, 475}};

}  // namespace

void spawnPasser() {
  const int cx = g_view.cameraX, cy = g_view.cameraY;
  for (int i = g_map.mapActorCount; i < ActorCount(); ++i) {
    Actor& a = g_actors.actors[i];
    // The draw is made only for free slots; a slot with hp 0 is neither filled here nor walked in
    // WalkPassers.
    if (a.hp >= 0 || Random(kEntryChance) != 0) continue;
    a.dir = static_cast<int8_t>(Random(8));
    // The direction picks the edge: with the camera at x 100, direction 3 enters at x 735.
    const Entry& e = kEntries[a.dir];
    a.x = static_cast<int16_t>(cx + e.x + Random(e.xSpan));
    a.y = static_cast<int16_t>(cy + e.y + Random(e.ySpan));
    a.hp = kPasserHp;
    a.anim = ActionOf(a, a.moveAction).anim;
  }
}

void WalkPassers() {
  const int cx = g_view.cameraX, cy = g_view.cameraY;
  for (int i = g_map.mapActorCount; i < ActorCount(); ++i) {
    Actor& a = g_actors.actors[i];
    if (a.hp <= 0) continue;
    if (!a.animStarted) {
      StartActionEntry(a, a.moveAction);
      a.animStarted = 1;
    }
    if (a.x > cx + kBeyondRight || a.y < cy + kAboveTop) a.hp = kAbsent;
  }
}

void RespawnPassers() { spawnPasser(); }

// Together with the draw in spawnPasser, a free slot fills with a chance of 1 in 1000 per call.
void SpawnPasserSometimes() {
  if (g_map.passerSlotCount > 0 && Random(kFrameChance) == 0) spawnPasser();
}
