// The editor's POT files: read into the tables, written back on F2 in both
// forms, and damaged or missing files that leave the editor empty.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/bytes.h"
#include "input/input.h"
#include "map/map.h"
#include "platform/vk.h"
#include "tests/tools/editor_fixture.h"
#include "tools/editor.h"

namespace {

using EditorPot = EditorTest;

// A POT with something in each part the editor does not show or edit directly: an invisible
// placement, colour cycling, an event box with an entry point and one left blank. Its second
// placement is character 129, from which DerivePassers works out the passers, so that call has to
// come after the placements are filled in.
PotData RichPot() {
  PotData pot;
  pot.colourCycling = 1;
  CharacterPlacement a{1, 0, 20, 3, 2, 300, 310}, b{0, 0, 129, 7, 0, 420, 330};
  pot.placements = {a, b};
  EventBox box{};
  box.type = 1;
  const int16_t xs[4] = {10, 60, 60, 10}, ys[4] = {20, 20, 70, 70};
  for (int c = 0; c < 4; ++c) {
    box.cornerX[c] = xs[c];
    box.cornerY[c] = ys[c];
  }
  box.enterX = 35;
  box.enterY = 90;
  pot.events = {box, EventBox{}};
  DerivePassers(pot);
  return pot;
}

TEST_F(EditorPot, F2WritesTheBinaryPotItReadByteForByte) {
  WriteBinaryPot(RichPot());
  // Copied before the first frame, because F2 writes over the same file.
  const std::vector<uint8_t> before = BinaryPotBytes();
  CharacterFrame();
  ASSERT_EQ(g_editor.placementCount, 3);
  // A tap only marks the key as pressed. The frame after it reads the key and writes the files.
  Tap(vk::kF2);
  CharacterFrame();
  EXPECT_EQ(BinaryPotBytes(), before);

  // And the text form says the same.
  const PotData text = WrittenTextPot();
  const PotData rich = RichPot();
  ASSERT_EQ(text.placements.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(text.placements[i].invisible, rich.placements[i].invisible);
    EXPECT_EQ(text.placements[i].charId, rich.placements[i].charId);
    EXPECT_EQ(text.placements[i].dir, rich.placements[i].dir);
    EXPECT_EQ(text.placements[i].anim, rich.placements[i].anim);
    EXPECT_EQ(text.placements[i].x, rich.placements[i].x);
  }
  ASSERT_EQ(text.events.size(), 2u);
  EXPECT_EQ(text.events[0].enterY, 90);
  EXPECT_EQ(text.colourCycling, 1);
  // Character 129 is the second placement and slots for placements start at 1, so the template is
  // slot 2.
  EXPECT_EQ(text.passerTemplate, 2u);
}

TEST_F(EditorPot, TheEventEditorWritesTheSameFiles) {
  WriteBinaryPot(RichPot());
  const std::vector<uint8_t> before = BinaryPotBytes();
  // Only the event box editor runs in this test, so the placements have to be read along with the
  // boxes for the file to come out whole.
  BoxFrame();
  Tap(vk::kF2);
  BoxFrame();
  EXPECT_EQ(BinaryPotBytes(), before) << "the placements it never showed are written as read";
}

TEST_F(EditorPot, AMapWithoutPlacementsWritesACountOfZero) {
  WriteBinaryPot(SamplePot(0, 1));
  CharacterFrame();
  Tap(vk::kF2);
  CharacterFrame();
  const std::string text = TextPot();
  const size_t at = text.find("#[CHAR]\n  0\n");
  ASSERT_NE(at, std::string::npos) << text;
  // The searched text is 12 characters long, so at + 12 is the start of the column header line and
  // the find gives its end. The event section must follow after two blank lines, with no placement
  // in between.
  const size_t header = text.find('\n', at + 12);
  EXPECT_EQ(text.compare(header + 1, 11, "\n\n#[EVENT]\n"), 0) << "no placement lines";
  EXPECT_TRUE(WrittenTextPot().placements.empty());
}

TEST_F(EditorPot, AddedCharacter129MakesPassersOfItsSlot) {
  WriteBinaryPot(SamplePot(2, 0));
  CharacterFrame();
  for (int i = 0; i < 3; ++i) Tap(vk::kHome), CharacterFrame();  // 20 -> 21 -> 30 -> 129
  ASSERT_EQ(g_editor.currentCharacter, 129);
  // Insert picks the adding mode, and the click in a later frame places the current character.
  Tap(vk::kInsert);
  CharacterFrame();
  ClickCharacters(600, 400);
  Tap(vk::kF2);
  CharacterFrame();
  const PotData pot = WrittenBinaryPot();
  EXPECT_EQ(pot.passers, 1);
  // The two placements from the file take slots 1 and 2, so the added one is slot 3.
  EXPECT_EQ(pot.passerTemplate, 3u);
}

TEST_F(EditorPot, PlacementsAddedSinceReadingAreWrittenWithType0) {
  PotData read = SamplePot(2, 0);
  // The placements read get type 1, so that the 0 of the added one can be told from a value copied
  // from its neighbours.
  for (CharacterPlacement& p : read.placements) p.invisible = 1;
  WriteBinaryPot(read);
  CharacterFrame();
  Tap(vk::kInsert);
  CharacterFrame();
  ClickCharacters(600, 400);
  Tap(vk::kF2);
  CharacterFrame();
  const PotData text = WrittenTextPot();
  ASSERT_EQ(text.placements.size(), 3u);
  EXPECT_EQ(text.placements[0].invisible, 1);
  EXPECT_EQ(text.placements[1].invisible, 1);
  EXPECT_EQ(text.placements[2].invisible, 0);
}

TEST_F(EditorPot, TheTextPotKeepsTheObjectsOfTheFileItReplaces) {
  PotData old = SamplePot(1, 0);
  old.objects = {{0, 0, 100, 0, 0, 180, 520}, {1, 0, 101, 2, 0, 620, 170}};
  old.mapFileName = "m001.map";
  const std::string text = EncodeTextPot(old);
  root.Write("POT/Bn001000.pot", std::vector<uint8_t>(text.begin(), text.end()));
  // This POT has no objects or map name, so those found in the new text file must have come from
  // the old text file.
  WriteBinaryPot(SamplePot(1, 0));
  CharacterFrame();
  Tap(vk::kF2);
  CharacterFrame();
  const PotData written = WrittenTextPot();
  ASSERT_EQ(written.objects.size(), 2u);
  EXPECT_EQ(written.objects[1].kind, 101);
  EXPECT_EQ(written.objects[1].shape, 2);
  EXPECT_EQ(written.mapFileName, "m001.map");
}

TEST_F(EditorPot, AMissingPotStartsEmptyAndIsWrittenOnlyOnF2) {
  testing::internal::CaptureStderr();
  CharacterFrame();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("BN001000.po_: no such file"), std::string::npos) << said;
  // An empty table counts 1, for slot 0. That slot is not written: after one placement is added,
  // the file holds one.
  EXPECT_EQ(g_editor.placementCount, 1);
  EXPECT_TRUE(BinaryPotBytes().empty()) << "nothing written yet";
  Tap(vk::kInsert);
  CharacterFrame();
  ClickCharacters(600, 400);
  Tap(vk::kF2);
  CharacterFrame();
  EXPECT_EQ(WrittenBinaryPot().placements.size(), 1u);
}

