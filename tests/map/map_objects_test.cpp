// Run-time map objects: anchors and base lines, state stepping, blocking,
// drawing.
#include <gtest/gtest.h>

#include "common/random.h"
#include "formats/object_archive.h"
#include "map/dont_lines.h"
#include "map/map_objects.h"
#include "map/view.h"
#include "map_fixtures.h"

namespace {

// Each row becomes the bytes 1, 0 and w followed by w colour bytes, so Solid(10, 6, 200) has 6 *
// 13 = 78 run bytes. The width goes through a uint8_t here, so w must stay at or below 255.
ArchiveFrame Solid(int16_t w, int16_t h, uint8_t colour, int16_t xOffset = 0, int16_t yOffset = 0) {
  ArchiveFrame f{w, h, xOffset, yOffset, {}};
  for (int row = 0; row < h; ++row) {
    f.runs.insert(f.runs.end(), {1, 0, static_cast<uint8_t>(w)});
    f.runs.insert(f.runs.end(), w, colour);
  }
  return f;
}

// Kind 100: four 10 x 6 frames of colours 200..203 played in order.
// Kind 101: one 20 x 10 frame with offsets (3, 4). Kind 102: its second
// step names a frame the kind lacks.
std::vector<uint8_t> Archive() {
  // The four frames differ in colour, so one drawn pixel tells which step is on show.
  ArchiveKind four{100, {{0, 1, 2, 3}}, {Solid(10, 6, 200), Solid(10, 6, 201, 2, -1), Solid(10, 6, 202), Solid(10, 6, 203)}};
  ArchiveKind one{101, {{0}}, {Solid(20, 10, 210, 3, 4)}};
  ArchiveKind gap{102, {{0, 5}}, {Solid(8, 4, 220)}};
  return EncodeObjectArchive({four, one, gap});
}

// SetUp writes the archive before Place loads sets from it. A test then changes g_map where it
// needs a special state, and steps or draws. ReleaseMap runs before the base class takes the
// screen down.
class MapObjectTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ThrowOnFatal(true);
    root_.Write("ALL.OS_", Archive());
  }
  void TearDown() override {
    ReleaseMap();
    ScreenTest::TearDown();
  }
  // Places objects (state, kind, shape, x, y), loads their sets and builds them.
  void Place(std::initializer_list<MapObjectPlacement> placements) {
    // Starting again from 0 lets one test place a second set of objects over the first. The list
    // must hold at most kMapObjects entries, the size of kinds.
    g_map.objectCount = 0;
    int16_t kinds[kMapObjects];
    for (const MapObjectPlacement& p : placements) {
      kinds[g_map.objectCount] = p.kind;
      g_map.objectPlacements[g_map.objectCount++] = p;
    }
    LoadObjectSets(kinds, g_map.objectCount);
    BuildMapObjects();
  }
  static MapObjectPlacement At(uint8_t state, int16_t kind, uint8_t shape, int16_t x, int16_t y) {
    return {state, 0, kind, shape, 0, x, y};
  }
  static std::vector<int> BaseLine(int object) {
    const DontLine& l = g_dontLines.objectLines[object];
    return {l.x1, l.y1, l.x2, l.y2};
  }
  // Passes of StepMapObjects until the object's state or step changes.
  static int PassesUntilChange(int object) {
    // A copy rather than a reference, since StepMapObjects changes the object in place. Passes
    // count from 1, so a result of 0 means that 99 of them went by without a change; a timer that
    // merely runs down does not count as one.
    const MapObject before = g_map.objects[object];
    for (int pass = 1; pass < 100; ++pass) {
      StepMapObjects();
      const MapObject& o = g_map.objects[object];
      if (o.state != before.state || o.step != before.step) return pass;
    }
    return 0;
  }
  TempRoot root_;
};

