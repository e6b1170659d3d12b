// Commands on the world around the actors: map objects, the map phases,
// random numbers, the camera and the screen, the map change and the
// passers-by.
#include <cstring>
#include <vector>

#include "actors/actors.h"
#include "actors/walkers.h"
#include "common/fatal.h"
#include "common/korean.h"
#include "common/random.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/map.h"
#include "map/view.h"
#include "platform/platform.h"
#include "script/runtime.h"
#include "video/display.h"
#include "video/palette.h"
#include "world_fixture.h"

namespace {

class WorldCommandTest : public WorldTest {};

TEST_F(WorldCommandTest, ObjectCommandsSetStateAndTimerOrSendTheObjectAway) {
  struct Case {
    const char* command;
    int state, timer;
  };
  // A timer of 9 or a state of 50 is what the test puts in beforehand, so a 9 in the last column
  // means that the command leaves the timer alone. The state keeps its low byte: 257 - 256 = 1.
  for (const Case c : {Case{"OpenObject(0)", 99, 3}, Case{"OpenObjectb(0)", 99, 3}, Case{"CloseObject(0)", 0, 9},
                       Case{"CloseObjectAnimated(0)", 0, 3}, Case{"SetObjectState120(0)", 120, 9},
                       Case{"SetObjectState(0, 7)", 7, 9}, Case{"SetObjectState(0, 257)", 1, 9}}) {
    LoadWorld(TalkBlock(c.command), TownBundle());
    MapObject& o = g_map.objects[0];
    o.state = 50;
    o.timer = 9;
    Run(kTestSlot);
    EXPECT_EQ(o.state, c.state) << c.command;
    EXPECT_EQ(o.timer, c.timer) << c.command;
  }
  // 9999 on both axes is far outside the 1000 by 800 picture of the map; the object keeps its
  // place in the table.
  LoadWorld(TalkBlock("RemoveObject(0)"), TownBundle());
  Run(kTestSlot);
  EXPECT_EQ(g_map.objects[0].x, 9999);
  EXPECT_EQ(g_map.objects[0].y, 9999);
}

TEST_F(WorldCommandTest, ObjectNumbersOutsideTheTableChangeNothing) {
  // 52 and 99999 lie past the table and Local1, set to -1 in the script, lies before it. All six
  // object commands get each number.
  for (const char* n : {"52", "Local1", "99999"}) {
    const std::string number = n;
    LoadWorld(TalkBlock("Local1 = 0 - 1\nOpenObject(" + number + ")\nCloseObject(" + number + ")\nCloseObjectAnimated(" + number +
                        ")\nSetObjectState120(" + number + ")\nSetObjectState(" + number + ", 5)\nRemoveObject(" +
                        number + ")\nResult = 8"),
              TownBundle());
    // The copy is taken after loading and covers the whole of g_map, so a stray write to a
    // neighbouring field shows up as well as one to an object.
    std::vector<uint8_t> before(sizeof g_map);
    std::memcpy(before.data(), &g_map, sizeof g_map);
    Run(kTestSlot);
    EXPECT_EQ(std::memcmp(before.data(), &g_map, sizeof g_map), 0) << n;
    // The script went on to its last line: a bad object number is ignored and is not a script
    // error.
    EXPECT_EQ(GetScriptVariable(kVarResult), 8);
  }
}

TEST_F(WorldCommandTest, PhaseCommandsSetTheirRangesOfMapPhases) {
  struct Case {
    const char* command;
    int first, last, value;  // value of 100 .. last; variables last + 1 .. 291 keep 1
  };
  // A last of 99 stands for an empty range, so 100 to 291 all keep their 1. Sections 2 and 3 share
  // the value 400. SetPhaseBase(3) stores 3 * 200 = 600 but stops at 245, leaving 246 to 290
  // alone.
  for (const Case c : {Case{"SetAllPhases(17)", 100, 290, 17}, Case{"SetPhaseSection(1)", 100, 290, 200},
                       Case{"SetPhaseSection(2)", 100, 290, 400}, Case{"SetPhaseSection(3)", 100, 290, 400},
                       Case{"SetPhaseSection(4)", 100, 290, 600}, Case{"SetPhaseSection(5)", 100, 99, 0},
                       Case{"SetPhaseSection(0)", 100, 99, 0}, Case{"SetPhaseBase(0)", 100, 245, 0},
                       Case{"SetPhaseBase(3)", 100, 245, 600}}) {
    // The case before has left its values in the phase variables. LoadWorld writes the bundle of
    // phase 0, so the map must be in that phase again when it is loaded.
    ClearScriptVariables();  // map 1 in phase 0
    LoadWorld(TalkBlock(c.command), TownBundle());
    // Filled after loading, with 99 and 291 as fences on either side of the widest range.
    for (int v = 99; v <= 291; ++v) SetScriptVariable(v, 1);
    Run(kTestSlot);
    EXPECT_EQ(GetScriptVariable(99), 1) << c.command;
    for (int v = 100; v <= 291; ++v) ASSERT_EQ(GetScriptVariable(v), v <= c.last ? c.value : 1) << c.command << " " << v;
  }
}

TEST_F(WorldCommandTest, APhaseSectionOutsideZeroToThreeIsAScriptErrorThatStoresNothing) {
  LoadWorld(TalkBlock("SetPhaseBase(4)\nResult = 1"), TownBundle());
  // 150 lies inside the range SetPhaseBase would fill, so 33 survives only if the section is
  // checked before the first store.
  SetScriptVariable(150, 33);
  Run(kTestSlot);
  EXPECT_EQ(GetScriptVariable(150), 33);
  // The error ends the block, so the assignment after the command does not run.
  EXPECT_EQ(GetScriptVariable(kVarResult), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("section 4"), std::string::npos) << boxes[0];
}

TEST_F(WorldCommandTest, RandomRangeStaysWithinItsBoundsAndGivesZeroForAnEmptyRange) {
  LoadWorld(TalkBlock("RandomRange(Local1, Local2)"), TownBundle());
  struct Case {
    int32_t low, high;
  };
  // The widest range has a difference of 2^32 - 1, which overflows 32 bits; the test itself widens
  // to 64 bits before subtracting. Only -3 to 2 has a difference of 5, and its six numbers are few
  // enough to expect each of them in 300 draws.
  for (const Case c : {Case{5, 5}, Case{-3, 2}, Case{INT32_MIN, INT32_MAX}, Case{INT32_MAX - 1, INT32_MAX}}) {
    const bool narrow = static_cast<int64_t>(c.high) - c.low == 5;
    bool seen[6] = {};
    for (int k = 0; k < 300; ++k) {
      // Variables 301 and 302 are the script's Local1 and Local2, set again before each run.
      SetScriptVariable(301, c.low);
      SetScriptVariable(302, c.high);
      Run(kTestSlot);
      const int32_t r = GetScriptVariable(kVarResult);
      ASSERT_GE(r, c.low);
      ASSERT_LE(r, c.high);
      // Shifts the range to start at 0: -3 marks seen[0] and 2 marks seen[5].
      if (narrow) seen[r - c.low] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s || !narrow) << "every number from low to high comes up";
  }
  SetScriptVariable(301, 4);
  SetScriptVariable(302, 3);
  // A leftover 9 shows that the empty range 4 to 3 stores a 0 and does not merely leave the result
  // alone.
  SetScriptVariable(kVarResult, 9);
  Run(kTestSlot);
  EXPECT_EQ(GetScriptVariable(kVarResult), 0);
}

// The fade commands take the map's own colours to and from the command's
// colour, 63 ms a step, and to and from grey, 40 ms a step: the palette
// shown at step 8 and at the last of the 32 steps of the command's fade,
// for entries 1 (200, 40, 130), 2 (pure red) and 3 (white).
TEST_F(WorldCommandTest, FadeCommandsShowTheirColoursStepByStep) {
  struct Case {
    const char* script;
    uint32_t delay;
    // One row for each entry, as red, green, blue. A channel moves by the step's units and stops
    // at its target: in FadeOut red goes from 200 to 180 at step 8. Grey moves by 63 at the most,
    // so 200 ends at 137 and not at 112, while 130 is near enough to reach 112.
    int step8[3][3];
    int last[3][3];
    int suspended, fadeMode;
  } cases[] = {
      // 4 x curve[16] = 20 units towards (10, 20, 30) at step 8
      {"FadeOut(10, 20, 30)", 63, {{180, 20, 110}, {235, 20, 20}, {235, 235, 235}},
       {{10, 20, 30}, {10, 20, 30}, {10, 20, 30}}, 1, kFadeModePreparing},
      // 4 x curve[47] = 168 units from (10, 20, 30)
      {"FadeOut(0, 0, 0)\nFadeIn(10, 20, 30)", 63, {{32, 20, 30}, {87, 20, 30}, {87, 87, 87}},
       {{200, 40, 130}, {255, 0, 0}, {255, 255, 255}}, 0, kFadeModeNormal},
      // curve[16] = 5 units towards grey (112, 99 and 255); curve[62] = 63 at the end
      {"GreyFadeOut()", 40, {{195, 45, 125}, {250, 5, 5}, {255, 255, 255}},
       {{137, 103, 112}, {192, 63, 63}, {255, 255, 255}}, 0, kFadeModeNormal},
      // curve[47] = 42 units from grey; the greyscale flag is off before the fade
      {"GreyOn()\nGreyFadeIn()", 40, {{158, 82, 112}, {213, 42, 42}, {255, 255, 255}},
       {{200, 40, 130}, {255, 0, 0}, {255, 255, 255}}, 0, kFadeModeNormal},
  };
  constexpr uint8_t kColours[3][3] = {{200, 40, 130}, {255, 0, 0}, {255, 255, 255}};
  struct Shown {
    std::vector<uint8_t> rgb;
    uint32_t at;
  };
  std::vector<Shown> shown;
  // The palette is copied on each frame because the next step overwrites it. 768 bytes are 256
  // entries of three channels.
  onFrame = [&shown](int) {
    shown.push_back({std::vector<uint8_t>(g_palette.display, g_palette.display + 768), platform::Ticks()});
  };
  for (const Case& c : cases) {
    LoadWorld(TalkBlock(c.script), TownBundle());
    // The offset 3 skips entry 0, so the colours land in entries 1 to 3.
    std::memcpy(g_palette.working + 3, kColours, sizeof kColours);
    g_display.up = true;  // full screen: every step shows at once
    shown.clear();
    Run(kTestSlot);
    ASSERT_GE(shown.size(), 32u) << c.script;
    // The FadeIn script shows the frames of its FadeOut first, so steps are counted back from the
    // end. The check above keeps this index from going below zero.
    const Shown* steps = &shown[shown.size() - 32];  // the command's fade ends the run
    for (int i = 1; i < 32; ++i) {
      EXPECT_GE(steps[i].at - steps[i - 1].at, c.delay) << c.script << ", step " << i;
      // The clock moves on by one with each reading, including the one in onFrame, so a step may
      // take a few ticks more than its delay.
      EXPECT_LE(steps[i].at - steps[i - 1].at, c.delay + 3) << c.script << ", step " << i;
    }
    for (int e = 0; e < 3; ++e) {
      const uint8_t* at8 = &steps[8].rgb[3 + 3 * e];
      const uint8_t* last = &steps[31].rgb[3 + 3 * e];
      EXPECT_EQ(std::vector<int>({at8[0], at8[1], at8[2]}), std::vector<int>(c.step8[e], c.step8[e] + 3))
          << c.script << ", entry " << e + 1 << " at step 8";
      EXPECT_EQ(std::vector<int>({last[0], last[1], last[2]}), std::vector<int>(c.last[e], c.last[e] + 3))
          << c.script << ", entry " << e + 1 << " at the end";
    }
    // After FadeOut the output stays suspended and the palette stays in its preparing mode; FadeIn
    // puts both back.
    EXPECT_EQ(g_display.outputSuspended, c.suspended) << c.script;
    EXPECT_EQ(g_palette.fadeMode, c.fadeMode) << c.script;
    EXPECT_EQ(g_palette.greyscale, 0) << c.script;
  }
  // The hook refers to the local `shown`, and the fixture that holds the hook outlives it.
  onFrame = nullptr;
}

TEST_F(WorldCommandTest, ScreenEffectsSetTheirFlags) {
  LoadWorld(TalkBlock("GreyOn()"), TownBundle());
  Run(kTestSlot);
  EXPECT_EQ(g_palette.greyscale, 1);
  // GreyOn comes first so that GreyOff has a flag to clear.
  LoadWorld(TalkBlock("GreyOn()\nGreyOff()"), TownBundle());
  Run(kTestSlot);
  EXPECT_EQ(g_palette.greyscale, 0);

  LoadWorld(TalkBlock("ShakeOn()"), TownBundle());
  // ShakeOn also starts the count again, so the leftover 41 must go.
  g_view.shakeCounter = 41;
  Run(kTestSlot);
  EXPECT_EQ(g_view.shake, 1);
  EXPECT_EQ(g_view.shakeCounter, 0u);
  LoadWorld(TalkBlock("ShakeOff()"), TownBundle());
  Run(kTestSlot);
  EXPECT_EQ(g_view.shake, 0);
}

TEST_F(WorldCommandTest, PanBetweenEndsOnTheSecondActorAndABadActorIsFatal) {
  LoadWorld(TalkBlock("PanBetween(1, 3)"), TownBundle());
  Run(kTestSlot);
  // The statue at (500, 500) ends in the middle of the 640 by 480 screen. The camera at (180, 260)
  // is inside the map's limits of 360 and 320, so no edge holds it back.
  EXPECT_EQ(g_view.cameraX, 500 - 320);
  EXPECT_EQ(g_view.cameraY, 500 - 240);
  LoadWorld(TalkBlock("PanBetween(1, 4)"), TownBundle());
  // Read after loading, so that only a move made by PanBetween itself could change it.
  const int x = g_view.cameraX;
  // The fixture makes fatal errors throw, which lets the message be caught here and the test go
  // on.
  EXPECT_EQ(FatalMessage([&] { Run(kTestSlot); }), K("오류. ")) << "actor 4 is not on the map";
  EXPECT_EQ(g_view.cameraX, x) << "the camera did not move";
}

TEST_F(WorldCommandTest, AMapChangeInsideACalledBlockEndsTheWholeRun) {
  // Map 2 needs its bundle before the run, since ChangeMap loads it in the middle of a block. Its
  // start block sets Money to 6; the 2 after ChangeMap and the 1 after the call would each
  // overwrite that if the old script went on.
  WriteMap(2, 0, "@a end @b end @start Local1 = 6 Money = 6 end", TownBundle());
  LoadWorld("@a end @b end @c end\n@test call(@go) Money = 1 end\n@go ChangeMap(2, 0) Money = 2 end\n", TownBundle());
  Run(kTestSlot);
  EXPECT_EQ(g_map.mapNumber, 2);
  EXPECT_EQ(GetScriptVariable(kVarMoney), 6) << "the new map's start block ran, nothing after the change";
  EXPECT_TRUE(g_script.stopFlag) << "the next frame runs the new map's slot 0";
  EXPECT_EQ(PlayerActor().x, 200) << "the hero stands at entry 0";
  // The call of @go is dropped from the call stack too, so no return into the old map's block is
  // left over.
  EXPECT_EQ(g_script.depth, 0);
}

TEST_F(WorldCommandTest, NoMapChangeWhileKeysAreRecorded) {
  LoadWorld(TalkBlock("ChangeMap(2, 0)\nResult = 3"), TownBundle());
  // Set after LoadWorld, which resets the input. The command is passed over without an error and
  // the block goes on to Result = 3.
  g_input.recordingMode = kKeyModeRecording;
  Run(kTestSlot);
  g_input.recordingMode = kKeyModeLive;
  EXPECT_EQ(g_map.mapNumber, 1);
  EXPECT_EQ(GetScriptVariable(kVarResult), 3);
}

// Passers enter at the screen edge they walk away from.
TEST_F(WorldCommandTest, PassersEnterAtTheEdgeOppositeTheirDirection) {
  BundleBytes b = TownBundle();
  b.characters.push_back({0, kPasserFigure, 1, 0, 700, 700});
  b.passers = 1;
  // The figure just added is the fourth character, so it is actor 4 and serves as the pattern for
  // the passers.
  b.passerTemplate = 4;
  LoadWorld(TalkBlock("RespawnPassers()"), b);
  ASSERT_EQ(g_map.passerSlotCount, 10);
  // A camera away from (0, 0) shows that passers are placed relative to the view: x 735 on the map
  // is 635 on the screen.
  g_view.cameraX = 100;
  g_view.cameraY = 50;
  bool seen[8] = {};
  // The directions vary from run to run, so many rounds are needed to meet all eight.
  for (int round = 0; round < 1000; ++round) {
    Run(kTestSlot);
    for (int i = g_map.mapActorCount; i < ActorCount(); ++i) {
      Actor& a = g_actors.actors[i];
      if (a.hp < 0) continue;
      const int x = a.x - 100, y = a.y - 50;
      seen[a.dir] = true;
      const bool top = y == 5, bottom = y == 475;
      switch (a.dir) {
        // A diagonal walker enters in the half of the edge that leaves it the longer way across:
        // down and to the right starts in the left half, x 0 to 319.
        case 0: EXPECT_TRUE(top && x >= 0 && x < 320); break;
        case 1: EXPECT_TRUE(top && x >= 0 && x < 640); break;
        case 2: EXPECT_TRUE(top && x >= 320 && x < 640); break;
        case 3: EXPECT_TRUE(x == 635 && y >= 0 && y < 480); break;
        case 4: EXPECT_TRUE(bottom && x >= 320 && x < 640); break;
        case 5: EXPECT_TRUE(bottom && x >= 0 && x < 640); break;
        case 6: EXPECT_TRUE(bottom && x >= 0 && x < 320); break;
        case 7: EXPECT_TRUE(x == 0 && y >= 0 && y < 475); break;
      }
      EXPECT_EQ(a.hp, 120);
      EXPECT_EQ(a.anim, kWalkAnim);
      // Empties the slot, so the next round checks newcomers and not this passer again.
      a.hp = kAbsent;
    }
  }
  for (int d = 0; d < 8; ++d) EXPECT_TRUE(seen[d]) << d;
}

TEST_F(WorldCommandTest, PassersKeepWalkingUntilTheyLeaveAtTheRightOrTheTop) {
  BundleBytes b = TownBundle();
  b.characters.push_back({0, kPasserFigure, 1, 0, 700, 700});
  b.passers = 1;
  b.passerTemplate = 4;
  LoadWorld(TalkBlock(""), b);
  g_view.cameraX = g_view.cameraY = 0;
  const int first = g_map.mapActorCount;
  Actor& walker = g_actors.actors[first];
  Actor& leaver = g_actors.actors[first + 1];
  Actor& climber = g_actors.actors[first + 2];
  for (Actor* a : {&walker, &leaver, &climber}) {
    a->hp = 120;
    a->animStarted = 0;
    a->x = 300;
    a->y = 200;
  }
  // With the camera at (0, 0) these are screen positions: 651 is 11 pixels past the right edge of
  // 640, and -11 is as far above the top.
  leaver.x = 651;
  climber.y = -11;
  WalkPassers();
  EXPECT_EQ(walker.hp, 120);
  // The walker had animStarted 0, so the same call that keeps it also starts its walking animation
  // at frame 0.
  EXPECT_EQ(std::vector<int>({walker.anim, walker.moveKind, walker.animStarted, walker.frame}),
            std::vector<int>({kWalkAnim, 1, 1, 0}));
  EXPECT_EQ(leaver.hp, kAbsent);
  EXPECT_EQ(climber.hp, kAbsent);
}

}  // namespace
