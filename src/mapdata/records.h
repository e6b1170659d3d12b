#pragma once
// The records a map bundle and a POT file share: object and character
// placements and event boxes, read and written field by field.
#include <cstddef>
#include <cstdint>

#include "common/bytes.h"

constexpr int kMapObjects = 52;
constexpr int kFirstObjectKind = 100;  // the sprite sets of "ALL.OS_"
constexpr int kLastObjectKind = 799;
constexpr int kMapCharacters = 34;  // placements; actor 0 is the hero
constexpr int kEventBoxes = 35;
constexpr int kPasserCharacter = 129;
// Stored sizes of the records.
constexpr size_t kCharacterPlacementSize = 10;
constexpr size_t kEventBoxSize = 22;

// How an object's base line blocks: 0 flat and open, 1 rising to the right,
// 2 rising to the left.
constexpr uint8_t kShapeFlat = 0;
constexpr uint8_t kShapeRisingRight = 1;
constexpr uint8_t kShapeRisingLeft = 2;

struct MapObjectPlacement {
  uint8_t state = 0;  // initial state of the run-time object
  uint8_t spare1 = 0;
  int16_t kind = 0;   // sprite set in "ALL.OS_"
  uint8_t shape = 0;
  uint8_t spare5 = 0;
  int16_t x = 0;
  int16_t y = 0;
};

struct CharacterPlacement {
  uint8_t invisible = 0;  // the "type" column of the POT text
  uint8_t spare1 = 0;
  int16_t charId = 0;
  uint8_t dir = 0;
  uint8_t anim = 0;       // shown by the editor only
  int16_t x = 0;
  int16_t y = 0;
};

// A convex quadrilateral in corner order, and where the hero enters the map
// when it is the map's entry.
struct EventBox {
  int16_t type = 0;
  int16_t cornerX[4] = {};
  int16_t cornerY[4] = {};
  int16_t enterX = 0;
  int16_t enterY = 0;
};

MapObjectPlacement ReadObjectPlacement(ByteReader& in);
CharacterPlacement ReadCharacterPlacement(ByteReader& in);
EventBox ReadEventBox(ByteReader& in);
void WriteObjectPlacement(ByteWriter& out, const MapObjectPlacement& p);
void WriteCharacterPlacement(ByteWriter& out, const CharacterPlacement& p);
void WriteEventBox(ByteWriter& out, const EventBox& e);

// The character data file "all.tx_": per character number, its 45 action
// entries and up to 10 special moves.
constexpr const char* kCharacterDataFile = "all.tx_";
constexpr int kActionSlots = 45;
constexpr int kSpecialSlots = 10;

// An action entry as the file stores it (4 bytes).
struct StoredAction {
  int16_t anim = -1;  // -1: no animation
  int8_t moveKind = 0;
  int8_t airborne = 0;
};

struct CharacterActions {
  StoredAction actions[kActionSlots];
  int8_t specialCount = 0;  // 0 or less: no special moves
  StoredAction specials[kSpecialSlots];
};

// The entry of character `charId`: at 4 x charId the offset of 180 bytes of
// actions, the special count n and n special entries. Entries not read keep
// no animation. A character outside the file or more than 10 specials is fatal.
CharacterActions ReadCharacterActions(ByteReader& file, int charId);
