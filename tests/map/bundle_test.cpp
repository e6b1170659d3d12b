// Bundles, the character data file and the two POT forms.
#include <gtest/gtest.h>

#include "common/korean.h"
#include "formats/character_actions.h"
#include "map/map.h"
#include "map_fixtures.h"
#include "mapdata/pot.h"
#include "mapdata/records.h"
#include "script/load_map.h"
#include "script/runtime.h"

namespace {

// The readers under test fill the globals g_map and g_script, so TearDown clears both. Records
// left by one test would otherwise still be there for the next.
class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override { ThrowOnFatal(true); }
  void TearDown() override {
    ReleaseMap();
    ResetScriptRuntime();
  }
  // Parses the sections straight from memory, with no file involved. The name given to the reader
  // is the one that turns up in error messages, as in "BN001002.All: 53 map objects".
  static void Read(const std::vector<uint8_t>& bytes) {
    ByteReader in(bytes, "BN001002.All");
    ReadBundleSections(in);
  }
  // Holds the ALL directory that LoadBundle reads from. A new fixture is built for each test, so
  // no test sees another's files.
  TempRoot root_;
};

TEST_F(BundleTest, WithoutObjectsTheNextByteIsTheColourCyclingFlag) {
  BundleBytes b;
  b.cycling = 1;
  // In order: invisible, charId, dir, anim, x, y. The negative x shows that coordinates are read
  // as signed.
  b.characters = {{1, 412, 3, 9, -20, 300}};
  // Eleven values: the type, four corners as x, y pairs, then the enter point. Corner 3 is
  // therefore (7, 8).
  b.events = {{5, 1, 2, 3, 4, 5, 6, 7, 8, 90, 91}};
  Read(b.Build());
  EXPECT_EQ(g_map.objectCount, 0);
  EXPECT_EQ(g_map.colourCycling, 1);
  ASSERT_EQ(g_map.characterCount, 1);
  const CharacterPlacement& p = g_map.placements[1];
  EXPECT_EQ(std::vector<int>({p.invisible, p.charId, p.dir, p.anim, p.x, p.y}),
            std::vector<int>({1, 412, 3, 9, -20, 300}))
      << "record 0 becomes actor 1";
  ASSERT_EQ(g_map.eventCount, 1);
  const EventBox& e = g_map.events[0];
  EXPECT_EQ(std::vector<int>({e.type, e.cornerX[0], e.cornerY[0], e.cornerX[3], e.cornerY[3], e.enterX, e.enterY}),
            std::vector<int>({5, 1, 2, 7, 8, 90, 91}));
}

// Goes through LoadBundle and a real file, where the test above parses memory. The two arguments
// become the three-digit halves of the file name, so (4, 2) opens BN004002.All.
TEST_F(BundleTest, ObjectsFlagsAndTheScriptSection) {
  BundleBytes b;
  b.objects = {{7, 103, 0, 50, 60}, {1, 101, 2, -5, 7}};
  b.passers = 1;
  b.passerTemplate = 1;
  b.characters = {{0, 129, 0, 0, 10, 10}};
  // Code size 3, entry count 1, the single entry with value 1, then the three code bytes.
  b.script = Le().u32(3).u32(1).u32(1).bytes({0xE9, 0xE9, 0xE9}).b;
  root_.Write("ALL/BN004002.All", b.Build());
  LoadBundle(4, 2);
  ASSERT_EQ(g_map.objectCount, 2);
  const MapObjectPlacement& o = g_map.objectPlacements[1];
  EXPECT_EQ(std::vector<int>({o.state, o.kind, o.shape, o.x, o.y}), std::vector<int>({1, 101, 2, -5, 7}));
  EXPECT_EQ(g_map.passers, 1);
  EXPECT_EQ(g_map.passerTemplate, 1u);
  EXPECT_EQ(g_script.codeSize, 3);
  EXPECT_EQ(g_script.entryCount, 1);
  EXPECT_EQ(g_script.entries[0], 1);
  EXPECT_TRUE(g_script.stopFlag);

  // The writer gives the same bytes.
  PotData pot;
  // A PotData record has fields the bundle does not store. The object {1, 0, 101, 2, 0, -5, 7}
  // shrinks to {1, 101, 2, -5, 7}, losing the second and fifth values; a placement loses just its
  // second.
  pot.objects = {{7, 0, 103, 0, 0, 50, 60}, {1, 0, 101, 2, 0, -5, 7}};
  pot.passers = 1;
  pot.passerTemplate = 1;
  pot.placements = {{0, 0, 129, 0, 0, 10, 10}};
  // The comparison below is byte for byte and the writer puts zero here, so the expected bundle
  // must too.
  b.spare = 0;
  EXPECT_EQ(EncodeBundle(pot, b.script), b.Build());
}

