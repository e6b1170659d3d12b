/*
 * Moves the running game between its global state and the slot files. Saving gathers the globals
 * into a SaveImage, encodes it and replaces the file whole. Loading checks the file completely
 * before changing the game, then builds the map from the header and lays the saved state over it.
 * The same check, ReadSlotFile, fills the slot directory, so what is listed as filled is judged by
 * the rules a load uses. Play time is a total plus the stretch since playStartMark, which both
 * saving and loading set anew.
 */
#include "ui/saves.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "actors/battle.h"
#include "actors/foes.h"
#include "actors/hero.h"
#include "actors/map_steps.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/format.h"
#include "common/frame_loop.h"
#include "common/paths.h"
#include "map/view.h"
#include "platform/platform.h"
#include "script/load_map.h"
#include "script/map_events.h"
#include "script/runtime.h"
#include "sound/sound.h"

SlotDirectory g_slotDirectory;
SaveKept g_saveKept;

namespace {

struct SlotFile {
  SlotState state = SlotState::kEmpty;
  SlotHeader header;    // the file's first 68 bytes, zero where it has none
  std::string problem;  // why a damaged file is no save
};

// The slot's file read and checked whole into `image`.
SlotFile ReadSlotFile(int slot, SaveImage& image) {
  SlotFile file;
  const std::string path = SlotFilePath(slot);
  std::error_code ec;
  // With the error code passed in, a failed lookup does not throw; it gives false and the slot
  // counts as empty.
  if (!std::filesystem::exists(path, ec)) return file;
  // Damaged until proven otherwise: each early exit below keeps this state, and only passing both
  // checks lifts it.
  file.state = SlotState::kDamaged;
  std::vector<uint8_t> bytes;
  if (!ReadWholeIfExists(path.c_str(), bytes)) {
    file.problem = "the file cannot be read";
    return file;
  }
  // Read ahead of the full check, so the directory has a header to show for a damaged file as
  // well.
  file.header = ReadSlotHeader(bytes);
  if (DecodeSaveFile(bytes, image, file.problem) && CheckSaveMap(image.header, file.problem))
    file.state = SlotState::kFilled;
  return file;
}

// Copies the globals and changes none of them. The counts n and m must fit the image's arrays. One
// `now` serves the whole save, so the play time and the save time agree.
SaveImage& GatherGame(SaveImage& s, uint32_t now) {
  const int n = g_map.mapActorCount, m = g_map.objectCount;
  // With a total of 60000, a mark of 5000 and now at 20000 the header gets 75000. The subtraction
  // is unsigned, so it stays right when the tick counter wraps.
  s.header = {g_loop.totalPlayTime + (now - g_loop.playStartMark), g_actors.heroForm, g_map.mapNumber,
              MapPhase(g_map.mapNumber)};
  s.heroSlot = kHeroSlot;
  std::copy(std::begin(g_actors.heroForms), std::end(g_actors.heroForms), s.heroForms);
  s.battleActive = g_battle.active;
  s.gameState = g_loop.gameState;
  s.actorCount = n;
  s.objectCount = m;
  std::copy(g_drops.drops, g_drops.drops + n, s.drops);
  s.dropCount = static_cast<uint8_t>(g_drops.count);
  s.cameraX = g_view.cameraX;
  s.cameraY = g_view.cameraY;
  s.newGame = g_loop.newGame;
  s.heroForm = g_actors.heroForm;
  std::copy(std::begin(g_input.words), std::end(g_input.words), s.keyWords);
  s.shake = g_view.shake;
  s.shakeCounter = g_view.shakeCounter;
  s.lastSaveTime = now;
  s.playStartMark = g_loop.playStartMark;
  s.followedActor = static_cast<int8_t>(g_view.followedActor);
  s.mapNumber = g_map.mapNumber;
  s.entry = g_map.entry;
  s.musicTune = static_cast<uint8_t>(g_sound.tune);
  s.ambientLoop = static_cast<uint8_t>(g_sound.ambientLoop);
  s.tuneAfterBattle = static_cast<uint8_t>(g_sound.tuneAfterBattle);
  std::copy(g_actors.actors, g_actors.actors + n, s.actors);
  std::copy(g_map.objects, g_map.objects + m, s.objects);
  s.eventBox = g_map.currentEventBox;
  s.progress = g_actors.progress;
  s.weaponKind = g_combat.weaponKind;
  std::copy(std::begin(g_variables.values), std::end(g_variables.values), s.variables);
  s.inventory = g_inventory;
  s.effectVolume = g_sound.effectVolume;
  s.musicVolume = g_sound.musicVolume;
  s.kept = g_saveKept;
  return s;
}

// Over what the map load built: exactly the saved map actors and objects,
// and the run's state. The battle tables the file lacks start afresh.
void ApplySave(const SaveImage& s) {
  const int n = s.actorCount, m = s.objectCount;
  g_loop.totalPlayTime = s.header.playTime;
  std::copy(std::begin(s.heroForms), std::end(s.heroForms), g_actors.heroForms);
  g_loop.gameState = s.gameState;
  // The passers' slots are settled for the saved actor count before the first n actors are
  // written.
  MovePasserSlots(n);
  std::copy(s.actors, s.actors + n, g_actors.actors);
  g_map.objectCount = m;
  std::copy(s.objects, s.objects + m, g_map.objects);
  // Clearing must come before the copy, or it would wipe the drops just restored.
  ClearDrops();
  std::copy(s.drops, s.drops + n, g_drops.drops);
  g_drops.count = s.dropCount;
  g_view.cameraX = s.cameraX;
  g_view.cameraY = s.cameraY;
  g_loop.newGame = s.newGame;
  g_actors.heroForm = s.heroForm;
  std::copy(std::begin(s.keyWords), std::end(s.keyWords), g_input.words);
  g_view.shake = s.shake;
  g_view.shakeCounter = s.shakeCounter;
  g_loop.lastSaveTime = s.lastSaveTime;
  g_view.followedActor = s.followedActor;
  g_map.mapNumber = s.mapNumber;
  g_map.entry = s.entry;
  g_sound.tune = s.musicTune;
  g_sound.ambientLoop = s.ambientLoop;
  g_sound.tuneAfterBattle = s.tuneAfterBattle;
  // CheckValues does not look at the volumes, so they are brought into range here: -3 becomes 0.
  g_sound.effectVolume = std::clamp(s.effectVolume, 0, kFullVolume);
  g_sound.musicVolume = std::clamp(s.musicVolume, 0, kFullVolume);
  g_map.currentEventBox = s.eventBox;
  g_actors.progress = s.progress;
  std::copy(std::begin(s.variables), std::end(s.variables), g_variables.values);
  // Has to follow the copy above, so that the snapshot is of the loaded variables.
  TakeVariableSnapshot();
  g_inventory = s.inventory;
  g_saveKept = s.kept;
  // The reset comes before the saved flag is set, which it would otherwise undo, and the members
  // rejoin last, when the saved actors are in place.
  ResetBattle();
  g_battle.active = s.battleActive;
  if (g_battle.active) rejoinBattleMembers();
}

}  // namespace

