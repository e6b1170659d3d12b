// LoadMap from a data tree written byte by byte: what every load resets,
// the order of the bundle, map file, lines, objects, script and picture.
#include <gtest/gtest.h>

#include <cstring>

#include "actors/actors.h"
#include "common/files.h"
#include "common/variables.h"
#include "formats/object_archive.h"
#include "map/dont_lines.h"
#include "map/view.h"
#include "map_fixtures.h"
#include "script/load_map.h"
#include "script/runtime.h"
#include "shell/game_state.h"
#include "sprites/animation_sets.h"
#include "text/requests.h"
#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

// Every slot runs "Local50 = 7": variable 350 shows that the map-start block ran.
std::vector<uint8_t> SetsLocal50() {
  // The length is taken from the code itself, so it stays right when the code changes. The three
  // entries all have offset 0, which lets slots 0, 1 and 2 share one copy of the code.
  Le code;
  code.u8(0xE8).u8(0xED).u32(350).u8(0xEE).u32(7).u8(0xE9);
  return Le().u32(static_cast<int64_t>(code.b.size())).u32(3).u32(0).u32(0).u32(0).append(code.b).b;
}

std::vector<uint8_t> OneKindArchive() {
  ArchiveFrame frame{4, 4, 0, 0, {}};
  // A row is one run: skip 0 columns, then 4 pixels of colour 250, which fills the frame's width
  // of 4.
  for (int row = 0; row < 4; ++row) frame.runs.insert(frame.runs.end(), {1, 0, 4, 250, 250, 250, 250});
  return EncodeObjectArchive({{100, {{0}}, {frame}}});
}

// The character files of the hero and the two placed figures, read as the
// game's start-up reads them.
void StartCharacters(const TempRoot& root) {
  // The reads below take the files just written, so the writing comes first. 401 and 402 have to
  // match the characters that map 1's bundle places in SetUp.
  WriteCharacterFiles(root, {101, 401, 402});
  ReadAnimationIndex();
  OpenCharacterImages();
  AllocFrameArena(1 << 16);
}

// Map 1 is rich in content and map 2 nearly empty, so that loading 2 after 1 shows what is left
// behind. Map 3 has no files until its test writes a bundle.
class LoadMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ThrowOnFatal(true);
    AllocChecked(g_backgroundImage, kBackgroundImageSize);
    InitSpans();
    ResetView();
    // Colour n starts as the grey (n, n, n): bytes 600 to 602 are 200. In the map's own palette
    // byte i is i & 0xFF, so a check can tell a loaded colour from one left alone.
    for (int i = 0; i < 768; ++i) g_palette.working[i] = static_cast<uint8_t>(i / 3);
    ClearScriptVariables();
    // The phase picks the bundle, hence BN001003 below. It is set after the clearing, which would
    // put it back to 0; maps 2 and 3 stay in phase 0 and use BN002000 and BN003000.
    SetScriptVariable(101, 3);  // map 1 is in phase 3

    MapBytes town;
    town.width = 700;
    town.height = 520;
    // A row has 700 / 20 = 35 cells, so index 37 is column 2 of row 1, covering x 40 to 59 and y
    // 20 to 39. Its depth row is not 0, so it is burnt with tile 0.
    town.cells = {{35 + 2, {4, 0}}};
    town.tiles = {BarTile(99)};
    root_.Write("MAP/m001.map", town.Build());
    BundleBytes b;
    b.objects = {{7, 100, 0, 30, 40}};
    b.characters = {{0, 401, 1, 0, 100, 100}, {0, 402, 1, 0, 200, 100}};
    b.events = {{0, 0, 0, 10, 0, 10, 10, 0, 10, 300, 200}};  // the camera stays at 0, 0
    b.script = SetsLocal50();
    root_.Write("ALL/BN001003.All", b.Build());
    // Map 2 gets no such file, so map 1's line has to disappear when map 2 loads.
    root_.Write("DNT/m001.DT_", DontLineBytes({{{0, 10, 99, 10}}}));
    root_.Write("ALL.OS_", OneKindArchive());
    root_.Write("MAP/m002.map", MapBytes().Build());
    root_.Write("ALL/BN002000.All", BundleBytes().Build());
    StartCharacters(root_);
  }
  void TearDown() override { ResetAllState(); }
  TempRoot root_;
};