// The first three cases exceed one table by a single record: 53 of 52 objects, 35 of 34
// placements, 36 of 35 events. The fourth keeps within every table and fails on the sum of actors.
TEST_F(BundleTest, CountsBeyondTheTablesAreFatal) {
  struct Case {
    BundleBytes bundle;
    const char* message;
  };
  Case cases[4];
  cases[0].bundle.objects.assign(53, {0, 100, 0, 0, 0});
  cases[0].message = "BN001002.All: 53 map objects (at most 52)";
  cases[1].bundle.characters.assign(35, {0, 1, 0, 0, 0, 0});
  cases[1].message = "35 character placements (at most 34)";
  cases[2].bundle.events.assign(36, std::vector<int>(11, 0));
  cases[2].message = "36 event boxes (at most 35)";
  // 25 placements pass their own limit of 34, but 25 + 1 hero + 10 passers = 36 actors, one more
  // than the 35 there are. Without passers the same 25 would fit.
  cases[3].bundle.characters.assign(25, {0, 1, 0, 0, 0, 0});
  cases[3].bundle.passers = 1;
  cases[3].message = "25 characters, the hero and 10 passers need more than 35 actors";
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = c.bundle.Build();
    EXPECT_NE(FatalMessage([&] { Read(bytes); }).find(c.message), std::string::npos) << c.message;
  }
  std::vector<uint8_t> bytes = BundleBytes().Build();
  // Five bytes end the bundle in the middle of its sections, so a read runs off the end.
  bytes.resize(5);
  EXPECT_NE(FatalMessage([&] { Read(bytes); }).find("truncated"), std::string::npos);
  // The literal spells .\ALL\\BN009009.All, with two backslashes after ALL; the message is matched
  // with that doubling.
  EXPECT_NE(FatalMessage([] { LoadBundle(9, 9); }).find("File Open Error '.\\ALL\\\\BN009009.All'"), std::string::npos);
}

TEST(CharacterActions, EntriesSpecialsAndDamagedFiles) {
  ThrowOnFatal(true);
  // Character 2's record at offset 12: actions k = (k, k % 3, k % 2), n = 2, two specials.
  Le f;
  // The file opens with a table of 32-bit offsets indexed by character number. Slot 2, in bytes 8
  // to 11, points at offset 12, right behind this three-slot table.
  f.u32(0).u32(0).u32(12);
  for (int k = 0; k < 45; ++k) f.u16(k).u8(k % 3).u8(k % 2);
  // The count byte is followed by four bytes per special: a 16-bit animation, the move kind and
  // the airborne flag.
  f.u8(2).u16(70).u8(1).u8(0).u16(71).u8(2).u8(1);
  const size_t noSpecials = f.b.size();
  for (int k = 0; k < 45; ++k) f.u16(-1 & 0xFFFF).u8(0).u8(0);
  f.u8(0xFF);  // n = -1
  // Fills in slot 1 of the table. Character 2's record takes 45 * 4 + 1 + 2 * 4 = 189 bytes, so
  // this one starts at 12 + 189 = 201. That fits the slot's low byte; a start above 255 would need
  // the second byte as well.
  f.b[4] = static_cast<uint8_t>(noSpecials);

  ByteReader in(f.b, "all.tx_");
  CharacterActions c = ReadCharacterActions(in, 2);
  EXPECT_EQ(c.actions[44].anim, 44);
  EXPECT_EQ(c.actions[44].moveKind, 2);
  EXPECT_EQ(c.actions[43].airborne, 1);
  EXPECT_EQ(c.specialCount, 2);
  EXPECT_EQ(c.specials[1].anim, 71);
  EXPECT_EQ(c.specials[1].moveKind, 2);
  EXPECT_EQ(c.specials[2].anim, -1) << "specials past n keep no animation";
  // Its record lies behind character 2's, and the same reader is used again: the table decides
  // where a record is read, not the order of the calls. The count byte 0xFF comes back as -1, with
  // no special filled in.
  CharacterActions none = ReadCharacterActions(in, 1);
  EXPECT_EQ(none.specialCount, -1);
  EXPECT_EQ(none.specials[0].anim, -1);

  // Slot 200 would lie at byte 800, while the whole buffer has 382.
  EXPECT_NE(FatalMessage([&] { ReadCharacterActions(in, 200); }).find("all.tx_: character 200 has no entry"),
            std::string::npos);
  // Byte 9 is the second byte of slot 2, so the offset grows from 12 to 12 + 0xF0 * 256 = 61452.
  f.b[9] = 0xF0;  // character 2's record now starts past the end
  ByteReader moved(f.b, "all.tx_");
  EXPECT_NE(FatalMessage([&] { ReadCharacterActions(moved, 2); }).find("lies past the end"),
            std::string::npos);
  // The good offset has to be back first, or the next read would stop at the offset before
  // reaching the count.
  f.b[9] = 0;
  // The count byte sits behind the 45 four-byte actions, 180 bytes into the record that starts at
  // 12.
  f.b[12 + 180] = 11;
  ByteReader eleven(f.b, "all.tx_");
  EXPECT_NE(FatalMessage([&] { ReadCharacterActions(eleven, 2); }).find("11 special moves (at most 10)"),
            std::string::npos);

  // The writer: unlisted characters have no animations.
  CharacterActions hero;
  hero.actions[2] = {17, 1, 0};
  hero.specialCount = 1;
  hero.specials[0] = {40, 0, 1};
  std::vector<uint8_t> bytes = EncodeCharacterActions({{101, hero}});
  ByteReader written(bytes, "all.tx_");
  CharacterActions back = ReadCharacterActions(written, 101);
  EXPECT_EQ(back.actions[2].anim, 17);
  EXPECT_EQ(back.specials[0].airborne, 1);
  EXPECT_EQ(ReadCharacterActions(written, 50).actions[0].anim, -1);
}

