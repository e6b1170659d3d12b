#pragma once
// Windows virtual-key codes, the numbering of the key tables.
namespace vk {
constexpr int kBack = 8;
constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kMenu = 18;  // Alt
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int kNumpad0 = 96;  // keypad n is kNumpad0 + n
constexpr int kF1 = 112;
constexpr int kF2 = 113;
constexpr int kF5 = 116;
constexpr int kF12 = 123;
constexpr int kNumLock = 144;
// A game controller's buttons and stick directions (the codes Windows gives
// gamepads): keys of the player's own, routed by the key map like any key.
constexpr int kPadA = 195;
constexpr int kPadB = 196;
constexpr int kPadX = 197;
constexpr int kPadY = 198;
constexpr int kPadRightShoulder = 199;
constexpr int kPadLeftShoulder = 200;
constexpr int kPadLeftTrigger = 201;
constexpr int kPadRightTrigger = 202;
constexpr int kPadUp = 203;
constexpr int kPadDown = 204;
constexpr int kPadLeft = 205;
constexpr int kPadRight = 206;
constexpr int kPadStart = 207;
constexpr int kPadBack = 208;
constexpr int kStickUp = 211;
constexpr int kStickDown = 212;
constexpr int kStickRight = 213;
constexpr int kStickLeft = 214;
}  // namespace vk
