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
}  // namespace vk
