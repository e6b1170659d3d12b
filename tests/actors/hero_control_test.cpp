/*
 * Drives the hero from held keys to movement. Words fills the shared input words, readActionCode
 * turns them into one code, controlHero picks the hero's turn, animation and moveKind from the
 * input, and updateActors then carries them out. A change of keys therefore shows in the position
 * only after both calls, in that order.
 */
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/hero_control.h"
#include "actors/update.h"
#include "input/input.h"

namespace {

using HeroControlTest = ActorTest;

// Clears all words first, so each call describes the full set of held keys and an empty list means
// that everything was let go.
void Words(std::initializer_list<std::pair<int, int>> held) {
  for (int16_t& w : g_input.words) w = 0;
  for (auto [word, value] : held) g_input.words[word] = static_cast<int16_t>(value);
}

TEST_F(HeroControlTest, TheArrowsAndKeysGiveActionCodes) {
  // Codes 0 to 7 are directions: left is 3, up is 5 and both together 4. Opposite arrows, or both
  // attack keys, cancel to kNoInput. Word 10 held with an arrow adds 10000, so right becomes
  // 10007.
  struct Case {
    bool battle;
    std::initializer_list<std::pair<int, int>> words;
    int code;
  } cases[] = {
      {false, {{0, 1}}, 3},           {false, {{1, 4}}, 7},           {false, {{2, 9}}, 5},
      {false, {{3, 16}}, 1},          {false, {{0, 1}, {2, 9}}, 4},   {false, {{1, 4}, {2, 9}}, 6},
      {false, {{0, 1}, {3, 16}}, 2},  {false, {{1, 4}, {3, 16}}, 0},  {false, {{0, 1}, {1, 4}}, kNoInput},
      {false, {{1, 4}, {4, 36}}, kNoInput},  // outside battle the attack keys do nothing
      {false, {{10, 144}, {1, 4}}, 10007},    {false, {{7, 49}}, 15},
      {true, {{4, 36}}, 12},          {true, {{5, 49}}, 13},          {true, {{4, 36}, {5, 49}}, kNoInput},
      {true, {{2, 9}}, 5},
  };
  for (const Case& c : cases) {
    g_battle.active = c.battle;
    Words(c.words);
    EXPECT_EQ(readActionCode(), c.code) << "battle " << c.battle << ", first word " << c.words.begin()->first;
  }
}

TEST_F(HeroControlTest, TheHeroTurnsInPlaceBeforeHeWalks) {
  Actor& hero = Place(0, 500, 500, 7);
  hero.lineErr = -1;
  Words({{0, 1}});  // left: a half turn from facing right
  controlHero();
  EXPECT_EQ(hero.turnTo, 3);
  EXPECT_EQ(hero.anim, hero.actions[kActStanding].anim) << "standing while he turns";
  EXPECT_EQ(hero.moveKind, 0);
  int updates = 0;
  // The limit of 40 ends the loop if the turn never finishes.
  while (hero.dir != 3 && updates < 40) {
    controlHero();
    updateActors();
    EXPECT_EQ(hero.x, 500) << "no step while turning";
    ++updates;
  }
  EXPECT_EQ(hero.dir, 3);
  controlHero();
  EXPECT_EQ(hero.anim, hero.actions[kActWalk].anim);
  EXPECT_EQ(hero.moveKind, 1);
  updateActors();
  EXPECT_LT(hero.x, 500);
  Words({});
  controlHero();
  EXPECT_EQ(hero.anim, hero.actions[kActStanding].anim) << "letting go stands him still";
  EXPECT_EQ(hero.moveKind, 0);
}

}  // namespace
