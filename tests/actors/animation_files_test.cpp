/*
 * Tests how character animations get from "all.ifo" and the image file into g_animation. Most
 * tests write small files under a temporary root, call StartAnimations to read the index, then
 * LoadAnimationSets with a list of characters, and look at the sets, the loaded frames and the
 * fill of the frame arena. Others check the weapon and idle choices, the editor pictures and the
 * messages for damaged files.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actors/actors.h"
#include "actors/hero.h"
#include "animation_fixture.h"
#include "common/korean.h"
#include "sprites/animation_idle.h"
#include "sprites/animation_os1.h"
#include "sprites/animation_sets.h"
#include "text/requests.h"

namespace {

// Gives each test its own file root and clears the global animation and actor tables afterwards,
// so no set or hero id carries over into the next test.
class AnimationFilesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetAnimation();
    ResetActors();
    ThrowOnFatal(false);
  }
  TempRoot root_;
};

// A frame counts as loaded once it has pixels; its header is there from the start, which is why
// frameCount alone says nothing about preloading.
std::set<int> LoadedFrames(const AnimationSet& set, int dir) {
  std::set<int> loaded;
  for (int f = 0; f < set.directions[dir].frameCount; ++f)
    if (set.directions[dir].frames[f].pixels) loaded.insert(f);
  return loaded;
}

TEST_F(AnimationFilesTest, StandingAndStanceArePreloadedAndTwoMoreFromTheDataVolume) {
  // Both kinds of image source run through the same globals, so the second round passes only if
  // the frames of the first no longer count in the arena.
  for (bool local : {false, true}) {
    WriteCharacterFiles(root_, {MakeCharacter(20, 42, 2, 50)}, local);
    StartAnimations();
    EXPECT_EQ(g_animation.localImages, local ? 1 : 0);
    const int16_t list[] = {20};
    LoadAnimationSets(list, 1, "m001.map");
    const std::set<int> expected = local ? std::set<int>{0, 1, 2} : std::set<int>{0, 1, 2, 40, 41, 42};
    for (int d = 0; d < 8; ++d) EXPECT_EQ(LoadedFrames(g_animation.sets[0], d), expected) << "direction " << d;
    const CharacterFrame& f = g_animation.sets[0].directions[3].frames[1];
    EXPECT_EQ(f.pixels[0], 1) << "the run count of the frame's first row";
    // Each frame is stored once per direction with nothing in between: 8 x 3 = 24 frames with
    // local images, 8 x 6 = 48 from the data volume.
    EXPECT_EQ(g_animation.arena.fill, 8 * expected.size() * f.size);
  }
}

// "all.ifo" written byte by byte: the index, then one character whose
// direction 0 has no animations, so its frame count follows at once.
std::vector<uint8_t> HandWrittenInfo(uint32_t animations = 1, int steps = 2, int frames = 1, uint32_t pixelsAt = 0,
                                     uint32_t pixelSize = 3) {
  Le le;
  // The index has 130 entries of 4 bytes, 520 bytes in all, so character 5 begins right behind it.
  // An offset of 0 marks a character that is not there.
  for (int c = 0; c < 130; ++c) le.u32(c == 5 ? 520 : 0);
  for (int d = 0; d < 8; ++d) {
    le.u32(d == 0 ? 0 : animations);
    for (uint32_t a = 0; d != 0 && a < animations; ++a) {
      le.u16(steps);
      // A step is a frame number and a strike value; the values 0, 7, 14 and so on show which step
      // was read.
      for (int s = 0; s < steps; ++s) le.u16(0).u16(s * 7);
    }
    le.u16(frames);
    // The direction number goes in as the vertical offset, so a frame read for the wrong direction
    // shows up.
    for (int f = 0; f < frames; ++f) le.u16(2).u16(1).u16(1).u16(d).u32(pixelSize).u32(pixelsAt);
  }
  return le.b;
}

const std::vector<uint8_t> kOneRowImage = {1, 0, 2, 200, 201};

TEST_F(AnimationFilesTest, ADirectionWithoutAnimationsReadsItsFrameCountNext) {
  // Pixels start at byte 2, behind the two 9s, and take 4 bytes, which reaches exactly the end of
  // the 6-byte image file.
  root_.Write("all.ifo", HandWrittenInfo(1, 2, 1, 2, 4));
  root_.Write("CDCHAR/all.img", {9, 9, 1, 0, 1, 7});
  StartAnimations();
  const int16_t list[] = {5};
  LoadAnimationSets(list, 1, "m001.map");
  const DirectionSet& d0 = g_animation.sets[0].directions[0];
  EXPECT_EQ(d0.animations[0].stepCount, 0);
  ASSERT_EQ(d0.frameCount, 1);
  EXPECT_EQ(d0.frames[0].offset, 2u);
  EXPECT_EQ(d0.frames[0].size, 4u);
  const DirectionSet& d6 = g_animation.sets[0].directions[6];
  ASSERT_EQ(d6.animations[0].stepCount, 2);
  EXPECT_EQ(d6.animations[0].steps[1].strike, 7);
  EXPECT_EQ(d6.frames[0].yOffset, 6);
  ASSERT_NE(d6.frames[0].pixels, nullptr) << "animation 0 is preloaded";
  EXPECT_EQ(d6.frames[0].pixels[2], 1);
}

TEST_F(AnimationFilesTest, AFrameIsReadOncePerMapAndAgainAfterTheNext) {
  WriteCharacterFiles(root_, {MakeCharacter(30, 3, 2, 6)});
  StartAnimations();
  const int16_t list[] = {30};
  LoadAnimationSets(list, 1, "m001.map");
  AnimationSet& set = g_animation.sets[0];
  ASSERT_EQ(set.directions[2].frames[5].pixels, nullptr) << "frame 5 belongs to no preloaded animation";
  // The fill is taken after preloading, so the difference below is the one frame asked for by
  // hand.
  const size_t before = g_animation.arena.fill;
  EnsureFramePixels(set, 2, 5);
  const uint8_t* first = set.directions[2].frames[5].pixels;
  EnsureFramePixels(set, 2, 5);
  EXPECT_EQ(set.directions[2].frames[5].pixels, first);
  EXPECT_EQ(g_animation.arena.fill, before + set.directions[2].frames[5].size) << "drawn twice, read once";

  // These two calls stand for a map change. The frame's pointer must be cleared with the arena, or
  // it would point at memory that the next map's frames take over.
  ResetFrameArena();
  LoadAnimationSets(list, 1, "m002.map");
  EXPECT_EQ(set.directions[2].frames[5].pixels, nullptr) << "the next map forgets the frame";
  // Preloading has filled the arena again, so the second reading needs a new starting value.
  const size_t preloaded = g_animation.arena.fill;
  EnsureFramePixels(set, 2, 5);
  EXPECT_EQ(g_animation.arena.fill, preloaded + set.directions[2].frames[5].size) << "and reads it again";
}

TEST_F(AnimationFilesTest, StrikeValuesAreRaisedWhereTheArtLacksThem) {
  WriteCharacterFiles(root_, {MakeCharacter(88, 43, 13, 13), MakeCharacter(67, 43, 13, 13), MakeCharacter(101, 43, 13, 13)});
  StartAnimations();
  // The order of the list decides the set numbers used below: 101 is set 0, 88 is set 1 and 67 is
  // set 2.
  const int16_t list[] = {101, 88, 67};
  LoadAnimationSets(list, 3, "m001.map");
  struct Raised {
    int set, anim, step;
  } raised[] = {{1, 19, 7}, {1, 19, 8}, {1, 23, 10}, {1, 23, 11}, {1, 42, 7}, {1, 42, 8}, {2, 19, 11}, {2, 19, 12}, {0, 37, 4}};
  for (int d = 0; d < 8; ++d) {
    for (const Raised& r : raised)
      EXPECT_EQ(g_animation.sets[r.set].directions[d].animations[r.anim].steps[r.step].strike, 100)
          << "set " << r.set << " animation " << r.anim << " step " << r.step;
    // Steps and animations beside the raised ones must keep 0, which shows that the fix-ups depend
    // on both character and set.
    EXPECT_EQ(g_animation.sets[1].directions[d].animations[19].steps[6].strike, 0);
    EXPECT_EQ(g_animation.sets[2].directions[d].animations[23].steps[10].strike, 0) << "67 has no fix-up there";
    EXPECT_EQ(g_animation.sets[1].directions[d].animations[37].steps[4].strike, 0) << "only set 0 gets the step-4 blow";
  }
  // Reading the hero's set again (a form change) applies no fix-up.
  ReloadHeroSet();
  EXPECT_EQ(g_animation.sets[0].directions[0].animations[37].steps[4].strike, 0);
  // Nothing in this test writes the hero's id, so the calls above must have left 101 there.
  EXPECT_EQ(PlayerActor().charId, 101);
}

TEST_F(AnimationFilesTest, WeaponSetsGoWithTheHerosCharacter) {
  struct Case {
    int hero, weapon, character;
  } cases[] = {{101, 0, 115}, {117, 3, 118}, {102, 1, 120}, {122, 0, 119}, {103, 2, 125},
               {126, 3, 126}, {104, 0, -1},  {114, 0, -1},  {127, 1, -1}};
  // The rows for 101 and 117 fit 115 + weapon, those for 102 and 122 fit 119 + weapon, and those
  // for 103 and 126 fit 123 + weapon. The heroes that have no weapon set give -1.
  for (const Case& c : cases) EXPECT_EQ(WeaponSetCharacter(c.hero, c.weapon), c.character) << c.hero;

  WriteCharacterFiles(root_, {MakeCharacter(101), MakeCharacter(117, 3)});
  StartAnimations();
  // No map is loaded here, so the hero's id is set by hand before LoadWeaponSet reads it.
  PlayerActor().charId = 104;
  LoadWeaponSet(2);
  EXPECT_EQ(g_animation.weapon.charId, -1) << "character 104 has no weapon set";
  PlayerActor().charId = 101;
  LoadWeaponSet(2);
  // Weapon 2 of character 101 is 115 + 2 = 117, the second character written above.
  EXPECT_EQ(g_animation.weapon.charId, 117);
  EXPECT_EQ(g_animation.weapon.directions[4].animations[2].stepCount, 3);
  EXPECT_EQ(g_animation.weapon.directions[4].frames[0].pixels, nullptr) << "weapon frames load on demand";
}

TEST_F(AnimationFilesTest, DamagedFilesStopTheGameAndNameTheFile) {
  // The first three cases exceed a limit by one. In the fourth, 3 bytes from offset 3 end at 6 in
  // a file of 5. Character 130 is one past the last index entry, 129, and character 6 has offset
  // 0.
  struct Case {
    const char* what;
    std::vector<uint8_t> info;
    int charId;
    const char* says;
  } cases[] = {
      {"61 animations", HandWrittenInfo(61), 5, "61 animations (at most 60)"},
      {"41 steps", HandWrittenInfo(1, 41), 5, "41 steps (at most 40)"},
      {"511 frames", HandWrittenInfo(1, 2, 511), 5, "511 frames (at most 510)"},
      {"pixels past the image file", HandWrittenInfo(1, 2, 1, 3, 3), 5, "lie outside all.img"},
      {"a character outside the index", HandWrittenInfo(), 130, "character 130 is not in the index"},
      {"a character the index lacks", HandWrittenInfo(), 6, "character 6 is not in the index"},
  };
  for (const Case& c : cases) {
    root_.Write("all.ifo", c.info);
    root_.Write("CDCHAR/all.img", {1, 0, 2, 200, 201});
    StartAnimations();
    const int16_t list[] = {static_cast<int16_t>(c.charId)};
    // The message must name the file as well as the fault, so both are looked for in the same
    // text.
    const std::string message = FatalMessage([&] { LoadAnimationSets(list, 1, "m001.map"); });
    EXPECT_NE(message.find("all.ifo"), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
  }
  // Rows that run past their frame are found when the frame is read.
  root_.Write("all.ifo", HandWrittenInfo(1, 2, 1, 0, 3));
  // The 9 stands where the intact image has 2. Offset 0 and size 3 still lie inside the file, so
  // the range check passes and only the check of the rows can find it.
  root_.Write("CDCHAR/all.img", {1, 0, 9, 200, 201});
  StartAnimations();
  const int16_t list[] = {5};
  const std::string message = FatalMessage([&] { LoadAnimationSets(list, 1, "m001.map"); });
  EXPECT_NE(message.find("all.img: the frame at 0 (1 rows) is damaged"), std::string::npos) << message;
}

TEST_F(AnimationFilesTest, AMapWhoseFramesOverflowTheArenaIsNamed) {
  WriteCharacterFiles(root_, {MakeCharacter(40, 2, 3, 4, 30)});
  StartAnimations(200);
  const int16_t list[] = {40};
  const std::string message = FatalMessage([&] { LoadAnimationSets(list, 1, "m007.map"); });
  EXPECT_NE(message.find("map m007.map need more than the 200 bytes of the frame arena"), std::string::npos) << message;
  // The frame that did not fit must not be added to the fill, even though loading was broken off.
  EXPECT_LE(g_animation.arena.fill, 200u);
}

TEST_F(AnimationFilesTest, PropsBeyondTheFirst130CharactersAreIndexedWhenTheIndexRunsOn) {
  WriteCharacterFiles(root_, {MakeCharacter(3), MakeCharacter(500, 1, 1, 1)});
  StartAnimations();
  // The index must reach entry 500, so it has 501 entries, 2004 bytes at 4 bytes each.
  EXPECT_EQ(g_animation.indexCount, 501);
  const int16_t list[] = {500, 3};
  LoadAnimationSets(list, 2, "m001.map");
  EXPECT_EQ(g_animation.sets[0].charId, 500);
  // The frame counts tell the two apart: character 500 was made with 1 frame, character 3 with the
  // usual 4. Sets follow the order of the list, not of the ids.
  EXPECT_EQ(g_animation.sets[0].directions[7].frameCount, 1);
  EXPECT_EQ(g_animation.sets[1].directions[7].frameCount, 4);

  WriteCharacterFiles(root_, {MakeCharacter(3)});
  StartAnimations();
  EXPECT_EQ(g_animation.indexCount, 130) << "an index of 130 entries ends where the first character begins";
}

TEST_F(AnimationFilesTest, IdleAnimationsComeFromTheCharactersRow) {
  std::set<int> seen;
  // The choice is random, so many draws are collected. Were the five values equally likely, a
  // given one would be missing after 200 draws with a chance of 0.8^200, about 4 in 10^20.
  for (int i = 0; i < 200; ++i) seen.insert(PickIdleAnimation(20));
  EXPECT_EQ(seen, (std::set<int>{20, 21, 22, 23, 0}));
  seen.clear();
  for (int i = 0; i < 200; ++i) seen.insert(PickIdleAnimation(10));
  EXPECT_EQ(seen, (std::set<int>{19, 0}));
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(PickIdleAnimation(201), 1);
    EXPECT_EQ(PickIdleAnimation(400), 0);
    EXPECT_EQ(PickIdleAnimation(3), 0) << "a row of zeros";
  }
}

TEST_F(AnimationFilesTest, EditorPicturesAreReadPerDirectionOrReportedMissing) {
  CharacterFrameData directions[8];
  // Direction d gets a picture d + 1 rows high, so direction 5 must come back with 6 rows; swapped
  // directions would give another height.
  for (int d = 0; d < 8; ++d) directions[d] = MakeCharacter(1, 1, 1, 1, d + 1).directions[d].frames[0];
  root_.Write("CD/CD_CHAR/012.os1", EncodeEditorPicture(directions));
  root_.Write("CD/CD_CHAR/map/4508.os1", EncodeEditorPicture(directions));
  for (int c : {12, 450}) {
    EditorPicture picture;
    ASSERT_TRUE(LoadEditorPicture(c, picture)) << c;
    EXPECT_EQ(picture.directions[5].height, 6u);
    EXPECT_EQ(picture.directions[5].runs, directions[5].runs);
  }
  // Empties the queue first, so the single request counted below comes from the missing picture.
  ResetTextRequests();
  EditorPicture picture;
  // A missing picture is no fatal error: the call returns false and queues a text on the screen,
  // with the number padded to three digits and the bytes in CP949.
  EXPECT_FALSE(LoadEditorPicture(13, picture));
  ASSERT_EQ(g_textRequests.count, 1);
  EXPECT_EQ(std::string(g_textRequests.requests[0].text), Utf8ToCp949("캐릭터 013 가 없읍니다."));
  EXPECT_EQ(g_textRequests.requests[0].colour, 255);
}

}  // namespace
