/*
 * Loads a map in stages that build on each other: the reset, the bundle, the map and line files,
 * then actors and objects, the hero's entry, the map-start block and the first picture. The stages
 * communicate through g_map and the other global states rather than through return values, so
 * their order matters.
 */
#include "script/load_map.h"

#include <cstdio>
#include <vector>

#include "actors/map_steps.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/variables.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/map_objects.h"
#include "map/minimap.h"
#include "map/view.h"
#include "script/compile_driver.h"
#include "script/image.h"
#include "script/map_events.h"
#include "text/requests.h"
#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

constexpr const char* kMapFileFormat = "m%03d.map";
constexpr int kFirstLocalVariable = 301;
constexpr int kLastLocalVariable = 399;

void ResetForLoad() {
  g_display.outputSuspended = 0;
  ResetActorsForMapLoad();
  g_textRequests.message.timer = -1;
  // The variables as the map is entered: what the game maker's script
  // reload goes back to.
  ClearVariablesAndSnapshot(kFirstLocalVariable, kLastLocalVariable);
  // The index belongs to the old map's event boxes and means nothing in the new list.
  g_map.currentEventBox = -1;
  g_palette.fadeMode = kFadeModeNormal;
}

void LoadObjects() {
  int16_t kinds[kMapObjects];
  // One kind is passed for each placement, duplicates included.
  for (int i = 0; i < g_map.objectCount; ++i) kinds[i] = g_map.objectPlacements[i].kind;
  LoadObjectSets(kinds, g_map.objectCount);
  BuildMapObjects();
}

void PlaceHeroAtEntry(int entry) {
  // With 5 event boxes, entries 0 to 4 move the hero, while 5 or a negative number leaves him
  // where he is.
  if (entry < 0 || entry >= kNoEntry || entry >= g_map.eventCount) return;
  PlaceHero(g_map.events[entry].enterX, g_map.events[entry].enterY);
}

// Composed twice around an empty presented frame, ready for the fade-in.
void PrepareFirstPicture() {
  SetBackgroundAtCamera();
  ComposeFrame();
  ClearFrame();
  PresentFrame();
  // The picture is composed again because the frame was cleared for the empty presentation.
  SetBackgroundAtCamera();
  ComposeFrame();
  MoveOffFadeEntries();
}

}  // namespace

void MapFilePath(PathBuffer& out, int map) { DataPathF(out, kDirMap, kMapFileFormat, map); }

void BundlePath(PathBuffer& out, int map, int phase) { LocalPathF(out, ".\\ALL\\", "\\BN%03d%03d.All", map, phase); }

void LoadBundle(int map, int phase, MapScript script) {
  PathBuffer path;
  BundlePath(path, map, phase);
  std::vector<uint8_t> bytes = ReadWholeChecked(path);
  ByteReader in(bytes, path);
  ReadBundleSections(in);
  // The script section follows the other sections, so a script from the folder simply leaves it
  // unread.
  if (script == MapScript::FromBundle) LoadScriptSection(in);
  else LoadScriptFile(map);
}

void LoadMap(int map, int entry, MapScript script) {
  MapState& m = g_map;
  ResetForLoad();
  m.mapNumber = map;
  m.entry = entry;
  std::snprintf(m.mapFileName, sizeof m.mapFileName, kMapFileFormat, map);
  LoadBundle(map, MapPhase(map), script);
  // Event box blocks start after the talk blocks, at slot 2 + mapActorCount: 12 characters give 13
  // actors and a first box slot of 15.
  m.mapActorCount = m.characterCount + 1;
  m.passerSlotCount = m.passers == 1 ? kPasserSlots : 0;
  LoadMapFile(m.mapFileName);
  ReadDontLineFile(m.mapFileName);
  ReadLinkedLineFile(m.mapFileName);
  BurnOverlayTiles();
  SetEdgeColours();
  ApplyHeroForm();
  ReadActorActionTables();
  BuildAnimationSets();
  InitActorsFromPlacements();
  LoadObjects();
  PlaceHeroAtEntry(entry);
  FollowActor(kHeroSlot);
  PlaceMinimapAtCamera();
  // Runs once actors, objects and hero are in place, so the block can act on them, and before the
  // first picture, so its changes already show there.
  RunMapStart();
  EndActorTurns();
  PrepareFirstPicture();
  BuildDontLineGrid();
}
