/*
 * Turns readable UTF-8 source rows into the fixed-width CP949 tables the game reads, and answers
 * lookups in them. The first call to Items builds all four tables, and later calls share them
 * unchanged. The row functions check the range, FieldsOf reduces a row of any category to the same
 * few fields, and the item functions each pick one of these. A missing row thus comes out as null
 * or -1 instead of reading outside a table.
 */
#include "actors/items.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/korean.h"

namespace {

struct ConsumableSource {
  const char* name;
  int16_t itemNumber, price;
  uint8_t amount;
  const char* description;
};

// The position in the list is the row number used elsewhere: rows 11 to 14 must stay the energy
// items and row 20 the money bundle. Inserting a row in the middle would shift them, and the rows
// held in saved inventories too.
constexpr ConsumableSource kConsumables[kConsumableRows] = {
    {"회중시계", 52, 400, 0, "시간멈춤"},
    {"망원경", 53, 150, 0, "서브창넓게보임"},
    {"투명인간약", 54, 200, 0, "투명인간"},
    {"기폭주", 55, 350, 0, "일정시간동안 기 폭파상태"},
    {"고구마", 60, 200, 20, "체력회복 20!"},
    {"고약", 56, 300, 30, "체력회복 30!"},
    {"배추", 61, 500, 50, "체력회복 50!"},
    {"오이", 62, 500, 50, "체력회복 50!"},
    {"빈대떡", 63, 600, 60, "체력회복 60!"},
    {"굴비", 64, 800, 80, "체력회복 80!"},
    {"갈비", 59, 1000, 125, "체력회복 130!"},
    {"약병", 57, 300, 20, "기상승 20!"},
    {"한약첩", 58, 500, 50, "기상승 50!"},
    {"녹용", 65, 800, 90, "기상승 80!"},
    {"인삼", 66, 1000, 100, "기상승 100!"},
    {"금돼지", 67, 3500, 0, "돈교환,이벤트수행"},
    {"옥비녀", 68, 0, 0, "돈교환,이벤트수행"},
    {"금관", 69, 0, 0, "돈교환,이벤트수행"},
    {"고려청자", 70, 0, 0, "돈교환,이벤트수행"},
    {"보석목걸이", 71, 0, 0, "돈교환,이벤트수행"},
    {"옆전꾸러미", 72, 120, 0, "물건및 장비구입"},
};

struct WeaponSource {
  const char* name;
  int16_t itemNumber, price;
  uint8_t family, spare;
  int8_t modifiers[3];
  uint8_t uses;
  const char* description;
};

// Row and item number are different things: row 0 has number 9, while number 0 sits in row 4. The
// family decides whether the weapon is held in the hand, so it must agree with kLastHeldFamily.
constexpr WeaponSource kWeapons[kWeaponRows] = {
    {"권총", 9, 1000, 2, 10, {0, 5, 5}, 6, "공격무기! 6발 사격"},
    {"특제권총", 10, 1500, 2, 13, {0, 5, 5}, 12, "공격무기! 12발 사격"},
    {"장총", 11, 1200, 1, 15, {-5, 10, 7}, 6, "공격무기! 6발 사격"},
    {"산탄총", 12, 1700, 1, 17, {-5, 15, 7}, 12, "공격무기! 12발 사격"},
    {"각목", 0, 700, 3, 5, {-5, 5, 0}, 15, "공격무기! 15회 사용"},
    {"쇠파이프", 13, 900, 3, 18, {-5, 10, 8}, 20, "공격무기! 20회 사용"},
    {"간수곤봉", 14, 800, 3, 22, {-3, 5, 8}, 18, "공격무기! 18회 사용"},
    {"흑단목검", 4, 800, 0, 8, {-3, 7, 7}, 18, "공격무기! 18회 사용"},
    {"일본도", 5, 1300, 0, 10, {-5, 10, 9}, 25, "공격무기! 25회 사용"},
    {"타도", 6, 1300, 0, 8, {-5, 10, 10}, 25, "공격무기! 25회 사용"},
    {"단검", 1, 150, 4, 6, {0, 3, 5}, 8, "던지는 공격무기"},
    {"표창", 2, 180, 4, 7, {0, 3, 5}, 12, "던지는 공격무기"},
    {"수리검", 3, 200, 4, 7, {0, 5, 7}, 12, "던지는 공격무기"},
    {"수류탄", 8, 250, 5, 6, {-10, -5, 5}, 3, "던지는 공격무기"},
    {"다이너마이트", 7, 150, 5, 8, {-10, -5, 0}, 5, "던지는 공격무기"},
    {"시한폭탄", 15, 200, 5, 20, {-3, 0, 6}, 10, "설치무기아이템"},
    {"시한폭탄2", 35, 700, 5, 32, {-10, 0, 5}, 20, "설치무기아이템"},
};

struct GearSource {
  const char* name;
  int16_t itemNumber, price, flyingKick, risingDragon, oneShot;
  uint8_t uses;
  const char* description;
};

// Each row has a power for one move and zero for the other two. The uses are also written out in
// the description, which is plain text and does not follow the field, so both change together.
constexpr GearSource kGear[kGearRows] = {
    {"버선", 36, 1000, 5, 0, 0, 10, "날아차기 10회사용"},
    {"짚신", 37, 2000, 10, 0, 0, 15, "날아차기 15회사용"},
    {"고무신", 38, 3000, 15, 0, 0, 25, "날아차기 25회사용"},
    {"전투화", 39, 5000, 20, 0, 0, 35, "날아차기 35회사용"},
    {"목장갑", 45, 1000, 0, 10, 0, 10, "승룡권 10회사용"},
    {"가죽장갑", 46, 2000, 0, 15, 0, 15, "승룡권 15회사용"},
    {"권투글러브", 47, 3000, 0, 20, 0, 25, "승룡권 25회사용"},
    {"징박은장갑", 48, 5000, 0, 25, 0, 35, "승룡권 35회사용"},
    {"상투", 49, 2000, 0, 0, 5, 3, "한발필살! 3회사용"},
    {"삿갓", 50, 4000, 0, 0, 10, 7, "한발필살! 7회사용"},
    {"양반갓", 51, 8000, 0, 0, 15, 15, "한발필살! 15회사용"},
};

struct WearSource {
  const char* name;
  int16_t itemNumber, price;
  int16_t modifiers[2];
  uint8_t uses;
  const char* description;
};

// As with the gear, the count in each description repeats the uses field by hand.
constexpr WearSource kWear[kWearRows] = {
    {"흰한복", 40, 2000, {10, 0}, 20, "방탄기능! 20회사용"},
    {"비단한복", 41, 2500, {10, -5}, 25, "방탄기능! 25회사용"},
    {"두루마기", 42, 3000, {10, -5}, 30, "방탄기능! 30회사용"},
    {"갑옷", 43, 4500, {10, 0}, 45, "방탄기능! 45회사용"},
    {"용포", 44, 6500, {10, 5}, 65, "방탄기능! 65회사용"},
};

// Every text of the tables fits its field with room for the zero.
template <size_t N>
void CopyText(char (&field)[N], const char* utf8) {
  // At most N - 1 bytes are copied and no zero is written, so the field must already be zeroed, as
  // BuildTables does. A Hangul syllable takes two bytes in CP949, so a 20-byte name holds nine of
  // them; a longer text would be cut, perhaps in the middle of a syllable.
  const std::string cp949 = Utf8ToCp949(utf8);
  std::memcpy(field, cp949.data(), std::min(cp949.size(), N - 1));
}

// The fields every table shares.
template <class Row, class Source>
void CopyCommon(Row& r, const Source& s) {
  // Works by field name, so every source and row type must keep these four names.
  CopyText(r.name, s.name);
  CopyText(r.description, s.description);
  r.itemNumber = s.itemNumber;
  r.price = s.price;
}

ItemTables BuildTables() {
  // The empty braces zero every byte, which gives the texts their terminating zeros and padding.
  ItemTables t{};
  for (int i = 0; i < kConsumableRows; ++i) {
    const ConsumableSource& s = kConsumables[i];
    ConsumableItem& r = t.consumables[i];
    CopyCommon(r, s);
    r.amount = s.amount;
  }
  for (int i = 0; i < kWeaponRows; ++i) {
    const WeaponSource& s = kWeapons[i];
    WeaponItem& r = t.weapons[i];
    CopyCommon(r, s);
    r.family = s.family;
    r.spare = s.spare;
    // The length is written out here and must follow the array if modifiers are added.
    std::copy(s.modifiers, s.modifiers + 3, r.modifiers);
    r.uses = s.uses;
  }
  for (int i = 0; i < kGearRows; ++i) {
    const GearSource& s = kGear[i];
    GearItem& r = t.gear[i];
    CopyCommon(r, s);
    r.flyingKick = s.flyingKick;
    r.risingDragon = s.risingDragon;
    r.oneShot = s.oneShot;
    r.uses = s.uses;
  }
  for (int i = 0; i < kWearRows; ++i) {
    const WearSource& s = kWear[i];
    WearItem& r = t.wear[i];
    CopyCommon(r, s);
    std::copy(s.modifiers, s.modifiers + 2, r.modifiers);
    r.uses = s.uses;
  }
  return t;
}

// N comes from the array itself, so the limit follows the table's size. Of the 17 weapons, rows 0
// to 16 give a pointer; -1 and 17 give null.
template <class Row, size_t N>
const Row* RowOf(const Row (&table)[N], int row) {
  return row >= 0 && row < static_cast<int>(N) ? &table[row] : nullptr;
}

// The fields every category shares, of one row.
struct CommonFields {
  // These defaults are the answer for a row that does not exist.
  const char* name = nullptr;
  int itemNumber = -1;
  int uses = -1;
  int price = -1;
  const char* description = nullptr;
};

// The uses are passed in because consumables have no such field.
template <class Row>
CommonFields Common(const Row& r, int uses) {
  return {r.name, r.itemNumber, uses, r.price, r.description};
}

// The texts point into the tables kept by Items, so they stay valid after this returns. An unknown
// category falls through to the defaults.
CommonFields FieldsOf(int category, int row) {
  switch (category) {
    case kCategoryConsumable:
      // Zero uses marks a consumable that exists, as distinct from -1 for a missing row.
      if (const ConsumableItem* r = ConsumableRow(row)) return Common(*r, 0);
      break;
    case kCategoryWeapon:
      if (const WeaponItem* r = WeaponRow(row)) return Common(*r, r->uses);
      break;
    case kCategoryGear:
      if (const GearItem* r = GearRow(row)) return Common(*r, r->uses);
      break;
    case kCategoryWear:
      if (const WearItem* r = WearRow(row)) return Common(*r, r->uses);
      break;
    default: break;
  }
  return {};
}

// Indexed by category, so the order must match ItemCategory.
constexpr int kRowsOf[kItemCategories] = {kConsumableRows, kWeaponRows, kGearRows, kWearRows};

}  // namespace

