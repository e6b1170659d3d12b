/*
 * Brings up a map in one fixed sequence, from the reset through bundle, map file, collision lines,
 * actors and objects to the start block and first picture. The steps share state such as g_map and
 * g_view instead of passing results along, so their order matters.
 */
#include "map/load_map.h"

#include <cstdio>

#include "map/actor_steps.h"
#include "map/bundle.h"
#include "map/dont_lines.h"
#include "map/events.h"
#include "map/map.h"
#include "map/map_file.h"
#include "map/map_objects.h"
#include "map/view.h"
#include "script/variables.h"
#include "sprites/spans.h"
#include "text/requests.h"
#include "video/display.h"
#include "video/palette.h"

namespace {

constexpr int kFirstLocalVariable = 301;
constexpr int kLastLocalVariable = 399;

void ResetForLoad() {
  g_display.outputSuspended = 0;
  ResetActorsForMapLoad();
  g_textRequests.message.timer = -1;
  // The variables as the map is entered: what the game maker's script
  // reload goes back to.
  ClearVariablesAndSnapshot(kFirstLocalVariable, kLastLocalVariable);
  g_map.currentEventBox = -1;
  g_palette.fadeMode = kFadeModeNormal;
}

void LoadObjects() {
  int16_t kinds[kMapObjects];
  for (int i = 0; i < g_map.objectCount; ++i) kinds[i] = g_map.objectPlacements[i].kind;
  LoadObjectSets(kinds, g_map.objectCount);
  BuildMapObjects();
}

void PlaceHeroAtEntry(int entry) {
  // The hero is placed only by an entry that names an event box of this map: with 5 boxes, entries
  // 0 to 4.
  if (entry < 0 || entry >= kNoEntry || entry >= g_map.eventCount) return;
  PlaceHero(g_map.events[entry].enterX, g_map.events[entry].enterY);
}

// Composed twice around an empty presented frame, ready for the fade-in.
void PrepareFirstPicture() {
  SetBackgroundAtCamera();
  ComposeFrame();
  ClearFrame();
  PresentFrame();
  SetBackgroundAtCamera();
  ComposeFrame();
  MoveOffFadeEntries();
}

}  // namespace

void LoadMap(int map, int entry, MapScript script) {
  MapState& m = g_map;
  ResetForLoad();
  m.mapNumber = map;
  m.entry = entry;
  std::snprintf(m.mapFileName, sizeof m.mapFileName, "m%03d.map", map);
  LoadBundle(map, MapPhase(map), script);
  // One more than the bundle's characters, for the hero: 6 characters make 7 actors.
  m.mapActorCount = m.characterCount + 1;
  m.passerSlotCount = m.passers == 1 ? kPasserSlots : 0;
  LoadMapFile(m.mapFileName);
  // The results are ignored: a map may lack either file and then has no lines of that kind.
  ReadDontLineFile(m.mapFileName);
  ReadLinkedLineFile(m.mapFileName);
  // Needs the grid size and tile pointers that LoadMapFile has just set.
  BurnOverlayTiles();
  SetEdgeColours();
  ApplyHeroForm();
  ReadActorActionTables();
  BuildAnimationSets();
  InitActorsFromPlacements();
  LoadObjects();
  ClearProjectiles();
  PlaceHeroAtEntry(entry);
  FollowActor(kHeroSlot);
  g_display.minimapX = static_cast<int16_t>(g_view.cameraX / 6);
  g_display.minimapY = static_cast<int16_t>(g_view.cameraY / 6);
  RunMapStart();
  EndActorTurns();
  PrepareFirstPicture();
  // Uses the group 0 lines read above; ReadDontLineFile itself leaves the grid untouched.
  BuildDontLineGrid();
}
