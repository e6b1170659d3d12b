#pragma once
// The colours lines and boxes are drawn in over a map, from the system palette.
#include <cstdint>

constexpr uint8_t kBlockingColour = 239;  // group 0 and blocking object base lines
constexpr uint8_t kOpenColour = 183;      // object base lines that do not block
constexpr uint8_t kNetworkColour = 199;   // way-finding lines
constexpr uint8_t kEventColour = 143;     // event boxes and their enter points