// The sample shared by the Pot tests. Character 129 is the second placement on purpose: the passer
// template derived from it is the one-based number 2, which cannot be mistaken for a plain flag of
// 1. It sets no flags section and no objects.
PotData SamplePot() {
  PotData pot;
  pot.mapFileName = "m003.map";
  pot.colourCycling = 1;
  pot.placements = {{2, 0, 401, 3, 1, 120, -40}, {0, 0, 129, 7, 0, 5, 6}};
  EventBox box;
  box.type = 4;
  for (int c = 0; c < 4; ++c) {
    // Gives the corners (0, 0), (10, -1), (20, -2) and (30, -3), so that swapped axes, swapped
    // corners or a lost sign would show.
    box.cornerX[c] = static_cast<int16_t>(10 * c);
    box.cornerY[c] = static_cast<int16_t>(-c);
  }
  box.enterX = 300;
  box.enterY = 1200;
  pot.events = {box};
  return pot;
}

TEST(Pot, TheBinaryFormDerivesThePassersFromCharacter129) {
  ThrowOnFatal(true);
  std::vector<uint8_t> bytes = EncodeBinaryPot(SamplePot());
  Le expected;
  // Colour cycling, passers, the passer template as 32 bits, then the placement count. The map
  // file name has no place in this form.
  expected.u8(1).u8(1).u32(2).u32(2);
  expected.bytes({2, 0}).u16(401).bytes({3, 1}).u16(120).u16(-40 & 0xFFFF);
  expected.bytes({0, 0}).u16(129).bytes({7, 0}).u16(5).u16(6);
  expected.u32(1).u16(4).u16(0).u16(0).u16(10).u16(0xFFFF).u16(20).u16(0xFFFE).u16(30).u16(0xFFFD).u16(300).u16(1200);
  EXPECT_EQ(bytes, expected.b);

  ByteReader in(bytes, "BN003001.po_");
  PotData back = DecodeBinaryPot(in);
  EXPECT_EQ(back.passerTemplate, 2u);
  ASSERT_EQ(back.placements.size(), 2u);
  EXPECT_EQ(back.placements[0].charId, 401);
  EXPECT_EQ(back.events[0].enterY, 1200);

  PotData none = SamplePot();
  // Removes character 129, the last placement; the passer flag in byte 1 and the low byte of the
  // template in byte 2 must then be zero.
  none.placements.pop_back();
  std::vector<uint8_t> without = EncodeBinaryPot(none);
  EXPECT_EQ(without[1], 0);
  EXPECT_EQ(without[2], 0);
  // The buffer ends right after the count of 35, so the count has to be refused before any record
  // is read.
  std::vector<uint8_t> tooMany = Le().u8(0).u8(0).u32(0).u32(35).b;
  ByteReader bad(tooMany, "BN003001.po_");
  EXPECT_NE(FatalMessage([&] { DecodeBinaryPot(bad); }).find("35 character placements (at most 34)"), std::string::npos);
}