TEST_F(EditorPot, ADamagedPotIsNamedAndLeftAsItWas) {
  std::vector<uint8_t> whole = EncodeBinaryPot(SamplePot(2, 2));
  std::vector<uint8_t> tooMany = EncodeBinaryPot(SamplePot(0, 0)), tooManyBoxes = tooMany;
  // Both counts are changed in the bytes of an empty POT: placements at offset 6, event boxes
  // right after at offset 10. No data follows them, so the count has to be checked before the
  // entries are read, or the message would be about truncation.
  StoreU32(tooMany.data() + 6, 34);        // 34 placements: the editor holds 33
  StoreU32(tooManyBoxes.data() + 10, 31);  // 31 event boxes: it holds 30
  const struct {
    std::vector<uint8_t> bytes;
    const char* problem;
  } kCases[] = {
      {std::vector<uint8_t>(whole.begin(), whole.begin() + 5), "truncated before the character placements count"},
      {std::vector<uint8_t>(whole.begin(), whole.begin() + 20), "truncated in the character placements"},
      {std::vector<uint8_t>(whole.begin(), whole.end() - 1), "truncated in the event boxes"},
      {tooMany, "34 character placements (the table holds 33)"},
      {tooManyBoxes, "31 event boxes (the table holds 30)"},
  };
  for (const auto& c : kCases) {
    root.Write("POT/BN001000.po_", c.bytes);
    // Without the reset the editor would keep the table from the previous case and not read the
    // new file.
    ResetEditor();
    testing::internal::CaptureStderr();
    CharacterFrame();
    // The other editor runs on the same damaged file and must neither fill the table nor write.
    BoxFrame();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("BN001000.po_: "), std::string::npos) << said;
    EXPECT_NE(said.find(c.problem), std::string::npos) << said;
    EXPECT_EQ(g_editor.placementCount, 1) << c.problem;
    EXPECT_EQ(g_editor.boxCount, 0) << c.problem;
    EXPECT_EQ(BinaryPotBytes(), c.bytes) << "untouched until F2";
  }
}

TEST_F(EditorPot, AFileThatCannotBeWrittenIsNamedAndLeavesTheOtherBe) {
  WriteBinaryPot(SamplePot(2, 0));
  // A directory with the text file's name cannot be replaced by a file, so that write is sure to
  // fail.
  std::filesystem::create_directories(root.Dir() + "/POT/Bn001000.pot");  // in the text file's way
  CharacterFrame();
  // Delete and Tab remove one of the two placements. The single placement found at the end then
  // proves that the binary file was written again.
  Tap(vk::kDelete);
  Tap(vk::kTab);
  CharacterFrame();
  CharacterFrame();
  Tap(vk::kF2);
  testing::internal::CaptureStderr();
  CharacterFrame();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Bn001000.pot: not written: "), std::string::npos) << said;
  // The success line must not appear when one of the two files failed.
  EXPECT_EQ(said.find(" written\n"), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::is_directory(root.Dir() + "/POT/Bn001000.pot"));
  EXPECT_EQ(WrittenBinaryPot().placements.size(), 1u) << "the binary file is written all the same";
  for (const auto& entry : std::filesystem::directory_iterator(root.Dir() + "/POT"))
    EXPECT_NE(entry.path().extension(), ".tmp") << "no temporary file is left";
}

}  // namespace
