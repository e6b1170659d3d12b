#include "script/map_events.h"

#include <cstdlib>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/geometry.h"
#include "common/directions.h"
#include "common/frame_loop.h"
#include "input/input.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/map_objects.h"
#include "platform/vk.h"
#include "script/runtime.h"
#include "script/wait.h"
#include "text/dialogue.h"
#include "video/display.h"
#include "video/palette.h"

namespace {

// Entry slots: after a map change, every frame, the map start; then one
// per map actor (talk), then one per event box.
constexpr int kArrivalSlot = 0;
constexpr int kEveryFrameSlot = 1;
constexpr int kMapStartSlot = 2;

constexpr int kTalkReach = 50;     // from the hero to the middle of the talk box
constexpr int kTalkHalfSide = 40;  // the talk box is 80 x 80, edges included
constexpr int kProbeReach = 20;    // the point that steps into event boxes
constexpr int kLastTurningCharacter = 399;

bool Quitting() { return g_loop.gameState == kStateQuit; }

bool TalkKeyPressed() {
  return g_input.pressed[vk::kSpace] && g_dialogue.subState != kDialogueOpen && g_dialogue.talkCooldown == 0 &&
         !g_battle.active;
}

// What a character turned toward the hero for a talk turns back to.
struct TalkTurn {
  bool turned;
  int8_t mode;
  int8_t dir;
};

// A townsperson standing or wandering about turns to face the hero, and the
// hero stops.
TalkTurn TurnTowardHero(Actor& a, Actor& hero) {
  const bool idle = a.mode == kModeWander || a.mode == kModeWanderWalk || a.anim == a.idleAction;
  if (a.charId > kLastTurningCharacter || !idle) return {false, 0, 0};
  const TalkTurn turn{true, a.mode, a.dir};
  a.mode = kModeIdle;
  a.turnFrom = a.dir;
  a.turnTo = static_cast<int8_t>(directionBetweenActors(a, hero));
  a.moveKind = 0;
  hero.mode = kModeIdle;
  hero.frame = 0;
  hero.firstFramePending = 1;
  hero.animStarted = 0;
  return turn;
}

void TurnBack(Actor& a, Actor& hero, const TalkTurn& turn) {
  a.mode = turn.mode;
  a.turnFrom = a.dir;
  a.turnTo = turn.dir;
  hero.moveKind = 0;
  hero.moveAction = kActWalk;
  hero.idleAction = kActStanding;
}

bool InTalkBox(const Actor& a, int cx, int cy) {
  return std::abs(a.x - cx) <= kTalkHalfSide && std::abs(a.y - cy) <= kTalkHalfSide;
}

// The first present map actor in the box in front of the hero is talked to.
void TalkToCharacterInFront(Actor& hero) {
  const DirectionUnit u = UnitOf(hero.dir);
  const int cx = hero.x + kTalkReach * u.dx, cy = hero.y + kTalkReach * u.dy;
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    Actor& a = g_actors.actors[i];
    if (a.hp <= 0 || !InTalkBox(a, cx, cy)) continue;
    const TalkTurn turn = TurnTowardHero(a, hero);
    RunScript(kFirstTalkSlot + i);
    // After a map change slot i is somebody else.
    if (turn.turned && !Quitting() && !g_script.stopFlag) TurnBack(a, hero, turn);
    return;
  }
}

// Doors and gates whose base line is level with the hero open or close.
void WorkObjects(const Actor& hero) {
  for (int i = 0; i < g_map.objectCount; ++i) {
    const uint8_t state = g_map.objects[i].state;
    const bool switchable = state == kObjectClosing || state == kObjectOpening;
    if (switchable && isCloseToLine(hero, g_dontLines.objectLines[i])) ToggleMapObject(i);
  }
}

// Inside when the point lies strictly left of every edge taken corner to
// corner (a box wound the other way holds nothing).
bool Inside(const EventBox& box, int x, int y) {
  for (int k = 0; k < 4; ++k) {
    const int next = (k + 1) % 4;
    if (sideOf(box.cornerX[k], box.cornerY[k], box.cornerX[next], box.cornerY[next], x, y) <= 0) return false;
  }
  return true;
}

// The first event box holding the point ahead of the hero; -1 none.
int EventBoxAhead(const Actor& hero) {
  const DirectionUnit u = UnitOf(hero.dir);
  const int x = hero.x + kProbeReach * u.dx, y = hero.y + kProbeReach * u.dy;
  for (int e = 0; e < g_map.eventCount; ++e)
    if (Inside(g_map.events[e], x, y)) return e;
  return -1;
}

bool EventsOver() { return Quitting() || g_script.stopFlag; }

}  // namespace

int32_t ShowNewMap() {
  ClearFrame();
  g_palette.fadeMode = kFadeModePreparing;
  RunWaitFrame();
  g_palette.fadeMode = kFadeModeNormal;
  FadeFromColour(kFadeWhite, kFadeWhite, kFadeWhite, kFadeDelayMs, g_palette.working);
  // Running the arrival block clears the StopFlag; when it cannot run the
  // load has been seen to all the same.
  if (!g_map.loadingMarker && g_script.entryCount > kArrivalSlot) RunScript(kArrivalSlot);
  else g_script.stopFlag = false;
  g_map.loadingMarker = 0;
  g_map.currentEventBox = -1;
  return Quitting() ? kStateQuit : kStatePlay;
}

void RunMapStart() {
  if (!g_map.loadingMarker) RunScript(kMapStartSlot);
}

void RunMapEvents() {
  if (g_script.stopFlag) {
    ShowNewMap();
    return;
  }
  if (g_dialogue.talkCooldown > 0) --g_dialogue.talkCooldown;
  PollKeyEdges();
  Actor& hero = PlayerActor();
  if (TalkKeyPressed()) {
    g_input.pressed[vk::kSpace] = 0;
    TalkToCharacterInFront(hero);
    if (EventsOver()) return;
    WorkObjects(hero);
  }
  const int firstBoxSlot = kFirstTalkSlot + g_map.mapActorCount;
  g_map.currentEventBox = EventBoxAhead(hero);
  if (g_map.currentEventBox >= 0 && !g_battle.active) {
    RunScript(firstBoxSlot + g_map.currentEventBox);
    if (EventsOver()) return;
  }
  RunScript(kEveryFrameSlot);
  g_map.currentEventBox = -1;
}