void ResetSaves() {
  g_slotDirectory = SlotDirectory{};
  g_saveKept = SaveKept{};
}

std::string SlotFilePath(int slot) { return UserFilePath(Format("save%03d.dat", slot).c_str()); }

// ReadSlotFile runs this last, so a well-formed save whose map or bundle is absent counts as
// damaged and LoadGame refuses it before touching the game.
bool CheckSaveMap(const SlotHeader& header, std::string& problem) {
  PathBuffer path;
  MapFilePath(path, header.mapNumber);
  if (!GameFileExists(path)) {
    problem = Format("map %d has no map file %s", header.mapNumber, ResolvePath(path).c_str());
    return false;
  }
  BundlePath(path, header.mapNumber, header.phase);
  if (!GameFileExists(path)) {
    problem = Format("map %d has no bundle for phase %d, %s", header.mapNumber, header.phase, ResolvePath(path).c_str());
    return false;
  }
  return true;
}

// All slots are read even when the wanted one is out of range, which just gives false. A damaged
// file gives true, since it exists.
bool ReadSlotDirectory(int wantedSlot) {
  // One image on the heap serves all slots in turn; only the header and the state of each are
  // kept.
  auto image = std::make_unique<SaveImage>();
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    const SlotFile file = ReadSlotFile(slot, *image);
    g_slotDirectory.headers[slot] = file.header;
    g_slotDirectory.states[slot] = file.state;
  }
  return wantedSlot >= 0 && wantedSlot < kSaveSlots && g_slotDirectory.states[wantedSlot] != SlotState::kEmpty;
}

bool SaveGame(int slot) {
  if (slot < 0 || slot >= kSaveSlots) return false;
  const uint32_t now = platform::Ticks();
  auto image = std::make_unique<SaveImage>();
  const std::string path = SlotFilePath(slot);
  std::string error;
  // The clocks below change only after a successful write, so a failed save loses no play time.
  if (!platform::ReplaceFileWhole(path, EncodeSaveFile(GatherGame(*image, now)), error)) {
    InfoBox("%s: the game was not saved: %s", path.c_str(), error.c_str());
    return false;
  }
  g_loop.totalPlayTime = image->header.playTime;
  g_loop.lastSaveTime = now;
  // The stretch up to now is counted: a second save counts from here.
  g_loop.playStartMark = now;
  return true;
}

int32_t LoadGame(int slot) {
  g_map.loadingMarker = 1;
  ReadSlotDirectory(slot);
  auto image = std::make_unique<SaveImage>();
  // A slot out of range becomes a default SlotFile, which is empty, and so returns -1 without a
  // message.
  const SlotFile file = slot >= 0 && slot < kSaveSlots ? ReadSlotFile(slot, *image) : SlotFile{};
  if (file.state != SlotState::kFilled) {
    g_map.loadingMarker = 0;
    if (file.state == SlotState::kDamaged)
      InfoBox("%s: %s; the game was not loaded", SlotFilePath(slot).c_str(), file.problem.c_str());
    return -1;
  }
  const SaveImage& s = *image;
  // LoadMap is given only the map number, so the phase and the hero's form are set first. For map
  // 12 in phase 3, variable 112 becomes 3. ApplySave later overwrites both from the save's own
  // fields.
  SetScriptVariable(kVarPhaseBase + s.header.mapNumber, s.header.phase);
  g_actors.heroForm = s.header.heroForm;
  ResetHeroAnimationSetUp();
  LoadMap(s.header.mapNumber, 0);
  // Must follow LoadMap, whose freshly built actors and objects it replaces.
  ApplySave(s);
  // The saved mark belongs to another run's tick counter, so counting starts from the present
  // tick.
  g_loop.playStartMark = platform::Ticks();
  // ApplySave leaves the weapon kind to this call, which comes once the actors and the inventory
  // are restored.
  ArmHero(s.weaponKind);
  g_script.stopFlag = false;
  const int32_t result = ShowNewMap();
  g_map.loadingMarker = 0;
  return result;
}

// 3725000 ms gives 1 hour, 2 minutes and 5 seconds. Hours are not wrapped at 24, and part seconds
// are cut off.
PlayTimeShown ShowPlayTime(uint32_t ms) {
  const uint32_t seconds = ms / 1000 % 3600;
  return {static_cast<int>(ms / 3600000), static_cast<int>(seconds / 60), static_cast<int>(seconds % 60)};
}