TEST_F(LoadMapTest, ALoadResetsTheMapsStateAndRunsTheMapStartBlockLast) {
  // These values lie on both sides of each end of the cleared range, so clearing one variable too
  // many or too few fails.
  SetScriptVariable(300, 11);
  SetScriptVariable(301, 12);
  SetScriptVariable(399, 13);
  SetScriptVariable(400, 14);
  // Leftovers of an earlier map: each is set away from its resting value so that the reset can be
  // seen.
  g_display.outputSuspended = 1;
  g_textRequests.message.timer = 20;
  g_palette.fadeMode = kFadeModePreparing;
  g_map.currentEventBox = 4;

  LoadMap(1, 0);
  EXPECT_EQ(g_map.mapNumber, 1);
  EXPECT_EQ(g_map.entry, 0);
  EXPECT_EQ(PlayerActor().x, 300) << "entry 0 puts the hero at event box 0's enter point";
  EXPECT_EQ(PlayerActor().y, 200);
  EXPECT_EQ(g_view.followedActor, 0) << "the camera follows the hero";
  EXPECT_STREQ(g_map.mapFileName, "m001.map");
  EXPECT_EQ(GetScriptVariable(301), 0);
  EXPECT_EQ(GetScriptVariable(399), 0);
  EXPECT_EQ(GetScriptVariable(300), 11) << "only 301..399 belong to the map";
  EXPECT_EQ(GetScriptVariable(400), 14);
  EXPECT_EQ(GetScriptVariable(350), 7) << "slot 2 ran after the clearing";
  // Restoring overwrites the live variables, so it follows the checks on them. 300 is changed
  // first to prove that the restore works; 301 and 350 at 0 then place the snapshot after the
  // clearing and before the map-start block.
  SetScriptVariable(300, 99);
  RestoreVariableSnapshot();
  EXPECT_EQ(GetScriptVariable(300), 11) << "the snapshot holds the variables the map was entered with";
  EXPECT_EQ(GetScriptVariable(301), 0);
  EXPECT_EQ(GetScriptVariable(350), 0) << "taken before the map-start block";
  EXPECT_EQ(g_display.outputSuspended, 0);
  EXPECT_EQ(g_textRequests.message.timer, -1);
  EXPECT_EQ(g_palette.fadeMode, kFadeModeNormal);
  EXPECT_EQ(g_map.currentEventBox, -1);

  EXPECT_EQ(g_map.mapActorCount, 3) << "two placements and the hero";
  EXPECT_EQ(PlayerActor().x, 300) << "entry 0 places the hero at the box's enter point";
  EXPECT_EQ(PlayerActor().y, 200);
  EXPECT_EQ(g_map.passerSlotCount, 0);
  EXPECT_EQ(g_view.width, 700);
  // Pixel (45, 25) lies in the overlay cell (2, 1). Unburnt it would be (45 + 3 * 25) % 100 = 20.
  EXPECT_EQ(g_backgroundImage[25 * 700 + 45], 99) << "the overlay tile is burnt in";
  EXPECT_EQ(g_map.objects[0].state, kObjectFloor);
  EXPECT_EQ(g_map.objects[0].x, 32);
  EXPECT_TRUE(GridCellMarked(2, 0)) << "the grid is built from the map's lines";

  // The file stores 0, 1, 2 for colour 0, so the black there does not come from it. The second
  // byte of colour 5 is 16 in the file, where SetUp had left 5.
  const uint8_t* p = g_palette.working;
  EXPECT_EQ(std::vector<int>({p[0], p[1], p[2], p[765], p[766], p[767]}), std::vector<int>({0, 0, 0, 255, 255, 255}));
  EXPECT_EQ(p[3 * 200], 200) << "the system's colours 128..254 stay";
  EXPECT_EQ(p[3 * 5 + 1], (16 * 1) & 0xFF) << "the map's colours 1..127";

  // The first picture: composed at the camera, black and white moved off 0 and 255.
  const FrameBuffer& f = g_display.frame;
  for (int row = 0; row < kScreenHeight; ++row)
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint8_t c = f.pixels[f.rowOffset[row] + x];
      ASSERT_TRUE(c != 0 && c != 255) << x << "," << row;
    }
  // (97 + 3 * 1) % 100 is 0, which is shown as 254; (1 + 3 * 2) % 100 is 7, which stays as it is.
  EXPECT_EQ(f.pixels[f.rowOffset[1] + 97], 254) << "picture colour 0 at (97, 1)";
  EXPECT_EQ(f.pixels[f.rowOffset[2] + 1], 7) << "picture colour 7 at (1, 2)";
}

TEST_F(LoadMapTest, ASavedGameLoadSkipsTheMapStartBlockAndTheNextMapReplacesEverything) {
  // With the marker set the script is still loaded, as its 3 entries show, but slot 2 does not
  // run. RunMapEvents clears the marker in play; no frame runs here, so the test clears it before
  // the next load.
  g_map.loadingMarker = 1;
  LoadMap(1, 999);
  EXPECT_EQ(PlayerActor().x, -999) << "entry 999 leaves the hero unplaced";
  EXPECT_EQ(PlayerActor().y, -999);
  EXPECT_EQ(GetScriptVariable(350), 0);
  EXPECT_EQ(g_script.entryCount, 3);
  g_map.loadingMarker = 0;

  // Moved off -999, so that the value checked after the next load cannot be left over from the
  // first.
  PlayerActor().x = 40;
  LoadMap(2, 5);
  EXPECT_EQ(PlayerActor().x, -999) << "the map has no event box 5: the hero is not placed";
  EXPECT_EQ(g_map.mapNumber, 2);
  EXPECT_EQ(g_map.objectCount, 0);
  EXPECT_EQ(g_map.mapActorCount, 1) << "a map without characters still has the hero";
  EXPECT_EQ(g_dontLines.groupCount[0], 0) << "no .DT_: no lines, whatever the previous map had";
  for (int cx = 0; cx < kGridSide; ++cx) ASSERT_FALSE(GridCellMarked(cx, 0));
  EXPECT_EQ(g_view.width, 60);
  EXPECT_EQ(g_view.cameraX, 0);
  EXPECT_EQ(g_script.entryCount, 0);
  EXPECT_EQ(g_map.tiles[0], nullptr) << "the previous map's tiles are gone";
}

TEST_F(LoadMapTest, MissingFilesAreNamed) {
  // The bundle is needed before the map file: with neither present the bundle is named, and once
  // it exists the same call gets as far as the map file.
  EXPECT_NE(FatalMessage([] { LoadMap(3, 0); }).find("BN003000.All"), std::string::npos);
  root_.Write("ALL/BN003000.All", BundleBytes().Build());
  EXPECT_NE(FatalMessage([] { LoadMap(3, 0); }).find("m003.map"), std::string::npos);
}

}  // namespace
