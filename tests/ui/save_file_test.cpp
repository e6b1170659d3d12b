// The save file's bytes, checked against the layout's own offsets (counted
// here, not taken from the reader), and the files the check refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "ui/save_file.h"

namespace {

// Where fields lie in a save of n actors and m objects.
struct Offsets {
  size_t afterDrops, actors, afterObjects;
  // The initialisers depend on the declaration order, since actors is computed from afterDrops.
  // Each actor adds 8 bytes of drop and 424 of its own, together 432. With 4 actors and 1 object,
  // afterDrops is 165, actors 239 and afterObjects 239 + 4 * 424 + 16 = 1951.
  explicit Offsets(int n, int m) : afterDrops(133 + 8 * n), actors(afterDrops + 74), afterObjects(207 + 432 * n + 16 * m) {}
  size_t DropCount() const { return afterDrops; }
  size_t CameraX() const { return afterDrops + 1; }
  size_t HeroForm() const { return afterDrops + 10; }
  size_t Followed() const { return afterDrops + 62; }
  size_t MapNumber() const { return afterDrops + 63; }
  size_t Ambient() const { return afterDrops + 72; }
  size_t Table360() const { return afterObjects; }
  size_t WeaponKind() const { return afterObjects + 369; }
  size_t Variables() const { return afterObjects + 370; }
  // 900 variables of 4 bytes lie before this: 370 + 3600 = 3970.
  size_t FirstRows() const { return afterObjects + 3970; }
  size_t SecondRows() const { return afterObjects + 4138; }
  size_t SlotRows() const { return afterObjects + 4281; }
  size_t MusicVolume() const { return afterObjects + 4326; }
};

// A save on map 3 in phase 2 with values that differ from field to field.
std::unique_ptr<SaveImage> SampleImage(int n, int m) {
  auto s = std::make_unique<SaveImage>();
  s->header = {3723000, 1, 3, 2};
  s->heroForms[0] = {101, 0};
  s->gameState = 20;
  s->actorCount = n;
  s->objectCount = m;
  s->mapNumber = 3;
  s->heroForm = 2;
  s->dropCount = 1;
  s->drops[0] = {11, 12, 13, 1, 4};
  // Four different bytes show a wrong byte order or a shifted field, which a small number could
  // hide.
  s->cameraX = 0x01020304;
  s->followedActor = 0;
  for (int i = 0; i < n; ++i) {
    s->actors[i].x = static_cast<int16_t>(100 + i);
    // Negative values check that the sign survives the 16-bit field.
    s->actors[i].hp = static_cast<int16_t>(-7 - i);
    // The frame is set to a non-zero value so that the zero found in the file shows it was left
    // out.
    s->actors[i].spriteFrame = 0xDEADBEEF;
  }
  for (int i = 0; i < m; ++i) s->objects[i] = {1, static_cast<uint8_t>(i), 0, 3, 2, 1, {0, 0}, 500 + i, -600 - i};
  s->weaponKind = 3;
  s->variables[0] = 3000;
  // The last variable is set as well as the first, so a table cut short or moved is noticed.
  s->variables[899] = -5;
  s->inventory.rows[0] = {1, 9, 12};
  s->inventory.slotRow[0] = 1;
  s->ambientLoop = 17;
  s->kept.table360[359] = 0xAB;
  s->musicVolume = 9;
  return s;
}

TEST(SaveFile, LengthIsTheFormulaAndEveryFieldLiesInItsPlace) {
  // The smallest save, a middle one and full tables: a wrong size per actor or object may pass
  // with one count but not with all three.
  for (const auto& [n, m] : std::vector<std::pair<int, int>>{{1, 0}, {4, 1}, {kActorSlots, kMapObjects}}) {
    SCOPED_TRACE(testing::Message() << n << " actors, " << m << " objects");
    const std::vector<uint8_t> f = EncodeSaveFile(*SampleImage(n, m));
    ASSERT_EQ(f.size(), 4537u + 432u * n + 16u * m);
    const Offsets at(n, m);
    EXPECT_EQ(LoadU32(&f[0]), 3723000u);
    EXPECT_EQ(f[4], 1);
    EXPECT_EQ(LoadI32(&f[8]), 3);
    EXPECT_EQ(LoadI32(&f[12]), 2);
    EXPECT_EQ(LoadI32(&f[125]), n);
    EXPECT_EQ(LoadI32(&f[129]), m);
    EXPECT_EQ(LoadI16(&f[133]), 11) << "the first drop";
    EXPECT_EQ(f[133 + 6], 1) << "its kind";
    EXPECT_EQ(f[at.DropCount()], 1);
    EXPECT_EQ(LoadU32(&f[at.CameraX()]), 0x01020304u);
    EXPECT_EQ(f[at.HeroForm()], 2);
    EXPECT_EQ(LoadI32(&f[at.MapNumber()]), 3);
    EXPECT_EQ(f[at.Ambient()], 17);
    // Checking the last actor tests the 424-byte stride too: with 4 actors it starts at 239 + 3 *
    // 424 = 1511.
    const size_t lastActor = at.actors + 424 * (n - 1);
    EXPECT_EQ(LoadI16(&f[lastActor + 8]), 100 + n - 1) << "the last actor's x";
    EXPECT_EQ(LoadI16(&f[lastActor + 98]), -7 - (n - 1)) << "its hp";
    EXPECT_EQ(LoadU32(&f[lastActor + 420]), 0u) << "its sprite frame is not kept";
    // Without objects there is no last one, and m - 1 would point before the object table.
    if (m > 0) {
      EXPECT_EQ(LoadI32(&f[at.actors + 424 * n + 16 * (m - 1) + 12]), -600 - (m - 1)) << "the last object's y";
    }
    EXPECT_EQ(f[at.Table360() + 359], 0xAB);
    EXPECT_EQ(static_cast<int8_t>(f[at.WeaponKind()]), 3);
    EXPECT_EQ(LoadI32(&f[at.Variables()]), 3000);
    EXPECT_EQ(LoadI32(&f[at.Variables() + 4 * 899]), -5);
    // The inventory is written twice, and both copies must hold the same row: category at 0, index
    // at 4, uses at 8.
    for (size_t rows : {at.FirstRows(), at.SecondRows()}) {
      EXPECT_EQ(f[rows], 1) << "the first row's category";
      EXPECT_EQ(LoadI32(&f[rows + 4]), 9);
      EXPECT_EQ(LoadI32(&f[rows + 8]), 12);
    }
    EXPECT_EQ(f[at.SlotRows()], 1);
    EXPECT_EQ(LoadI32(&f[at.MusicVolume()]), 9);
    // The music volume is the last field, so its end must be the end of the file, with no bytes
    // left over.
    EXPECT_EQ(at.MusicVolume() + 4, f.size());
  }
}

TEST(SaveFile, ReadsBackWhatWasWrittenTakingTheSecondCopyOfTheInventory) {
  const int n = 3, m = 2;
  std::vector<uint8_t> f = EncodeSaveFile(*SampleImage(n, m));
  const Offsets at(n, m);
  // The two copies are made to disagree, since with equal ones the test could not tell which was
  // read.
  StoreU32(&f[at.FirstRows() + 4], 15);  // only the first copy says another row
  auto read = std::make_unique<SaveImage>();
  std::string problem;
  ASSERT_TRUE(DecodeSaveFile(f, *read, problem)) << problem;
  EXPECT_EQ(read->inventory.rows[0].index, 9) << "the second copy is the one kept";
  EXPECT_EQ(read->actors[2].x, 102);
  EXPECT_EQ(read->actors[2].spriteFrame, 0u);
  EXPECT_EQ(read->objects[1].y, -601);
  EXPECT_EQ(read->musicVolume, 9);
  EXPECT_EQ(read->header.playTime, 3723000u);
  // The encoder writes both copies from one inventory, so the altered first copy is put back
  // before the bytes are compared.
  StoreU32(&f[at.FirstRows() + 4], 9);
  EXPECT_EQ(EncodeSaveFile(*read), f) << "a save read and written again is the same file";

  SaveFileCheck check;
  // The check works on the raw bytes and reports the counts and the header without filling a whole
  // save image.
  ASSERT_TRUE(CheckSaveFile(f, check, problem)) << problem;
  EXPECT_EQ(check.actorCount, n);
  EXPECT_EQ(check.objectCount, m);
  EXPECT_EQ(check.header.mapNumber, 3);
}

TEST(SaveFile, FilesThatAreNoWholeSaveAreRefusedWithTheirProblem) {
  const int n = 2, m = 1;
  const Offsets at(n, m);
  // This save has 4537 + 2 * 432 + 16 = 5417 bytes; a third actor would make it 5849. The smallest
  // length is 4537, so 4536 is too short whatever the counts say.
  const std::vector<uint8_t> good = EncodeSaveFile(*SampleImage(n, m));
  using Bytes = std::vector<uint8_t>;
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* problem;
  };
  // Most limits are tried with a value just past the range. Slot rows are stored plus one, 0 being
  // an empty slot, so byte 12 stands for row 11. The counts are judged before the length: 36
  // actors would not fit 5417 bytes either, yet the count is what must be reported.
  const Case cases[] = {
      {"truncated", [](Bytes& f) { f.pop_back(); }, "but a save of 2 actors and 1 map objects is 5417 bytes"},
      {"lengthened", [](Bytes& f) { f.push_back(0); }, "5418 bytes, but"},
      {"too short for any", [](Bytes& f) { f.resize(4536); }, "too short"},
      {"wrong actor count", [](Bytes& f) { StoreU32(&f[125], 3); }, "3 actors and 1 map objects is 5849"},
      {"no hero", [](Bytes& f) { StoreU32(&f[125], 0); }, "actor count 0"},
      {"too many actors", [](Bytes& f) { StoreU32(&f[125], 36); }, "actor count 36"},
      {"too many objects", [](Bytes& f) { StoreU32(&f[129], 53); }, "map-object count 53"},
      {"map out of range", [](Bytes& f) { StoreU32(&f[8], 800); }, "map number 800"},
      {"negative phase", [](Bytes& f) { StoreU32(&f[12], 0xFFFFFFFF); }, "phase -1"},
      {"phase out of range", [](Bytes& f) { StoreU32(&f[12], 1000); }, "phase 1000"},
      {"maps that differ", [&](Bytes& f) { StoreU32(&f[at.MapNumber()], 4); }, "map number 4 differs"},
      {"header form", [](Bytes& f) { f[4] = 3; }, "header's hero form 3"},
      {"hero form", [&](Bytes& f) { f[at.HeroForm()] = 7; }, "hero form 7"},
      {"not in play", [](Bytes& f) { StoreU32(&f[117], 10); }, "game state 10"},
      {"followed actor", [&](Bytes& f) { f[at.Followed()] = 35; }, "follows actor 35"},
      {"weapon kind", [&](Bytes& f) { f[at.WeaponKind()] = 5; }, "weapon kind 5"},
      {"drop count", [&](Bytes& f) { f[at.DropCount()] = 36; }, "drop count 36"},
      {"slot row", [&](Bytes& f) { f[at.SlotRows() + 2] = 12; }, "equipment slot 2 names inventory row 11"},
      {"object set", [&](Bytes& f) { f[at.actors + 424 * n + 2] = 52; }, "draws with object 52"},
  };
  for (const Case& c : cases) {
    // Each case damages its own copy, so one fault cannot hide behind another.
    Bytes f = good;
    c.damage(f);
    SaveFileCheck check;
    std::string problem;
    EXPECT_FALSE(CheckSaveFile(f, check, problem)) << c.name;
    // A refusal alone is not enough, as a different check might have caused it; the text shows
    // that the intended one did.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
  }
}

}  // namespace