TEST(Pot, TheTextFormLineForLine) {
  // Fixes the layout to the last space. The sample's colour cycling of 1 appears nowhere, since
  // that needs the flags section, and the unused d columns are written as zeros.
  const std::string expected = std::string(
      ";----------------------------------------------\n;\n") + K(";      달무리  Script 파일 \n") +
      ";\n;      Ver. 1998. 7. 3. \n;\n;----------------------------------------------\n\nm003.map\n"
      "\n#[CHAR]\n  2\n"
      "   type     charno  directno     anino      x1      y1      d1      d2      d3      d4      d5\n"
      "      2        401         3         1     120     -40       0       0       0       0       0\n"
      "      0        129         7         0       5       6       0       0       0       0       0\n"
      "\n\n#[EVENT]\n  1\n"
      "   type     x1      y1      x2      y2      x3      y3      x4      y4   EnterX  EnterY     d3      d4      d5\n"
      "      4      0       0      10      -1      20      -2      30      -3     300    1200       0       0       0\n";
  EXPECT_EQ(EncodeTextPot(SamplePot()), expected);

  PotData empty;
  empty.mapFileName = "m009.map";
  const std::string text = EncodeTextPot(empty);
  EXPECT_NE(text.find("#[CHAR]\n  0\n   type"), std::string::npos) << "no placements: a count of '  0'";
  EXPECT_EQ(text.find("#[OBJECT]"), std::string::npos);
  EXPECT_EQ(text.find("#[FLAGS]"), std::string::npos);
}

TEST(Pot, TheTextFormReadsBackWithItsAdditions) {
  PotData pot = SamplePot();
  pot.objects = {{99, 0, 100, 0, 0, 640, 480}};
  pot.hasFlags = true;
  // Contradicts the sample on purpose: character 129 is placed, so deriving the value would give
  // 1.
  pot.passers = 0;
  PotData back;
  std::string error;
  ASSERT_TRUE(DecodeTextPot(EncodeTextPot(pot), "Bn003001.pot", back, error)) << error;
  EXPECT_EQ(back.mapFileName, "m003.map");
  EXPECT_EQ(EncodeTextPot(back), EncodeTextPot(pot));
  EXPECT_EQ(back.passers, 0) << "the flags section is kept as written";

  // Markers in any case; d columns may be left out; comments and blank lines anywhere.
  const std::string loose =
      "; a hand-written placement file\nm005.map\n#[char]\n1\n type charno ...\n\n  0 129 2 0 10 20\n"
      "#[Event]\n 0\n; no boxes\n";
  // back still holds two placements, an event box and the flags of the first decode; none of them
  // may survive this one.
  ASSERT_TRUE(DecodeTextPot(loose, "Bn005000.pot", back, error)) << error;
  ASSERT_EQ(back.placements.size(), 1u);
  EXPECT_EQ(back.placements[0].y, 20);
  EXPECT_EQ(back.passers, 1) << "without a flags section the passers follow character 129";
  EXPECT_EQ(back.passerTemplate, 1u);
  EXPECT_TRUE(back.events.empty());
}

TEST(Pot, MalformedTextNamesTheFileAndLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::string head = "m001.map\n#[CHAR]\n  1\n   type ...\n";
  const Case cases[] = {
      {head + "  0 401 3 0 10\n", "p.pot:5: #[CHAR] record: 5 numbers, expected 6 to 11"},
      {head + "  0 401 9 0 10 10\n", "p.pot:5: #[CHAR] record: directno 9 lies outside 0..7"},
      {head + "  0 401 x 0 10 10\n", "p.pot:5: #[CHAR] record: only whole numbers are allowed"},
      {head + "#[EVENT]\n0\n", "p.pot:5: #[CHAR] announces 1 records, 0 found"},
      {"m001.map\n#[EVENT]\nmany\n", "p.pot:3: #[EVENT] must be followed by its record count"},
      {"m001.map\n#[EVENT]\n36\n", "p.pot:3: #[EVENT] count 36 lies outside 0..35"},
      {"m001.map\n#[OBJECT]\n1\nhdr\n 0 99 0 1 1\n", "p.pot:5: #[OBJECT] record: kind 99 lies outside 100..799"},
      {"m001.map\n#[EVENT]\n0\n#[event]\n0\n", "p.pot:4: a second #[EVENT] section"},
      {"m001.map\nm002.map\n", "p.pot:2: unexpected line 'm002.map'"},
  };
  for (const Case& c : cases) {
    PotData pot;
    std::string error;
    EXPECT_FALSE(DecodeTextPot(c.text, "p.pot", pot, error)) << c.text;
    // Compares just the beginning, as a message may go on after the expected part.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text;
  }
}

}  // namespace
