// Saving and loading the game in the small world of the script tests: what
// a round trip restores, damaged and missing files, the play time, a save
// that cannot be written, a save killed midway, and the data tool's view.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "actors/battle.h"
#include "actors/drops.h"
#include "actors/inventory.h"
#include "common/bytes.h"
#include "common/files.h"
#include "common/frame_loop.h"
#include "common/variables.h"
#include "map/view.h"
#include "platform/platform.h"
#include "script/load_map.h"
#include "sprites/animation_sets.h"
#include "tests/program_run.h"
#include "tests/script/world_fixture.h"
#include "sound/sound.h"
#include "ui/saves.h"

namespace {

// The tests here set global game state by hand, call SaveGame, and then look at three things: the
// globals after LoadGame, the bytes of the slot file, and the slot directory. The fixture first
// puts the game on map 1, so there is a running game to save. ReadHost and WriteHost go round the
// game's own save code to fetch or damage a slot file, and Snapshot compares the globals before
// and after a refused load. Messages to the player gather in `boxes`, which a test must clear
// itself if it loads more than once.
constexpr int kPhase = 3;
// Slot 0 (the arrival block) leaves a mark in the result variable.
const std::string kScript = "@arrive\nResult = 77\nend\n@frame end\n@start end\n";

std::vector<uint8_t> ReadHost(const std::string& path) {
  std::vector<uint8_t> bytes;
  ReadWholeIfExists(path.c_str(), bytes);
  return bytes;
}

// Opening with "wb" empties the file first, so a shorter damaged copy leaves no tail of the longer
// save behind it.
void WriteHost(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

class SavesTest : public WorldTest {
 protected:
  // Map 1 in phase 3 with the town's four actors and its door; map 2 to go
  // elsewhere.
  void SetUp() override {
    WorldTest::SetUp();
    WriteMap(1, kPhase, kScript, TownBundle());
    WriteMap(2, 0, kScript, BundleBytes{});
    // The phase must be in its variable before LoadMap, which takes the map's bundle by phase; map
    // 1 has a bundle for phase 3 alone.
    SetScriptVariable(kVarPhaseBase + 1, kPhase);
    LoadMap(1, 0);
    g_loop.gameState = kStatePlay;
  }
  std::string Slot(int slot) const { return SlotFilePath(slot); }
};

// Everything a failed load must leave as it was.
struct Snapshot {
  // Whole tables are kept as raw bytes, so a change in any field of any actor or variable shows,
  // not just in the fields a test thinks of.
  std::vector<uint8_t> actors, variables;
  int32_t map, actorCount, objectCount;
  uint32_t playTime;
  // The constructor reads the globals as they are at that moment, so a second `Snapshot()` after a
  // load is the state to compare with the first.
  Snapshot()
      : actors(reinterpret_cast<const uint8_t*>(g_actors.actors),
               reinterpret_cast<const uint8_t*>(g_actors.actors) + sizeof g_actors.actors),
        variables(reinterpret_cast<const uint8_t*>(g_variables.values),
                  reinterpret_cast<const uint8_t*>(g_variables.values) + sizeof g_variables.values),
        map(g_map.mapNumber),
        actorCount(g_map.mapActorCount),
        objectCount(g_map.objectCount),
        playTime(g_loop.totalPlayTime) {}
  bool operator==(const Snapshot&) const = default;
};

TEST_F(SavesTest, ARoundTripRestoresTheGameOverWhateverTheMapLoadBuilt) {
  // A reference, not a copy: the checks after the load read the restored position and health
  // through it.
  Actor& hero = PlayerActor();
  hero.x = hero.prevX = 321;
  hero.y = hero.prevY = 432;
  hero.hp = 77;
  SetScriptVariable(kVarMoney, 1234);
  SetScriptVariable(500, -9);
  // Cleared before the save, so that a 77 after the load could only come from the arrival block.
  SetScriptVariable(kVarResult, 0);
  EquipRow(GiveItem(11));  // a long gun, worn
  GiveItem(56);
  g_combat.weaponKind = 2;
  // A battle: the hero and actors 1 and 2 fight, the statue (3) does not.
  g_battle.active = 1;
  // The test sets no member list. The three members expected after the load have to follow from
  // these actions.
  for (int slot : {0, 1, 2}) {
    g_actors.actors[slot].moveAction = kActFightingMove;
    g_actors.actors[slot].idleAction = kActFightingStance;
  }
  g_map.objects[0].state = kObjectFixed;  // not animated by the redraw's frame
  g_map.objects[0].step = 2;
  g_drops.count = 1;
  g_drops.drops[0] = {310, 320, 200, 0, 5};
  g_sound.tune = 6;
  g_sound.musicVolume = 4;
  g_saveKept.table360[100] = 42;
  // A copy taken before ResetInventory, to compare the loaded rows and slots with.
  const InventoryState inventory = g_inventory;
  ASSERT_TRUE(SaveGame(0));

  // The phase's bundle now places one character and two objects, and the
  // game goes on elsewhere.
  BundleBytes changed;
  // The counts differ from the saved ones on purpose: one character against four actors, two
  // objects against one. Each check after the load can then tell the bundle's numbers from the
  // file's.
  changed.characters = {{0, kTownsman, 1, 0, 300, 300}};
  changed.objects = {{0, kDoorKind, 0, 580, 600}, {0, kDoorKind, 0, 700, 600}};
  WriteMap(1, kPhase, kScript, changed);
  // With the variable back at 0, the load has to take phase 3 from the file to find map 1's
  // bundle.
  SetScriptVariable(kVarPhaseBase + 1, 0);
  LoadMap(2, 0);
  ResetBattle();
  ResetInventory();
  SetScriptVariable(kVarMoney, 5);
  g_saveKept = SaveKept{};
  g_sound = SoundState{};

  EXPECT_EQ(LoadGame(0), kStatePlay);
  EXPECT_EQ(g_map.mapNumber, 1);
  EXPECT_STREQ(g_map.mapFileName, "m001.map");
  EXPECT_EQ(MapPhase(1), kPhase);
  EXPECT_EQ(g_map.characterCount, 1) << "the load read the phase's bundle as it is now";
  EXPECT_EQ(g_map.mapActorCount, 4) << "the saved actors, not the map load's";
  EXPECT_EQ(g_map.objectCount, 1);
  EXPECT_EQ(g_actors.actors[3].charId, kStatue);
  EXPECT_EQ(g_map.objects[0].step, 2);
  EXPECT_EQ(hero.x, 321);
  EXPECT_EQ(hero.y, 432);
  EXPECT_EQ(hero.hp, 77);
  EXPECT_EQ(GetScriptVariable(kVarMoney), 1234);
  EXPECT_EQ(GetScriptVariable(500), -9);
  EXPECT_EQ(GetScriptVariable(kVarResult), 0) << "the arrival block does not run for a loaded game";
  EXPECT_EQ(g_map.loadingMarker, 0);
  for (int row = 0; row < kInventoryRows; ++row) {
    EXPECT_EQ(g_inventory.rows[row].index, inventory.rows[row].index) << row;
    EXPECT_EQ(g_inventory.equipped[row], inventory.equipped[row]) << row;
  }
  EXPECT_EQ(g_inventory.slots[kWeaponSlot].index, inventory.slots[kWeaponSlot].index);
  EXPECT_EQ(g_inventory.slotRow[kWeaponSlot], 1);
  EXPECT_EQ(g_battle.active, 1);
  EXPECT_EQ(g_battle.memberCount, 3);
  // The hero, member 0, is covered by the count of 3 above.
  EXPECT_TRUE(g_battle.member[1] && g_battle.member[2] && !g_battle.member[3]);
  EXPECT_EQ(g_combat.weaponKind, 2);
  EXPECT_EQ(g_animation.weapon.charId, 116) << "the long gun's animations are loaded";
  EXPECT_EQ(g_drops.count, 1);
  EXPECT_EQ(g_drops.drops[0].value, 5);
  EXPECT_EQ(g_sound.tune, 6);
  EXPECT_EQ(g_sound.musicVolume, 4);
  EXPECT_EQ(g_saveKept.table360[100], 42);
  EXPECT_EQ(g_sound.ambientLoop, kNoAmbientLoop);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SavesTest, ADamagedFileIsADamagedSlotAndLoadingItChangesNothing) {
  ASSERT_TRUE(SaveGame(0));
  const std::vector<uint8_t> good = ReadHost(Slot(0));
  // 133 + 32 + 63 = 228, the second place of the map number. The part before it grows by 8 bytes
  // an actor, so the offset holds just for a save of four actors.
  const size_t mapField = 133 + 8 * 4 + 63;  // four actors
  using Bytes = std::vector<uint8_t>;
  struct Case {
    const char* name;
    // A std::function, because one of the cases captures `mapField`, which a plain function
    // pointer cannot hold.
    std::function<void(Bytes&)> damage;
    const char* problem;
  };
  const Case cases[] = {
      {"truncated", [](Bytes& f) { f.pop_back(); }, "bytes, but a save of 4 actors"},
      {"lengthened", [](Bytes& f) { f.push_back(0); }, "bytes, but a save of 4 actors"},
      {"wrong count", [](Bytes& f) { StoreU32(&f[129], 2); }, "4 actors and 2 map objects"},
      {"a map without its file", [&](Bytes& f) {
         // The map number stands in the file twice. Both are changed together, so the case tests a
         // map without its file and not two numbers that disagree.
         StoreU32(&f[8], 7);
         StoreU32(&f[mapField], 7);
       }, "map 7 has no map file"},
      {"a phase without its bundle", [](Bytes& f) { StoreU32(&f[12], 5); }, "no bundle for phase 5"},
  };
  for (const Case& c : cases) {
    // Each case starts from the good bytes again, so damage does not add up from case to case.
    Bytes f = good;
    c.damage(f);
    WriteHost(Slot(0), f);
    boxes.clear();
    const Snapshot before;
    EXPECT_EQ(LoadGame(0), -1) << c.name;
    EXPECT_TRUE(Snapshot() == before) << c.name;
    EXPECT_EQ(g_map.loadingMarker, 0) << c.name;
    // An ASSERT, since the next lines index `boxes[0]`.
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_NE(boxes[0].find("Information: " + Slot(0) + ": "), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find(c.problem), std::string::npos) << boxes[0];
    // True although the file is damaged: the answer tells whether the slot has a file, and the
    // state tells what it is worth.
    EXPECT_TRUE(ReadSlotDirectory(0)) << c.name;
    EXPECT_EQ(g_slotDirectory.states[0], SlotState::kDamaged) << c.name;
  }
}

TEST_F(SavesTest, AMissingFileIsAnEmptySlotThatLoadsNothing) {
  ASSERT_TRUE(SaveGame(1));
  EXPECT_FALSE(ReadSlotDirectory(2));
  EXPECT_TRUE(ReadSlotDirectory(1));
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    EXPECT_EQ(g_slotDirectory.states[slot], slot == 1 ? SlotState::kFilled : SlotState::kEmpty) << slot;
    EXPECT_EQ(g_slotDirectory.headers[slot].mapNumber, slot == 1 ? 1 : 0) << slot;
    EXPECT_EQ(g_slotDirectory.headers[slot].phase, slot == 1 ? kPhase : 0) << slot;
  }
  const Snapshot before;
  EXPECT_EQ(LoadGame(2), -1);
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_EQ(g_map.loadingMarker, 0);
  // A damaged file brings up a message; a missing one is refused with -1 alone.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SavesTest, SavingTwiceCountsTheStretchOfPlayOnce) {
  g_loop.totalPlayTime = 1000;
  g_loop.playStartMark = platform::Ticks() - 100000;  // 100 s of play so far
  ASSERT_TRUE(SaveGame(0));
  ASSERT_TRUE(SaveGame(1));
  // The argument picks the slot the answer is about, but the headers of the other slots are read
  // too, so one call serves both lines below.
  ReadSlotDirectory(0);
  const uint32_t first = g_slotDirectory.headers[0].playTime, second = g_slotDirectory.headers[1].playTime;
  EXPECT_GE(first, 101000u);
  EXPECT_LT(first, 102000u);
  // The first save must move the start mark on. If it did not, the second would add the same 100 s
  // again and show about 201000 instead of 101000.
  EXPECT_LT(second - first, 1000u) << "only the moments between the saves are added";
  EXPECT_EQ(g_loop.totalPlayTime, second);
  EXPECT_EQ(g_loop.playStartMark, g_loop.lastSaveTime);

  // A load counts from the moment it ends, with the file's total.
  g_loop.totalPlayTime = 0;
  ASSERT_EQ(LoadGame(0), kStatePlay);
  EXPECT_EQ(g_loop.totalPlayTime, first);
  EXPECT_LT(platform::Ticks() - g_loop.playStartMark, 10000u);
}

TEST_F(SavesTest, ASaveThatCannotBeWrittenKeepsTheOldFileAndTheGameGoesOn) {
  SetScriptVariable(kVarMoney, 111);
  ASSERT_TRUE(SaveGame(0));
  const std::vector<uint8_t> old = ReadHost(Slot(0));
  // The temporary file's name is taken by a folder.
  std::filesystem::create_directories(Slot(0) + ".tmp/inside");
  SetScriptVariable(kVarMoney, 222);
  const uint32_t playTime = g_loop.totalPlayTime;
  // A folder cannot be opened for writing as a file, so the save fails before the slot's own file
  // is touched.
  EXPECT_FALSE(SaveGame(0));
  EXPECT_EQ(ReadHost(Slot(0)), old);
  EXPECT_TRUE(std::filesystem::is_directory(Slot(0) + ".tmp/inside")) << "only a file of its own is removed";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Information: " + Slot(0) + ": the game was not saved"), std::string::npos) << boxes[0];
  // A failed save must leave the total alone, or the same stretch of play would be counted again
  // by the next one.
  EXPECT_EQ(g_loop.totalPlayTime, playTime);
  EXPECT_EQ(GetScriptVariable(kVarMoney), 222);
}

TEST(PlayTime, HoursMinutesAndSecondsInWholeNumbers) {
  struct Case {
    uint32_t ms;
    int h, m, s;
  } cases[] = {{3599999, 0, 59, 59}, {3600000, 1, 0, 0}, {0, 0, 0, 0}, {999, 0, 0, 0}, {90061000, 25, 1, 1}};
  for (const Case& c : cases) {
    // Parts of a second are cut, not rounded: 3599999 ms is still 0:59:59. Hours run on past a
    // day: 90061000 ms is 90061 s, or 25:01:01.
    const PlayTimeShown t = ShowPlayTime(c.ms);
    EXPECT_EQ(t.hours, c.h) << c.ms;
    EXPECT_EQ(t.minutes, c.m) << c.ms;
    EXPECT_EQ(t.seconds, c.s) << c.ms;
  }
}

// A child process that is killed however the test ends.
struct KilledChild {
  pid_t pid;
  // SIGKILL cannot be caught, so the child stops wherever it is in a save. Waiting for it makes
  // sure it is gone before the slot is read. The pid must be a real child's, as kill takes 0 for
  // the caller's whole process group.
  ~KilledChild() {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
};

// A child process saving over and over, killed at random moments: the slot
// always holds a whole save, the last or an earlier one, never a part.
TEST_F(SavesTest, ASaveKilledMidwayLeavesAWholeFile) {
  ASSERT_TRUE(SaveGame(0));
  // A fixed seed gives the same waits in every run, though the system's scheduling still shifts
  // the exact moment of the kill.
  std::mt19937 random(12345);
  int32_t lastSeen = 0;
  for (int round = 0; round < 12; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The loop has no end, so the child never returns into the test framework. It counts on from
      // the last number the parent found in the file.
      for (int32_t count = lastSeen + 1;; ++count) {
        SetScriptVariable(500, count);
        SaveGame(0);
        // Sent after the first save is through, so every round adds at least one whole save.
        if (count == lastSeen + 1) (void)!write(started[1], "s", 1);
      }
    }
    {
      // Killed at a random moment once it is saving.
      const KilledChild child{pid};
      char mark;
      ASSERT_EQ(read(started[0], &mark, 1), 1);
      usleep(std::uniform_int_distribution<int>(0, 3000)(random));
    }
    // The block above has ended and with it the child, so nothing writes to the slot while it is
    // read below.
    close(started[0]);
    close(started[1]);
    auto image = std::make_unique<SaveImage>();
    std::string problem;
    ASSERT_TRUE(DecodeSaveFile(ReadHost(Slot(0)), *image, problem)) << "round " << round << ": " << problem;
    // Killed while writing 43, a child leaves 42 in the file, or 43 if the new file was already in
    // place. A number below `lastSeen` would mean that a finished save was lost.
    EXPECT_GE(image->variables[500], lastSeen) << "round " << round;
    lastSeen = image->variables[500];
  }
  EXPECT_GT(lastSeen, 0) << "the children saved";
}

TEST_F(SavesTest, TheDataToolShowsASaveAndItsFirstProblem) {
  // 3723000 ms is 3600 + 120 + 3 seconds, shown as 1:02:03. The mark set to the present on the
  // next line keeps the save from adding more than a moment to it.
  g_loop.totalPlayTime = 3723000;
  g_loop.playStartMark = platform::Ticks();
  g_actors.heroForm = 1;
  ASSERT_TRUE(SaveGame(0));
  const std::string tool = std::string(DATA_TOOL) + " info ";
  ProgramRun run = RunProgram(tool + Slot(0), root.Dir());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("play time 1:02:03"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("map 1, phase 3, hero form 1"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("4 actors, 1 map objects"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("whole"), std::string::npos) << run.out;

  // Elsewhere, the data tree is named.
  std::filesystem::copy_file(Slot(0), root.Dir() + "/elsewhere.sav");
  // The bytes are a whole save, but its map is looked up in the tree named by --data, and /nowhere
  // has no map 1.
  run = RunProgram(tool + "--type save " + root.Dir() + "/elsewhere.sav --data /nowhere", root.Dir());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("damaged: map 1 has no map file"), std::string::npos) << run.out;

  std::vector<uint8_t> truncated = ReadHost(Slot(0));
  // At 100 bytes the file ends before the object count at byte 129, so the length must be refused
  // before the counts are used to work out the expected size.
  truncated.resize(100);
  WriteHost(Slot(0), truncated);
  run = RunProgram(tool + Slot(0), root.Dir());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("damaged: 100 bytes is too short"), std::string::npos) << run.out;
}

}  // namespace
