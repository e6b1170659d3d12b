#pragma once
// When play hands control to the map's script: the map-start block after a
// load, and once a gameplay frame the fade-in of a newly loaded map, talking
// to the character in front of the hero, working doors, the event box the
// hero steps into and the per-frame block.
#include <cstdint>

// The talk blocks follow the map-start block: slot 2 + i talks to map actor i.
constexpr int kFirstTalkSlot = 2;

// The first picture of a newly loaded map, or of a loaded game: faded in
// out of white, then the map's arrival block (not for a loaded game, whose
// loading marker it clears). Returns the game state: play, or quit when a
// quit message came meanwhile.
int32_t ShowNewMap();
// Slot 2, at the end of a map load; not while a saved game loads.
void RunMapStart();
// Once a gameplay frame, before the world moves. A block it starts runs to
// its end inside this call. Returns with the StopFlag set when a block
// loaded another map: the frame then does nothing more.
void RunMapEvents();
