#pragma once
// The save file's byte layout: a 68-byte slot header, then the run's state
// field by field, 4,537 + 432 n + 16 m bytes for n map actors and m map
// objects. Reading checks a whole file in memory and touches no game state.
#include <cstdint>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/actors.h"
#include "actors/drops.h"
#include "actors/inventory.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/map.h"

constexpr int kSlotHeaderSize = 68;
constexpr size_t kSaveFixedSize = 4537;
constexpr size_t kSavedActorSize = 8 + 424;  // each actor counts a drop record and its own
constexpr size_t kSavedObjectSize = 16;
constexpr int kLastMapNumber = kVariableCount - kVarPhaseBase - 1;  // variable 100 + map holds its phase
constexpr int32_t kLastPhase = 999;

struct SlotHeader {            // the first 68 bytes of a save
  uint32_t playTime = 0;       // total play time in ms
  uint8_t heroForm = 0;
  int32_t mapNumber = 0;
  int32_t phase = 0;
};

// What a save carries that this game keeps nowhere else: written back as
// it was read, so a loaded game saves again unchanged.
struct SaveKept {
  // State bytes of player control, of the actor update and of the hero's
  // event rectangle that our actor code does without, and bytes nothing
  // in the game reads.
  uint8_t spare3 = 0;
  uint8_t controlBytes[2] = {};
  int32_t heroEventRect[4] = {};  // left, top, right, bottom
  uint8_t updateByte = 0;
  uint8_t spare23 = 0;
  uint8_t spare24 = 0;
  uint8_t movementByte = 0;
  uint8_t spare28 = 0;
  uint8_t table360[360] = {};
  uint8_t spare41 = 0;
  uint8_t spare52 = 0;
  // The hero-form table's fourth entry: the game has three forms.
  int32_t fourthHeroForm = 104;
  // Waiting for the editor's dialogs.
  int32_t editorValue = 0;
  uint8_t editorByte = 0;
  // Waiting for the load screen: what it returns when left without loading.
  int32_t loadScreenResult = 0;
};

// A whole save as plain values, in the order of the file.
struct SaveImage {
  SlotHeader header;
  int32_t heroSlot = kHeroSlot;
  HeroForm heroForms[kHeroForms] = {};
  int32_t battleActive = 0;
  int32_t gameState = 0;
  int32_t actorCount = 1;   // n: the map actors, the hero included
  int32_t objectCount = 0;  // m
  ItemDrop drops[kActorSlots] = {};  // the first n
  uint8_t dropCount = 0;
  int32_t cameraX = 0;
  int32_t cameraY = 0;
  uint8_t newGame = 0;
  uint8_t heroForm = 0;
  int16_t keyWords[kKeyWords] = {};
  uint8_t shake = 0;
  uint32_t shakeCounter = 0;
  uint32_t lastSaveTime = 0;
  uint32_t playStartMark = 0;
  int8_t followedActor = -1;
  int32_t mapNumber = 0;
  int32_t entry = 0;
  uint8_t musicTune = 0;
  uint8_t ambientLoop = 255;      // 255: none
  uint8_t tuneAfterBattle = 0;
  Actor actors[kActorSlots] = {};        // the first n; sprite frames are not kept
  MapObject objects[kMapObjects] = {};   // the first m
  int32_t eventBox = -1;
  int32_t progress = 0;
  int8_t weaponKind = 0;
  int32_t variables[kVariableCount] = {};
  InventoryState inventory;
  int32_t effectVolume = 15;
  int32_t musicVolume = 15;
  SaveKept kept;
};

// The length of a save of n map actors and m map objects.
constexpr size_t SaveFileLength(int n, int m) { return kSaveFixedSize + kSavedActorSize * n + kSavedObjectSize * m; }

// The header at the start of `bytes`; zero where the bytes run short.
SlotHeader ReadSlotHeader(const std::vector<uint8_t>& bytes);

std::vector<uint8_t> EncodeSaveFile(const SaveImage& image);
// Reads a whole save into `out`; false with the first problem when the
// bytes are not one (a length that no counts give, counts beyond the
// tables, values that would index past them).
bool DecodeSaveFile(const std::vector<uint8_t>& bytes, SaveImage& out, std::string& problem);

// What the data tool and the fuzz target show of a save.
struct SaveFileCheck {
  SlotHeader header;
  int32_t actorCount = 0;   // n
  int32_t objectCount = 0;  // m
};
bool CheckSaveFile(const std::vector<uint8_t>& bytes, SaveFileCheck& out, std::string& problem);