TEST_F(MapObjectTest, AnchorsAndBaseLinesComeFromTheFirstFrame) {
  // For the 20 x 10 frame with offsets (3, 4), x = 100 + 10 - 3 = 107 and y = 200 + 8 - 4 = 204.
  // The base line runs from 107 - 10 to 107 + 10 at 204 + 2 = 206, and the sloping shapes raise
  // one end by 12 to 194.
  Place({At(7, 101, 0, 100, 200), At(7, 101, 1, 100, 200), At(7, 101, 2, 100, 200), At(0, 100, 0, 0, 0)});
  const MapObject& o = g_map.objects[0];
  EXPECT_EQ(g_map.anchorHalfWidth[0], 10);
  EXPECT_EQ(g_map.anchorHeight[0], 8);
  EXPECT_EQ(o.x, 107) << "x + w / 2 - x offset";
  EXPECT_EQ(o.y, 204) << "y + (h - 2) - y offset";
  EXPECT_EQ(o.state, 7);
  EXPECT_EQ(o.sequenceLength, 1);
  EXPECT_EQ(BaseLine(0), std::vector<int>({97, 206, 117, 206})) << "shape 0: flat at the frame's foot";
  EXPECT_EQ(BaseLine(1), std::vector<int>({97, 206, 117, 194})) << "shape 1 rises (20 / 5) * 3 to the right";
  EXPECT_EQ(BaseLine(2), std::vector<int>({97, 194, 117, 206}));
  EXPECT_EQ(g_map.objects[1].state, kObjectFixed) << "blocking shapes are never animated";
  EXPECT_EQ(g_map.objects[2].state, kObjectFixed);
  const LineTerms& t = g_dontLines.objectLines[1].terms;
  // The line goes 20 across and 12 up, so x is the major axis, steep is 0 and the y step is -1.
  EXPECT_EQ(std::vector<int>({t.steep, t.xStep, t.yStep, t.major, t.minor}), std::vector<int>({0, 1, -1, 20, 12}));
  EXPECT_EQ(g_map.objects[2].sharedSlot, 0) << "a later object of the same kind uses the first one's set";
  EXPECT_EQ(g_map.objects[3].slot, 3);
  EXPECT_EQ(g_map.objects[3].sequenceLength, 4);
}

TEST_F(MapObjectTest, StatesStepAsTheirCodesSay) {
  Place({At(100, 100, 0, 0, 0), At(1, 100, 0, 0, 0), At(120, 100, 0, 0, 0), At(7, 100, 0, 0, 0)});
  // Breaking: a step every 3 frames, the last one shown for one frame, then gone.
  EXPECT_EQ(PassesUntilChange(0), 1);
  EXPECT_EQ(PassesUntilChange(0), 3);
  EXPECT_EQ(PassesUntilChange(0), 3);
  EXPECT_EQ(g_map.objects[0].step, 3);
  EXPECT_EQ(g_map.objects[0].state, kObjectBreaking);
  // Counted from the start, the steps change on passes 1, 4 and 7, and the object is gone on pass
  // 8.
  EXPECT_EQ(PassesUntilChange(0), 1);
  EXPECT_EQ(g_map.objects[0].state, kObjectGone);
  // Looping: 6 or 7 frames a step after the first, back to 0 from the last.
  Place({At(1, 100, 0, 0, 0), At(120, 100, 0, 0, 0), At(7, 100, 0, 0, 0)});
  EXPECT_EQ(PassesUntilChange(0), 1);
  for (int step = 2; step <= 3; ++step) {
    const int passes = PassesUntilChange(0);
    EXPECT_TRUE(passes == 6 || passes == 7) << passes;
    EXPECT_EQ(g_map.objects[0].step, step);
  }
  EXPECT_EQ(PassesUntilChange(0), 1);
  EXPECT_EQ(g_map.objects[0].step, 0);
  EXPECT_TRUE(g_map.objects[0].timer == 6 || g_map.objects[0].timer == 7);
  // The next delay is drawn when a step ends, not on every pass: one draw from
  // the shared random sequence per step.
  ResetRandom();
  PassesUntilChange(0);
  // 12345 is the state one draw leaves after ResetRandom. Six or seven passes went by, so a draw
  // on each pass would have left another value.
  EXPECT_EQ(g_randomState, 12345u);
  EXPECT_EQ(PassesUntilChange(1), 0) << "120 keeps step 0";
  EXPECT_EQ(PassesUntilChange(2), 0) << "floor objects are not stepped";
}

