// The character and event box editors, frame by frame: focus, insert,
// move, delete, turn, the corner steps, the enter point and the limits.
#include <gtest/gtest.h>

#include "common/variables.h"
#include "input/input.h"
#include "map/view.h"
#include "platform/vk.h"
#include "tests/tools/editor_fixture.h"
#include "tools/editor.h"

namespace {

using CharacterEditor = EditorTest;
using BoxEditor = EditorTest;

// The hero holds entry 0, so the file's placements start at index 1. Deleting index 1 moves the
// later entries down by one: 21 at x 400 goes from index 2 to 1, and 30 from 3 to 2. The focus
// number stays 1 and so names another placement, which is why the current character has to change
// with it.
TEST_F(CharacterEditor, DeletingTheFirstOfThreeFocusesTheFormerSecond) {
  WriteBinaryPot(SamplePot(3, 0));
  CharacterFrame();
  ASSERT_EQ(g_editor.placementCount, 4);
  Tap(vk::kTab);
  CharacterFrame();
  ASSERT_EQ(g_editor.focus, 1);
  Tap(vk::kDelete);
  CharacterFrame();
  EXPECT_EQ(g_editor.placementCount, 3);
  EXPECT_EQ(g_editor.focus, 1);
  EXPECT_EQ(g_editor.placements[1].charId, 21);
  EXPECT_EQ(g_editor.placements[1].x, 400);
  EXPECT_EQ(g_editor.placements[2].charId, 30);
  EXPECT_EQ(g_editor.currentCharacter, 21) << "the current character is the one now focused";
  EXPECT_EQ(g_editor.action, kEditNone);
}

TEST_F(CharacterEditor, DeleteWithoutAFocusedPlacementRemovesNothing) {
  WriteBinaryPot(SamplePot(2, 0));
  CharacterFrame();
  Tap(vk::kDelete);  // focus 0: the hero's, never edited
  CharacterFrame();
  EXPECT_EQ(g_editor.placementCount, 3);
}

// The camera is put at the placement minus half the window, then kept on the map: x 400 gives 400
// - 320 = 80 and x 500 gives 180, while the first placement lies too far left and gives 0. The
// wrap goes from 3 to 1, passing over the hero's entry 0.
TEST_F(CharacterEditor, TabCyclesThroughThePlacementsAndCentresTheCamera) {
  WriteBinaryPot(SamplePot(1, 0));
  CharacterFrame();
  for (int i = 0; i < 2; ++i) {
    Tap(vk::kTab);
    CharacterFrame();
    EXPECT_EQ(g_editor.focus, 1) << "one placement keeps the focus";
  }
  WriteBinaryPot(SamplePot(3, 0));
  // The map and phase are the same as before, so the editor is reset to make the next frame take
  // its placements from the new file.
  ResetEditor();
  CharacterFrame();
  const struct {
    int focus, cameraX, cameraY;
  } kSteps[] = {{1, 0, 60}, {2, 80, 60}, {3, 180, 60}, {1, 0, 60}};  // x - 320 kept on the map
  for (const auto& s : kSteps) {
    Tap(vk::kTab);
    CharacterFrame();
    EXPECT_EQ(g_editor.focus, s.focus);
    EXPECT_EQ(g_view.cameraX, s.cameraX);
    EXPECT_EQ(g_view.cameraY, s.cameraY);
  }
}

TEST_F(CharacterEditor, InsertAddsAtTheClickAndLeavesNoFocus) {
  WriteBinaryPot(SamplePot(2, 0));
  CharacterFrame();
  // The keypad sets the direction for the coming placement even though nothing is focused: 9
  // stands for direction 6, which the new entry must carry.
  Tap(vk::kNumpad0 + 9);
  Tap(vk::kInsert);
  CharacterFrame();
  // Insert only arms the action. The click that follows adds the entry and sets the action back to
  // none, so one Insert is good for one placement.
  ASSERT_EQ(g_editor.action, kEditInsert);
  ClickCharacters(640, 520);
  ASSERT_EQ(g_editor.placementCount, 4);
  const CharacterPlacement& added = g_editor.placements[3];
  EXPECT_EQ(added.x, 640);
  EXPECT_EQ(added.y, 520);
  EXPECT_EQ(added.charId, g_editor.currentCharacter);
  EXPECT_EQ(added.dir, 6);
  // With four entries the valid indexes are 0 to 3, so focus 4 names none of them and a following
  // key cannot change the new placement by accident.
  EXPECT_EQ(g_editor.focus, 4) << "one past the new placement";
  EXPECT_EQ(g_editor.action, kEditNone);
  ClickCharacters(700, 520);
  EXPECT_EQ(g_editor.placementCount, 4) << "a click without Insert adds nothing";
}

// 33 placements from the file and the hero fill the table. The click must still end the insert
// action, or the editor would stay armed with nowhere to put an entry.
TEST_F(CharacterEditor, ThePlacementTableStopsAt34) {
  WriteBinaryPot(SamplePot(33, 0));
  CharacterFrame();
  ASSERT_EQ(g_editor.placementCount, 34);
  Tap(vk::kInsert);
  CharacterFrame();
  ClickCharacters(640, 520);
  EXPECT_EQ(g_editor.placementCount, 34);
  EXPECT_EQ(g_editor.action, kEditNone);
  // Table index 33 is the file's placement 32, because the hero takes index 0.
  EXPECT_EQ(g_editor.placements[33].x, SamplePot(33, 0).placements[32].x) << "the last placement is untouched";
}

TEST_F(CharacterEditor, TheRightButtonPicksAPlacementAndAClickMovesIt) {
  WriteBinaryPot(SamplePot(3, 0));
  CharacterFrame();
  MouseAtMap(402, 290);  // inside the second picture: 395..404 x 280..299
  // The button is set and released by hand so that it is down for this one frame; the click that
  // drops the placement must not count as another pick.
  g_input.mouseRight = 1;
  CharacterFrame();
  g_input.mouseRight = 0;
  EXPECT_EQ(g_editor.focus, 2);
  EXPECT_EQ(g_editor.currentCharacter, 21);
  ASSERT_EQ(g_editor.action, kEditMove);
  EXPECT_EQ(g_editor.placements[2].x, 400) << "it follows the mouse only when drawn";
  ClickCharacters(450, 350);
  EXPECT_EQ(g_editor.placements[2].x, 450);
  EXPECT_EQ(g_editor.placements[2].y, 350);
  EXPECT_EQ(g_editor.action, kEditNone);

  MouseAtMap(392, 290);  // just left of where it was
  g_input.mouseRight = 1;
  CharacterFrame();
  g_input.mouseRight = 0;
  EXPECT_EQ(g_editor.action, kEditNone) << "nothing under the mouse";
}

TEST_F(CharacterEditor, TheKeypadTurnsTheFocusedPlacement) {
  // Directions run clockwise round the keypad, starting with 0 at the lower right key 3 and ending
  // with 7 at key 6.
  const struct {
    int key;
    int dir;
  } kCases[] = {{3, 0}, {2, 1}, {1, 2}, {4, 3}, {7, 4}, {8, 5}, {9, 6}, {6, 7}};
  WriteBinaryPot(SamplePot(1, 0));
  CharacterFrame();
  Tap(vk::kTab);
  CharacterFrame();
  for (const auto& c : kCases) {
    Tap(vk::kNumpad0 + c.key);
    CharacterFrame();
    EXPECT_EQ(g_editor.placements[1].dir, c.dir) << "keypad " << c.key;
  }
  // The last key of the table was 6, so an ignored 5 has to leave direction 7 in place.
  Tap(vk::kNumpad0 + 5);
  CharacterFrame();
  EXPECT_EQ(g_editor.placements[1].dir, 7) << "keypad 5 is no direction";
}

// The pictures at hand are those of 20, 21, 30 and 129. Home steps up to the next number that has
// one and End steps down; at either end the number stays, which the repeated 129 and 20 check.
TEST_F(CharacterEditor, HomeAndEndSkipNumbersWithoutPictures) {
  WriteBinaryPot(SamplePot(1, 0));  // character 20
  CharacterFrame();
  const struct {
    int key;
    int character;
  } kSteps[] = {{vk::kHome, 21}, {vk::kHome, 30}, {vk::kHome, 129}, {vk::kHome, 129},
                {vk::kEnd, 30},  {vk::kEnd, 21},  {vk::kEnd, 20},   {vk::kEnd, 20}};
  for (const auto& s : kSteps) {
    Tap(s.key);
    CharacterFrame();
    EXPECT_EQ(g_editor.currentCharacter, s.character);
  }
  EXPECT_FALSE(g_editor.currentMissing);
}

TEST_F(CharacterEditor, ACharacterWithoutAPictureIsSaidAndDrawsNothing) {
  PotData pot = SamplePot(1, 0);
  // The current character starts as that of the first placement, so a number without a picture is
  // met in the very first frame, before any key.
  pot.placements[0].charId = 401;
  WriteBinaryPot(pot);
  CharacterFrame();
  EXPECT_EQ(g_editor.currentCharacter, 401);
  EXPECT_TRUE(g_editor.currentMissing);
  EXPECT_TRUE(g_editor.pictures[1].runs.empty());
}

TEST_F(CharacterEditor, TheArrowsScrollFivePixelsAndStayOnTheMap) {
  WriteBinaryPot(SamplePot(0, 0));
  CharacterFrame();
  g_view.cameraX = 100;
  g_view.cameraY = 100;
  const struct {
    int key;
    int dx, dy;
  } kCases[] = {{vk::kRight, 5, 0}, {vk::kLeft, -5, 0}, {vk::kUp, 0, -5}, {vk::kDown, 0, 5}};
  for (const auto& c : kCases) {
    const int x = g_view.cameraX, y = g_view.cameraY;
    // Scrolling goes by a key held down, not by a tap. The poll after the release lets the editor
    // see the key up before the next one goes down; otherwise two directions could add up.
    platform::KeyEvent(c.key, true);
    CharacterFrame();
    platform::KeyEvent(c.key, false);
    PollEditorKeys();
    EXPECT_EQ(g_view.cameraX - x, c.dx);
    EXPECT_EQ(g_view.cameraY - y, c.dy);
  }
  // A camera set outside the map is pulled back within one frame. The map is 1000 wide and the
  // window 640, so the largest cameraX is 360.
  g_view.cameraX = 1000;
  g_view.cameraY = -40;
  CharacterFrame();
  EXPECT_EQ(g_view.cameraX, 1000 - 640);
  EXPECT_EQ(g_view.cameraY, 0);
}

// No reset here: the frame itself must notice the changed phase. As that phase has no file, only
// the hero's entry remains.
TEST_F(CharacterEditor, TablesOfAnotherMapOrPhaseAreReadAgain) {
  WriteBinaryPot(SamplePot(3, 0));
  CharacterFrame();
  ASSERT_EQ(g_editor.placementCount, 4);
  SetScriptVariable(kVarPhaseBase + 1, 1);  // phase 1 has no POT
  CharacterFrame();
  EXPECT_EQ(g_editor.placementCount, 1);
}

// The corner step tells which corner the next click sets. It runs 2, 3, 4 and returns to 1 with
// the fourth click, and only then does the box count.
TEST_F(BoxEditor, FourClicksMakeABoxThatHasNoEnterPointUntilTheRightButton) {
  WriteBinaryPot(SamplePot(0, 0));
  BoxFrame();
  ASSERT_EQ(g_editor.boxCount, 0);
  const int corners[4][2] = {{600, 400}, {700, 400}, {700, 480}, {600, 480}};
  const int steps[4] = {2, 3, 4, 1};
  for (int c = 0; c < 4; ++c) {
    ClickBoxes(corners[c][0], corners[c][1]);
    EXPECT_EQ(g_editor.cornerStep, steps[c]);
    EXPECT_EQ(g_editor.boxCount, c < 3 ? 0 : 1);
  }
  // The reference stays on the table entry, so the enter point set further down is seen through it
  // as well.
  const EventBox& box = g_editor.boxes[0];
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(box.cornerX[c], corners[c][0]);
    EXPECT_EQ(box.cornerY[c], corners[c][1]);
  }
  EXPECT_EQ(box.enterX, 0);
  EXPECT_EQ(box.enterY, 0);
  MouseAtMap(650, 520);
  g_input.mouseRight = 1;
  BoxFrame();
  g_input.mouseRight = 0;
  EXPECT_EQ(box.enterX, 650);
  EXPECT_EQ(box.enterY, 520);
}

