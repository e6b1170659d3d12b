// The map events of a gameplay frame: the fade-in and arrival block after a
// load, talking with the turn toward the hero and back, the talk cool-down,
// doors worked with Space, event boxes by the point ahead of the hero, and
// a map change that ends the frame's events.
#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/geometry.h"
#include "common/directions.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/map.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "script/load_map.h"
#include "script/map_events.h"
#include "script/operands.h"
#include "script/runtime.h"
#include "tests/script/world_fixture.h"
#include "text/dialogue.h"

namespace {

// Counters: Phase150.. survive map loads (variables 250 ..).
constexpr int kArrived = 250, kFrameRuns = 251, kStarts = 252, kTalks = 253, kBoxRuns = 260;

// Slots 0, 1, 2, the talk blocks of actors 1 to 3 (slots 3 to 5), then the
// blocks of boxes 0 to 3 (slots 6 to 9): each counts its runs.
std::string CountingScript(const std::string& talk1 = "", const std::string& box1 = "") {
  return "@arrive Phase150 += 1 end\n@frame Phase151 += 1 end\n@start Phase152 += 1 end\n"
         "@talk1 Phase153 += 1 " + talk1 + " end\n@talk2 Phase153 += 10 end\n@talk3 Phase153 += 100 end\n"
         "@box0 Phase160 += 1 end\n@box1 Phase161 += 1 " + box1 + " end\n@box2 Phase162 += 1 end\n"
         "@box3 Phase163 += 1 end\n";
}

// The square of side 40 around (x, y), corners in screen-clockwise order
// (or the other way round).
std::vector<int> Square(int x, int y, bool reversed = false) {
  if (reversed) return {0, x - 20, y - 20, x - 20, y + 20, x + 20, y + 20, x + 20, y - 20, 0, 0};
  return {0, x - 20, y - 20, x + 20, y - 20, x + 20, y + 20, x - 20, y + 20, 0, 0};
}

class MapEventTest : public WorldTest {
 protected:
  // A tap between two polls that saw the key up.
  void TapSpace() {
    ReleaseKeys();
    g_input.held[vk::kSpace] = 0;
    platform::KeyEvent(vk::kSpace, true);
    platform::KeyEvent(vk::kSpace, false);
  }
  void Place(Actor& a, int x, int y, int dir) {
    a.x = a.prevX = static_cast<int16_t>(x);
    a.y = a.prevY = static_cast<int16_t>(y);
    a.dir = static_cast<int8_t>(dir);
  }
  int Var(int n) { return GetScriptVariable(n); }
};

TEST_F(MapEventTest, TheMapStartBlockRunsOnLoadAndTheArrivalBlockOnTheFirstFrameAfterAMapChange) {
  BundleBytes b = TownBundle();
  b.events.push_back(Square(400, 500));
  LoadWorld(CountingScript(), b);
  EXPECT_EQ(Var(kStarts), 1);
  g_script.stopFlag = true;  // as a map change leaves it
  Place(PlayerActor(), 400, 480, 1);  // the point ahead is inside box 1
  RunMapEvents();
  EXPECT_EQ(Var(kArrived), 1);
  EXPECT_EQ(Var(kFrameRuns), 0) << "nothing else runs on that frame";
  EXPECT_EQ(Var(kBoxRuns + 1), 0);
  EXPECT_FALSE(g_script.stopFlag);
  EXPECT_EQ(g_map.currentEventBox, -1);
  RunMapEvents();
  RunMapEvents();
  EXPECT_EQ(Var(kArrived), 1) << "slot 0 runs only after a load";
  EXPECT_EQ(Var(kFrameRuns), 2) << "slot 1 runs every frame";
  EXPECT_EQ(Var(kBoxRuns + 1), 2);
}

TEST_F(MapEventTest, ALoadedSavedGameRunsNeitherTheMapStartNorTheArrivalBlock) {
  g_map.loadingMarker = 1;
  LoadWorld(CountingScript(), TownBundle());
  EXPECT_EQ(Var(kStarts), 0);
  ASSERT_TRUE(g_script.stopFlag) << "the script was loaded";
  RunMapEvents();
  EXPECT_EQ(Var(kArrived), 0);
  EXPECT_EQ(g_map.loadingMarker, 0);
  EXPECT_FALSE(g_script.stopFlag);
  RunMapEvents();
  EXPECT_EQ(Var(kArrived), 0);
  EXPECT_EQ(Var(kFrameRuns), 1);
}

TEST_F(MapEventTest, AMapWithoutAnArrivalBlockIsFadedInOnce) {
  BundleBytes b = TownBundle();  // an empty script
  root.Write("ALL/BN001000.All", b.Build());
  LoadMap(1, 0);
  ASSERT_TRUE(g_script.stopFlag);
  RunMapEvents();
  EXPECT_FALSE(g_script.stopFlag) << "the next frame plays";
}

TEST_F(MapEventTest, SpaceTalksToTheFirstPresentActorInTheBoxAheadOfTheHero) {
  LoadWorld(CountingScript(), TownBundle());
  Actor& hero = PlayerActor();
  Actor& first = g_actors.actors[1];
  Actor& second = g_actors.actors[2];
  for (int dir = 0; dir < 8; ++dir) {
    const DirectionUnit u = UnitOf(dir);
    Place(hero, 500, 400, dir);
    struct Case {
      int dx, dy;  // from the middle of the talk box
      bool talks;
    };
    for (const Case c : {Case{40, -40, true}, Case{-40, 40, true}, Case{0, 0, true}, Case{41, 0, false}, Case{0, -41, false}}) {
      Place(first, 500 + 50 * u.dx + c.dx, 400 + 50 * u.dy + c.dy, 1);
      Place(second, 900, 700, 1);
      SetScriptVariable(kTalks, 0);
      TapSpace();
      RunMapEvents();
      EXPECT_EQ(Var(kTalks), c.talks ? 1 : 0) << "direction " << dir << " offset " << c.dx << "," << c.dy;
    }
  }
  // Two in the box: the lower slot; an absent one is passed over.
  Place(hero, 500, 400, 7);
  Place(first, 550, 400, 1);
  Place(second, 555, 405, 1);
  SetScriptVariable(kTalks, 0);
  TapSpace();
  RunMapEvents();
  EXPECT_EQ(Var(kTalks), 1);
  first.hp = 0;
  TapSpace();
  RunMapEvents();
  EXPECT_EQ(Var(kTalks), 11);
}

// What the talk block of actor 1 sees, read by a handler put in place of
// the Nop command.
struct SeenByTheBlock {
  int mode, turnTo, turnFrom, moveKind, heroMode, heroAnimStarted;
};
SeenByTheBlock g_seen;

void RecordTheTurn() {
  ReadValueOperand();
  const Actor& a = g_actors.actors[1];
  g_seen = {a.mode, a.turnTo, a.turnFrom, a.moveKind, PlayerActor().mode, PlayerActor().animStarted};
}

TEST_F(MapEventTest, ATownspersonTurnsTowardTheHeroForTheTalkAndBackAfterwards) {
  g_script.commands[66] = RecordTheTurn;
  LoadWorld(CountingScript("Nop(0)"), TownBundle());
  Actor& hero = PlayerActor();
  Actor& a = g_actors.actors[1];
  Place(hero, 250, 300, 7);  // the townsman stands 50 pixels to the right
  a.mode = kModeWander;
  a.dir = 1;
  a.moveKind = 1;
  hero.mode = kModeLoop;
  hero.animStarted = 1;
  hero.moveAction = kActFightingMove;
  TapSpace();
  RunMapEvents();
  EXPECT_EQ(Var(kTalks), 1);
  EXPECT_EQ(g_seen.mode, kModeIdle);
  EXPECT_EQ(g_seen.turnTo, directionBetweenActors(a, hero));
  EXPECT_EQ(g_seen.turnTo, 3) << "toward the hero on its left";
  EXPECT_EQ(g_seen.turnFrom, 1);
  EXPECT_EQ(g_seen.moveKind, 0);
  EXPECT_EQ(g_seen.heroMode, kModeIdle);
  EXPECT_EQ(g_seen.heroAnimStarted, 0);
  EXPECT_EQ(a.mode, kModeWander) << "back to wandering";
  EXPECT_EQ(a.turnTo, 1) << "turning back to where it looked";
  EXPECT_EQ(a.turnFrom, a.dir);
  EXPECT_EQ(hero.moveAction, kActWalk);
  EXPECT_EQ(hero.idleAction, kActStanding);
}

TEST_F(MapEventTest, FiguresOfFourHundredAndUpAndBusyTownspeopleDoNotTurn) {
  LoadWorld(CountingScript(), TownBundle());
  Actor& hero = PlayerActor();
  Actor& statue = g_actors.actors[3];
  Place(hero, 450, 500, 7);
  statue.mode = kModeWander;
  hero.moveAction = kActFightingMove;
  TapSpace();
  RunMapEvents();
  EXPECT_EQ(Var(kTalks), 100) << "the statue's block ran";
  EXPECT_EQ(statue.turnTo, -1);
  EXPECT_EQ(hero.moveAction, kActFightingMove) << "nobody was turned, so nothing is put back";

  Actor& walker = g_actors.actors[1];
  Place(hero, 250, 300, 7);
  walker.mode = kModeLoop;
  walker.anim = kWalkAnim;
  TapSpace();
  RunMapEvents();
  EXPECT_EQ(Var(kTalks), 101);
  EXPECT_EQ(walker.mode, kModeLoop);
  EXPECT_EQ(walker.turnTo, -1);
}

TEST_F(MapEventTest, SpaceStartsNoTalkForThirtyFramesAfterADialogueCloses) {
  LoadWorld(CountingScript("Talk(1, \"또 왔네.\")"), TownBundle());
  onFrame = [this](int) { AnswerDialogue(); };
  Place(PlayerActor(), 250, 300, 7);
  TapSpace();
  RunMapEvents();
  ASSERT_EQ(Var(kTalks), 1);
  int frame = 0;
  while (Var(kTalks) == 1 && frame < 40) {
    ++frame;
    TapSpace();
    RunMapEvents();
  }
  EXPECT_EQ(frame, 30) << "the 30th frame after the box closed takes the key again";
}

TEST_F(MapEventTest, NoTalkAndNoBoxEventsInBattle) {
  BundleBytes b = TownBundle();
  b.events.push_back(Square(250, 320));
  LoadWorld(CountingScript(), b);
  Place(PlayerActor(), 250, 300, 1);  // the point ahead is inside box 1, the townsman in the talk box
  g_actors.actors[1].x = 250;
  g_actors.actors[1].y = 350;
  g_battle.active = 1;
  TapSpace();
  RunMapEvents();
  g_battle.active = 0;
  EXPECT_EQ(Var(kTalks), 0);
  EXPECT_EQ(Var(kBoxRuns + 1), 0);
  EXPECT_EQ(Var(kFrameRuns), 1);
}

TEST_F(MapEventTest, SpaceOpensAClosedDoorLevelWithTheHeroAndClosesAnOpenOne) {
  BundleBytes b = TownBundle();
  b.objects.push_back({1, kDoorKind, 0, 700, 600});  // a looping object is not switched
  LoadWorld(CountingScript(), b);
  MapObject& door = g_map.objects[0];
  Place(PlayerActor(), 600, 300, 1);
  TapSpace();
  RunMapEvents();
  EXPECT_EQ(door.state, kObjectClosing) << "too far above the door's base line";
  Place(PlayerActor(), 600, 540, 1);  // 80 pixels above the line at y 620
  door.timer = 0;
  TapSpace();
  RunMapEvents();
  EXPECT_EQ(door.state, kObjectOpening);
  EXPECT_EQ(door.timer, 3);
  EXPECT_EQ(g_map.objects[1].state, kObjectLooping);
  TapSpace();
  RunMapEvents();
  EXPECT_EQ(door.state, kObjectClosing);
  RunMapEvents();
  EXPECT_EQ(door.state, kObjectClosing) << "only Space works doors";
}

TEST_F(MapEventTest, ABoxFiresOnEveryFrameThePointAheadOfTheHeroIsInsideIt) {
  BundleBytes b = TownBundle();
  b.events.push_back(Square(600, 300));
  LoadWorld(CountingScript(), b);
  for (int dir = 0; dir < 8; ++dir) {
    const DirectionUnit u = UnitOf(dir);
    SetScriptVariable(kBoxRuns + 1, 0);
    Place(PlayerActor(), 600 - 20 * u.dx, 300 - 20 * u.dy, dir);
    RunMapEvents();
    RunMapEvents();
    EXPECT_EQ(Var(kBoxRuns + 1), 2) << dir;
    EXPECT_EQ(g_map.currentEventBox, -1);
    // From the middle the point ahead lies on an edge or a corner, which
    // is not inside.
    SetScriptVariable(kBoxRuns + 1, 0);
    Place(PlayerActor(), 600, 300, dir);
    RunMapEvents();
    EXPECT_EQ(Var(kBoxRuns + 1), 0) << dir;
  }
}

TEST_F(MapEventTest, OfOverlappingBoxesTheLowerFiresAndABoxWoundTheOtherWayNever) {
  BundleBytes b = TownBundle();
  b.events.push_back(Square(600, 300));
  b.events.push_back(Square(610, 300));
  b.events.push_back(Square(300, 600, true));
  LoadWorld(CountingScript(), b);
  Place(PlayerActor(), 605, 280, 1);  // probe (605, 300) is in boxes 1 and 2
  RunMapEvents();
  EXPECT_EQ(Var(kBoxRuns + 1), 1);
  EXPECT_EQ(Var(kBoxRuns + 2), 0);
  Place(PlayerActor(), 625, 280, 1);  // only in box 2
  RunMapEvents();
  EXPECT_EQ(Var(kBoxRuns + 2), 1);
  Place(PlayerActor(), 300, 580, 1);  // the middle of box 3
  RunMapEvents();
  EXPECT_EQ(Var(kBoxRuns + 3), 0);
}

TEST_F(MapEventTest, AMapChangeByATalkEndsTheFramesEventsAndTheNewMapArrivesOnTheNext) {
  WriteMap(2, 0, "@arrive Money = 10 end\n@frame Money += 100 end\n@start end\n", TownBundle());
  BundleBytes b = TownBundle();
  b.events.push_back(Square(270, 300));
  LoadWorld(CountingScript("ChangeMap(2, 0)"), b);
  g_actors.actors[1].mode = kModeWander;
  Place(PlayerActor(), 250, 300, 7);  // facing the townsman; probe (270, 300) is inside box 1
  TapSpace();
  RunMapEvents();
  EXPECT_EQ(g_map.mapNumber, 2);
  EXPECT_EQ(Var(kBoxRuns + 1), 0) << "no box event after the change";
  EXPECT_EQ(Var(kFrameRuns), 0) << "no per-frame block after the change";
  EXPECT_EQ(Var(kVarMoney), 0);
  EXPECT_NE(g_actors.actors[1].mode, kModeWander) << "the new map's actor 1 is not turned back";
  ASSERT_TRUE(g_script.stopFlag);
  RunMapEvents();
  EXPECT_EQ(Var(kVarMoney), 10);
  RunMapEvents();
  EXPECT_EQ(Var(kVarMoney), 110);
}

TEST_F(MapEventTest, AMapChangeByABoxEndsTheFramesEvents) {
  WriteMap(2, 0, "@arrive end\n@frame end\n@start end\n", TownBundle());
  BundleBytes b = TownBundle();
  b.events.push_back(Square(600, 300));
  LoadWorld(CountingScript("", "ChangeMap(2, 0)"), b);
  Place(PlayerActor(), 600, 280, 1);
  RunMapEvents();
  EXPECT_EQ(g_map.mapNumber, 2);
  EXPECT_EQ(Var(kFrameRuns), 0);
  EXPECT_TRUE(g_script.stopFlag);
}

}  // namespace