TEST_F(MapObjectTest, AnOpenedObjectStopsBlockingAndBlocksAgainWhenClosed) {
  Place({At(0, 100, 1, 0, 0), At(0, 100, 0, 50, 0)});
  EXPECT_TRUE(ObjectLineBlocks(0));
  EXPECT_FALSE(ObjectLineBlocks(1)) << "a flat base line never blocks";
  g_map.objects[0].state = kObjectOpening;  // as a script opens it
  g_map.objects[0].timer = 3;
  // A step takes three passes, so steps 1, 2 and 3 come on passes 3, 6 and 9, and the line opens
  // on the tenth. Closing mirrors this from step 3 down to 0.
  for (int pass = 0; pass < 9; ++pass) StepMapObjects();
  EXPECT_EQ(g_map.objects[0].step, 3);
  EXPECT_TRUE(ObjectLineBlocks(0)) << "the line opens on the pass that finds the last step";
  StepMapObjects();
  EXPECT_EQ(g_dontLines.objectLines[0].open, 1);
  EXPECT_FALSE(ObjectLineBlocks(0));
  for (int pass = 0; pass < 20; ++pass) StepMapObjects();
  EXPECT_EQ(g_map.objects[0].step, 3) << "an open object stays on its last step";

  ToggleMapObject(0);
  EXPECT_EQ(g_map.objects[0].state, kObjectClosing);
  EXPECT_EQ(g_map.objects[0].timer, 3);
  for (int pass = 0; pass < 9; ++pass) StepMapObjects();
  EXPECT_EQ(g_map.objects[0].step, 0);
  EXPECT_FALSE(ObjectLineBlocks(0));
  StepMapObjects();
  EXPECT_TRUE(ObjectLineBlocks(0));
  ToggleMapObject(0);
  EXPECT_EQ(g_map.objects[0].state, kObjectOpening);
  g_map.objects[0].state = kObjectGone;
  // With open back at 0, the gone state alone has to account for the object not blocking.
  g_dontLines.objectLines[0].open = 0;
  EXPECT_FALSE(ObjectLineBlocks(0)) << "a gone object does not block";
}

TEST_F(MapObjectTest, DrawingAtTheAnchorWithTheStepsOffsets) {
  // With the camera at (20, 10) the second object lands at (280, 420) and fills rows 420 to 425,
  // while the third starts at 421. The last one would cover (10, 40) if it were drawn.
  Place({At(1, 100, 0, 100, 50), At(1, 100, 0, 300, 430), At(1, 100, 0, 400, 431), At(1, 102, 0, 500, 100),
         At(1, 100, 0, 30, 50)});
  g_view.cameraX = 20;
  g_view.cameraY = 10;
  g_map.objects[3].step = 1;
  g_map.objects[4].state = kObjectGone;
  for (int i = 0; i < 5; ++i) DrawMapObject(i);
  // Step 0: no offsets, top-left at (100 - 20, 50 - 10).
  std::vector<uint8_t> line = Line(40);
  EXPECT_EQ(line[79], BackgroundLine(40)[79]);
  EXPECT_EQ(line[80], 200);
  EXPECT_EQ(line[89], 200);
  EXPECT_EQ(line[90], BackgroundLine(40)[90]);
  EXPECT_EQ(Line(420)[280], 200) << "an object whose top line is 420 is drawn";
  EXPECT_EQ(Line(425)[280], 200) << "down to its last row";
  EXPECT_EQ(Line(421)[380], BackgroundLine(421)[380]) << "one whose top line is 421 is not";
  // The missing frame shows the first one.
  EXPECT_EQ(Line(90)[480], 220);
  EXPECT_EQ(Line(40)[10], BackgroundLine(40)[10]) << "gone objects are not drawn";

  // Step 1 of kind 100 is offset by (2, -1).
  g_map.objects[0].step = 1;
  // Puts a fresh background under the object, since its step 0 pixels are still in the picture.
  // The step's offset then moves the top-left corner from (80, 40) to (82, 39).
  SetBackground(image_.data(), 0);
  DrawMapObject(0);
  EXPECT_EQ(Line(39)[82], 201);
  EXPECT_EQ(Line(39)[81], BackgroundLine(39)[81]);
}

}  // namespace
