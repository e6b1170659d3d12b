#pragma once
// A small world for the command and map-event tests: map 1 with its
// characters, event boxes and objects, whose bundle carries a script
// compiled in the test from ZS with the game's declarations, loaded by
// LoadMap; and a backend on whose frames a test can act (press keys when a
// dialogue box opens, count frames).
// The characters of the world: the hero, two townspeople who turn to face
// the hero, a figure that never turns, the passer-by.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/map/map_fixtures.h"

constexpr int kTownsman = 20;
constexpr int kTownswoman = 21;
constexpr int kStatue = 401;
constexpr int kPasserFigure = 129;
// Animation codes every character has: standing 0, walking 1 (forward).
constexpr int kStandAnim = 0;
constexpr int kWalkAnim = 1;
// The object kind of the world's door (three frames).
constexpr int kDoorKind = 100;

// Map 1 of the tests: the townsman (actor 1) at (300, 300), the townswoman
// (actor 2) at (400, 300), the statue (actor 3) at (500, 500), all facing
// down; box 0 (empty) brings the hero in at (200, 300); a closed door
// (object 0) with its base line at y 620.
BundleBytes TownBundle();
// A script whose slot 3 (the talk block of actor 1) holds `body`; slots 0,
// 1 and 2 are empty.
std::string TalkBlock(const std::string& body);
constexpr int kTestSlot = 3;

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Compiles `zs` into the bundle of map 1 (phase 0) and loads the map with
  // the hero at the enter point of box `entry` (999: nowhere).
  void LoadWorld(const std::string& zs, BundleBytes bundle, int entry = 0);
  // Compiles `zs` into the bundle of map `map` in phase `phase` without
  // loading it.
  void WriteMap(int map, int phase, const std::string& zs, BundleBytes bundle);
  // Runs one block of the loaded script.
  void Run(int slot);

  // Down now, up on the next presented frame.
  void Press(int vk);
  // Lets go of the keys pressed with Press.
  void ReleaseKeys();
  // The dialogue box is open: with a choice, picks choice `pick` (0-based)
  // and confirms; with text, pages on with Space.
  void AnswerDialogue(int pick = 0);

  // Called on every presented frame with the frames shown so far.
  std::function<void(int)> onFrame;
  int frames = 0;
  std::vector<std::string> boxes;  // message boxes shown (information, errors)
  std::vector<int> releases_;
  TempRoot root;
};
