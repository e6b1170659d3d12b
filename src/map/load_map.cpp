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
  for (int v = kFirstLocalVariable; v <= kLastLocalVariable; ++v) SetScriptVariable(v, 0);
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
  if (entry < 0 || entry >= kNoEntry || entry >= g_map.eventCount) return;
  PlaceHero(g_map.events[entry].enterX, g_map.events[entry].enterY);
}

// Composed twice around an empty presented frame; then black and white are
// moved off entries 0 and 255, which the fade-in changes.
void PrepareFirstPicture() {
  SetBackgroundAtCamera();
  ComposeFrame();
  ClearFrame();
  PresentFrame();
  SetBackgroundAtCamera();
  ComposeFrame();
  uint8_t* pixels = AccessFrameBuffer();
  const FrameBuffer& f = g_display.frame;
  for (int row = 0; row < kScreenHeight; ++row) {
    uint8_t* p = pixels + f.rowOffset[row];
    for (int x = 0; x < kScreenWidth; ++x) {
      if (p[x] == 0) p[x] = 254;
      else if (p[x] == 255) p[x] = 240;
    }
  }
}

}  // namespace

void LoadMap(int map, int entry) {
  MapState& m = g_map;
  ResetForLoad();
  m.mapNumber = map;
  m.entry = entry;
  std::snprintf(m.mapFileName, sizeof m.mapFileName, "m%03d.map", map);
  LoadBundle(map, MapPhase(map));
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
  ClearProjectiles();
  PlaceHeroAtEntry(entry);
  FollowActor(kHeroSlot);
  g_display.minimapX = static_cast<int16_t>(g_view.cameraX / 6);
  g_display.minimapY = static_cast<int16_t>(g_view.cameraY / 6);
  RunMapStart();
  EndActorTurns();
  PrepareFirstPicture();
  BuildDontLineGrid();
}
