#pragma once
// Writer of map bundles ".All": the objects, the flags, the character
// placements and event boxes of a POT, then a compiled script section.
#include <cstdint>
#include <vector>

#include "map/pot.h"

// The POT's flags are written as they stand (derive them first if needed).
std::vector<uint8_t> EncodeBundle(const PotData& pot, const std::vector<uint8_t>& scriptSection);
