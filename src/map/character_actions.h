#pragma once
// The character data file "all.tx_": per character number, its 45 action
// entries and up to 10 special moves.
#include <cstdint>

#include "common/bytes.h"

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
