#pragma once
// The map editors over the test world (map 1, phase 0, 1000 x 800): the
// ".os1" pictures of a few characters, the map's binary POT, and one
// editor frame at a time with keys and mouse set directly.
#include <string>
#include <vector>

#include "mapdata/pot.h"
#include "tests/script/world_fixture.h"

// Characters with pictures; every other number has none.
constexpr int kPictured[] = {20, 21, 30, 129};
// Every picture is 10 x 20 with its foot point at the bottom middle.
constexpr int kPictureWidth = 10;
constexpr int kPictureHeight = 20;

class EditorTest : public WorldTest {
 protected:
  void SetUp() override;

  // The binary POT of map 1, phase 0, and what is in it now.
  void WriteBinaryPot(const PotData& pot);
  std::vector<uint8_t> BinaryPotBytes() const;
  std::string TextPot() const;
  PotData WrittenBinaryPot() const;
  PotData WrittenTextPot() const;

  // A POT with `placements` characters (numbers from kPictured in turn) at
  // x = 300, 400, ... on y = 300, and `boxes` event boxes of types 10, 11, ...
  static PotData SamplePot(int placements, int boxes);

  // A key's press as the next frame reads it; the mouse at a map point.
  void Tap(int vk);
  void MouseAtMap(int x, int y);
  // One frame of the character editor or the event box editor.
  void CharacterFrame();
  void BoxFrame();
  // A left click (held for one frame) at a map point.
  void ClickCharacters(int x, int y);
  void ClickBoxes(int x, int y);
};
