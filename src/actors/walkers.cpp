/*
 * Steers figures by setting their state, while the actor update does the actual moving from
 * direction, moveKind and animation. A scripted walk is checked against its goal each frame until
 * it comes near enough and falls idle. Passers use the slots after the map's actors: spawnPasser
 * fills empty ones at a screen edge, WalkPassers starts their walk, and hp tells whether a slot is
 * taken.
 */
#include "actors/walkers.h"

#include <cstdint>

#include "actors/actors.h"
#include "actors/animation.h"
#include "common/random.h"
#include "map/map.h"
#include "map/view.h"

namespace {

// Squared pixels, a little over 14 pixels in a straight line.
constexpr int64_t kArrivalDistanceSq = 200;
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

bool ScriptWalkStep(Actor& a) {
  // With moveKind 0 the actor update would leave the walker standing.
  a.moveKind = 1;
  const int64_t dx = a.x - a.goalX, dy = a.y - a.goalY;
  if (dx * dx + dy * dy < kArrivalDistanceSq) {
    a.mode = kModeIdle;
    StartActionEntry(a, a.idleAction);
    a.animStarted = 0;
    return true;
  }
  // Only at frame 0, so an animation already running is not cut short.
  if (a.frame == 0) useAction(a, a.moveAction);
  return false;
}

void StepHeroScriptWalk() {
  if (PlayerActor().mode == kModeScriptWalk) ScriptWalkStep(PlayerActor());
}

void spawnPasser() {
  const int cx = g_view.cameraX, cy = g_view.cameraY;
  for (int i = g_map.mapActorCount; i < ActorCount(); ++i) {
    Actor& a = g_actors.actors[i];
    // Chance is drawn for empty slots only; a present passer is left alone.
    if (a.hp >= 0 || Random(kEntryChance) != 0) continue;
    a.dir = static_cast<int8_t>(Random(8));
    const Entry& e = kEntries[a.dir];
    a.x = static_cast<int16_t>(cx + e.x + Random(e.xSpan));
    a.y = static_cast<int16_t>(cy + e.y + Random(e.ySpan));
    a.hp = kPasserHp;
    a.anim = ActionOf(a, a.moveAction).anim;
  }
}

void SpawnPasserSometimes() {
  // Together with the chance in spawnPasser, an empty slot fills about once in 10 * 100 = 1000
  // frames.
  if (g_map.passerSlotCount > 0 && Random(kFrameChance) == 0) spawnPasser();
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