// Box indexes start at 0 with a real box, as no entry is kept for the hero. The sample boxes have
// types 10, 11, 12, so the types left show which one went.
TEST_F(BoxEditor, DeleteRemovesTheFocusedBox) {
  const struct {
    int count, focus;
    std::vector<int> typesLeft;
    int focusAfter;
  } kCases[] = {
      {1, 0, {}, 0},          // the only box
      {3, 0, {11, 12}, 0},    // the first: the others move down
      {3, 1, {10, 12}, 1},    // a middle one
      {3, 2, {10, 11}, 1},    // the last: the focus moves back
  };
  for (const auto& c : kCases) {
    WriteBinaryPot(SamplePot(0, c.count));
    ResetEditor();
    BoxFrame();
    g_editor.boxFocus = c.focus;
    Tap(vk::kDelete);
    BoxFrame();
    ASSERT_EQ(g_editor.boxCount, static_cast<int>(c.typesLeft.size())) << c.count << " boxes, focus " << c.focus;
    for (size_t i = 0; i < c.typesLeft.size(); ++i) EXPECT_EQ(g_editor.boxes[i].type, c.typesLeft[i]);
    EXPECT_EQ(g_editor.boxFocus, c.focusAfter);
    // boxCount is now the index just past the last box, where the entry freed by the move down
    // lies.
    EXPECT_EQ(g_editor.boxes[g_editor.boxCount].type, 0) << "the freed entry is cleared";
  }
  // The last case leaves two boxes with focus 1. Two deletes empty the table, and the third must
  // find nothing to remove.
  Tap(vk::kDelete);
  BoxFrame();
  Tap(vk::kDelete);
  BoxFrame();
  Tap(vk::kDelete);
  BoxFrame();
  EXPECT_EQ(g_editor.boxCount, 0) << "never below 0";
  EXPECT_EQ(g_editor.boxFocus, 0);
}

TEST_F(BoxEditor, TabWrapsFromTheLastBoxToTheFirst) {
  WriteBinaryPot(SamplePot(0, 3));
  BoxFrame();
  for (int focus : {1, 2, 0}) {
    Tap(vk::kTab);
    BoxFrame();
    EXPECT_EQ(g_editor.boxFocus, focus);
  }
}

TEST_F(BoxEditor, AFullTableTakesNoCorners) {
  WriteBinaryPot(SamplePot(0, 30));
  BoxFrame();
  ASSERT_EQ(g_editor.boxCount, 30);
  // Four clicks would make a whole box. The step must stay at 1, so that no half-made box is
  // waiting when room appears.
  for (int c = 0; c < 4; ++c) ClickBoxes(600 + c, 400);
  EXPECT_EQ(g_editor.boxCount, 30);
  EXPECT_EQ(g_editor.cornerStep, 1);
}

}  // namespace
