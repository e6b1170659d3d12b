/*
 * Runs the map load steps on small generated character files and then draws the actors that come
 * out of them. Tests write the files, fill g_map.placements and the actor counts, and call
 * LoadActors, which turns the placements into entries of g_actors with shared animation sets. The
 * drawing tests start from such a loaded map, draw onto a plain background and search the
 * resulting spans for the figure's pixels. The map, actors, animations and spans are global state,
 * so files and counts must be in place before loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actor_fixture.h"
#include "actors/actors.h"
#include "actors/map_steps.h"
#include "animation_fixture.h"
#include "formats/character_actions.h"
#include "map/map.h"
#include "map/view.h"
#include "sprites/animation_sets.h"
#include "video/spans.h"

namespace {

class MapStepsTest : public ActorTest {
 protected:
  // Character files for the given characters; those in `fighters` have two
  // special moves.
  void WriteCharacters(const std::vector<int>& ids, const std::vector<int>& fighters) {
    std::vector<std::pair<int, CharacterActions>> actions;
    std::vector<CharacterData> animations;
    for (int c : ids) {
      CharacterActions a;
      // Action k plays animation k, and only action 2 has a moveKind of 1, which is how the
      // passers' walk is recognised later.
      for (int k = 0; k < 3; ++k) a.actions[k] = {static_cast<int16_t>(k), static_cast<int8_t>(k == 2), 0};
      if (std::find(fighters.begin(), fighters.end(), c) != fighters.end()) {
        // Only the second of the two moves is filled in. Its animation, 3, is what the load test
        // looks for.
        a.specialCount = 2;
        a.specials[1] = {3, 1, 1};
      }
      actions.push_back({c, a});
      animations.push_back(MakeCharacter(c, 3, 3, 8));
    }
    root_.Write("all.tx_", EncodeCharacterActions(actions));
    WriteCharacterFiles(root_, animations);
    // Comes last, once both kinds of file have been written to the root.
    StartAnimations();
  }
  void PlaceCharacter(int slot, int charId, int x, int y, int dir) {
    g_map.placements[slot] = {0, 0, static_cast<int16_t>(charId), static_cast<uint8_t>(dir), 0,
                              static_cast<int16_t>(x), static_cast<int16_t>(y)};
  }
  // Placements are read last, after the hero's form, the action tables and the animation sets have
  // been prepared. Counts and placements must be set before the call.
  void LoadActors() {
    ApplyHeroForm();
    ReadActorActionTables();
    BuildAnimationSets();
    InitActorsFromPlacements();
  }
  TempRoot root_;
};

TEST_F(MapStepsTest, ActorsStartTheMapByTheirCharacterNumbers) {
  WriteCharacters({101, 96, 88, 500, 129, 63}, {96, 63});
  // Character 96 stands in slots 1 and 3, so seven actors need only six sets. Sets are numbered by
  // first appearance, with the hero's as 0, and slot 3 shares set 1.
  const int ids[] = {0, 96, 88, 96, 500, 129, 63};
  for (int slot = 1; slot < 7; ++slot) PlaceCharacter(slot, ids[slot], 100 * slot, 200 + slot, slot % 8);
  g_map.mapActorCount = 7;
  g_map.passerSlotCount = 10;
  g_map.passerTemplate = 5;
  Actor& hero = g_actors.actors[0];
  hero.x = 1234;
  hero.y = 567;
  hero.dir = 2;
  hero.hp = 77;
  hero.hpMax = 140;
  // A mode other than idle, to show that loading resets the mode while it keeps place, facing and
  // hit points.
  hero.mode = kModeHold;
  LoadActors();

  EXPECT_EQ(g_animation.setCount, 6);
  const int sets[] = {0, 1, 2, 1, 3, 4, 5};
  for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(g_actors.actors[slot].animSet, sets[slot]) << "slot " << slot;
  EXPECT_EQ(g_animation.sets[1].charId, 96);

  EXPECT_EQ(hero.charId, 101);
  EXPECT_EQ(hero.x, 1234) << "the hero keeps his place, facing and hit points";
  EXPECT_EQ(hero.dir, 2);
  EXPECT_EQ(hero.hp, 77);
  EXPECT_EQ(hero.mode, kModeIdle);

  // The tough start with 250 hit points and the others with 100. Of these four, the two characters
  // written with special moves have battleOut 0 and the other two -1.
  struct Expect {
    int slot, charType, tough, hp, weaponClass, battleOut;
  } expect[] = {{1, 2, 1, 250, 1, 0}, {2, 0, 1, 250, 0, -1}, {4, 0, 0, 100, 0, -1}, {6, 1, 0, 100, 2, 0}};
  for (const Expect& e : expect) {
    const Actor& a = g_actors.actors[e.slot];
    EXPECT_EQ(a.charType, e.charType) << "slot " << e.slot;
    EXPECT_EQ(a.tough, e.tough) << "slot " << e.slot;
    EXPECT_EQ(a.hp, e.hp) << "slot " << e.slot;
    EXPECT_EQ(a.hpMax, e.hp) << "slot " << e.slot;
    EXPECT_EQ(a.weaponClass, e.weaponClass) << "slot " << e.slot;
    EXPECT_EQ(a.battleOut, e.battleOut) << "slot " << e.slot;
    EXPECT_EQ(a.x, 100 * e.slot) << "slot " << e.slot;
    EXPECT_EQ(a.prevY, 200 + e.slot) << "slot " << e.slot;
  }
  const Actor& fighter = g_actors.actors[1];
  EXPECT_EQ(fighter.dir, 1);
  EXPECT_EQ(fighter.specialCount, 2);
  EXPECT_EQ(fighter.specials[1].anim, 3);
  EXPECT_EQ(fighter.mode, kModeIdle);
  EXPECT_EQ(fighter.speedSq, 34);
  EXPECT_EQ(fighter.turnTo, -1);

  const Actor& prop = g_actors.actors[4];
  EXPECT_EQ(prop.mode, kModeFirstFrame);
  // Its placement asked for direction 4, but character 500 faces 7 after loading, whatever was
  // placed.
  EXPECT_EQ(prop.dir, 7);
  EXPECT_EQ(prop.actions[0].anim, 0);

  // Passer slots follow the 7 map actors, so 10 of them fill slots 7 to 16. They copy set,
  // character and actions from the actor in slot 5, but begin absent and far off the map at x =
  // 9999, facing 6 and not the template's 5.
  for (int slot = 7; slot < 17; ++slot) {
    const Actor& p = g_actors.actors[slot];
    EXPECT_EQ(p.animSet, 4) << "passers share the passer-by's set";
    EXPECT_EQ(p.charId, 129);
    EXPECT_EQ(p.hp, kAbsent);
    EXPECT_EQ(p.hpMax, 120);
    EXPECT_EQ(p.x, 9999);
    EXPECT_EQ(p.dir, 6);
    EXPECT_EQ(p.anim, 2) << "the template's walk";
    EXPECT_EQ(p.actions[2].moveKind, 1);
  }
}

TEST_F(MapStepsTest, ALoadForgetsThePreviousMapsActorsAndEndsTurns) {
  WriteCharacters({101, 20}, {});
  PlaceCharacter(1, 20, 300, 300, 0);
  g_map.mapActorCount = 2;
  LoadActors();
  g_animation.arena.fill = 77;
  ResetActorsForMapLoad();
  EXPECT_EQ(g_actors.actors[1].hp, -1);
  // Slot 34 was not used by this map, so the reset reaches beyond the two actors that were loaded.
  EXPECT_EQ(g_actors.actors[34].hp, -1);
  EXPECT_EQ(PlayerActor().x, -999);
  EXPECT_EQ(PlayerActor().y, -999);
  EXPECT_EQ(g_animation.arena.fill, 0u);

  // A turn still under way is finished at once: dir jumps to the target and turnTo goes back to
  // -1.
  g_actors.actors[1].turnTo = 5;
  PlaceHero(40, 50);
  EndActorTurns();
  EXPECT_EQ(g_actors.actors[1].dir, 5);
  EXPECT_EQ(g_actors.actors[1].turnTo, -1);
  EXPECT_EQ(PlayerActor().prevX, 40);
  EXPECT_EQ(PlayerActor().prevY, 50);
}

class DrawActorTest : public MapStepsTest {
 protected:
  void SetUp() override {
    MapStepsTest::SetUp();
    InitSpans();
    image_.assign(640 * 480, 1);
    WriteCharacters({101, 20}, {});
    PlaceCharacter(1, 20, 300, 300, 0);
    g_map.mapActorCount = 2;
    LoadActors();
    PlayerActor().anim = -1;
  }
  void TearDown() override {
    ShutdownSpans();
    MapStepsTest::TearDown();
  }
  // Draws on a fresh screen; true when a figure facing down-right shows on `line`.
  template <class Draw>
  bool Shows(int line, Draw draw) {
    SetBackground(image_.data(), 0);
    draw();
    // The background holds only the value 1, so a 128 in a span can come only from a figure.
    for (const Span* s = g_spans.lines[line]; s; s = s->next)
      if (std::find(s->source, s->source + s->length, 128) != s->source + s->length) return true;
    return false;
  }
  bool Drawn(int slot, int line) {
    return Shows(line, [slot] { DrawActor(slot); });
  }
  // A member, so that the pixels handed to SetBackground are still there when the spans are read.
  std::vector<uint8_t> image_;
};

TEST_F(DrawActorTest, FiguresBelowTheViewAreNotDrawnAndTheDeadBlink) {
  Actor& a = g_actors.actors[1];
  a.anim = 2;
  a.frame = 2;  // frame 4, which no preloaded animation shows
  ASSERT_EQ(g_animation.sets[1].directions[0].frames[4].pixels, nullptr);
  a.y = 424;  // frames are 5 rows with the foot on the last: top row 420
  EXPECT_TRUE(Drawn(1, 420));
  EXPECT_NE(g_animation.sets[1].directions[0].frames[4].pixels, nullptr) << "drawing fetched the frame";
  a.y = 425;
  EXPECT_FALSE(Drawn(1, 421)) << "a frame starting on line 421 is under the status panel";
  a.y = 300;
  a.invisible = 1;
  EXPECT_FALSE(Drawn(1, 296));
  a.invisible = 0;
  a.x = 300 + 640 + 151;
  EXPECT_FALSE(Drawn(1, 296)) << "culled";
  a.x = 300;

  a.hp = kAbsent;
  a.deathBlink = 20;
  std::vector<int> hidden;
  // Each draw counts deathBlink down by one, and i follows its value before the draw. The figure
  // is left out whenever that value divides by 3, first at 18 and last at 3.
  for (int i = 20; i >= 1; --i)
    if (!Drawn(1, 296)) hidden.push_back(i);
  EXPECT_EQ(hidden, (std::vector<int>{18, 15, 12, 9, 6, 3}));
  EXPECT_EQ(a.deathBlink, 0);
  EXPECT_FALSE(Drawn(1, 296)) << "after blinking the drop is shown instead";
}

TEST_F(DrawActorTest, PassersAreDrawnOnlyWhilePresent) {
  g_map.passerSlotCount = 10;
  Actor& p = g_actors.actors[2];
  // Two map actors make slot 2 the first passer slot. Copying the whole actor brings its slot
  // number along, so that is set again afterwards.
  p = g_actors.actors[1];
  p.slot = 2;
  p.hp = kAbsent;
  p.deathBlink = -1;
  EXPECT_FALSE(Shows(296, [] { DrawPassers(); })) << "an empty passer slot draws nothing";
  p.hp = 120;
  p.invisible = 1;  // only the draw list skips invisible figures
  EXPECT_TRUE(Shows(296, [] { DrawPassers(); }));
}

}  // namespace