const ItemTables& Items() {
  // A local static is built once, even if several threads ask first, and the reference stays good
  // until the program ends.
  static const ItemTables tables = BuildTables();
  return tables;
}

const ConsumableItem* ConsumableRow(int row) { return RowOf(Items().consumables, row); }
const WeaponItem* WeaponRow(int row) { return RowOf(Items().weapons, row); }
const GearItem* GearRow(int row) { return RowOf(Items().gear, row); }
const WearItem* WearRow(int row) { return RowOf(Items().wear, row); }

// Also serves as the test of whether a row exists, as EquipRow uses it.
const char* ItemName(int category, int row) { return FieldsOf(category, row).name; }
int ItemNumber(int category, int row) { return FieldsOf(category, row).itemNumber; }
int ItemUses(int category, int row) { return FieldsOf(category, row).uses; }
int ItemPrice(int category, int row) { return FieldsOf(category, row).price; }
const char* ItemDescription(int category, int row) { return FieldsOf(category, row).description; }

bool FindItemNumber(int itemNumber, int& category, int& row) {
  // Tries up to 54 rows, since the tables are not sorted by number. Number 46 gives category 2,
  // row 5. When nothing matches, category and row are left unwritten, so the caller must check the
  // result before reading them, as GiveItem does.
  for (int c = 0; c < kItemCategories; ++c)
    for (int r = 0; r < kRowsOf[c]; ++r)
      if (ItemNumber(c, r) == itemNumber) {
        category = c;
        row = r;
        return true;
      }
  return false;
}
