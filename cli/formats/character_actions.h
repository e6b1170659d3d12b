#pragma once
// Writer of the character data file "all.tx_": an offset per character
// number, then each character's 45 actions, special count and specials.
// Characters not listed point at a shared entry with no animations.
#include <cstdint>
#include <utility>
#include <vector>

#include "mapdata/records.h"

std::vector<uint8_t> EncodeCharacterActions(const std::vector<std::pair<int, CharacterActions>>& characters);
