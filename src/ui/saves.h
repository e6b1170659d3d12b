#pragma once
// Save games: five slots, each the file "save%03d.dat" in the user's
// folder. The load and save screens read the slot directory, write the
// running game into a slot and restore it from one.
#include <cstdint>
#include <string>

#include "ui/save_file.h"

constexpr int kSaveSlots = 5;

enum class SlotState : uint8_t { kEmpty, kFilled, kDamaged };
struct SlotDirectory {
  SlotHeader headers[kSaveSlots];
  SlotState states[kSaveSlots] = {};
};
extern SlotDirectory g_slotDirectory;

// What the running game carries only for its saves; loaded with a game.
extern SaveKept g_saveKept;

// An empty directory and the kept values of program start.
void ResetSaves();

// The host path of the slot's file.
std::string SlotFilePath(int slot);

// Whether the data tree holds what a load of the save starts from: the map
// file of the header's map and the bundle of its phase.
bool CheckSaveMap(const SlotHeader& header, std::string& problem);

// Reads the five slots afresh (a missing file is an empty slot; a file that
// is not a whole save is a damaged one). True when the wanted slot's file exists.
bool ReadSlotDirectory(int wantedSlot);
// Writes the running game into the slot. False when it could not be written:
// a message box has said why, the previous save of the slot is untouched and the game goes on.
bool SaveGame(int slot);
// Restores the game from the slot and returns what the post-load redraw returns (kStatePlay normally).
// A missing or damaged file changes nothing (a damaged one shows a message box naming the file and the problem) and returns -1.
int32_t LoadGame(int slot);

// The play time shown for a slot: hours, minutes, seconds (integer arithmetic as the game shows it).
struct PlayTimeShown {
  int hours, minutes, seconds;
};
PlayTimeShown ShowPlayTime(uint32_t ms);
