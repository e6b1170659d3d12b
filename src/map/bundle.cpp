/*
 * Fills the map state with what a bundle places: a counted list of objects, then the flags,
 * characters and event boxes that ReadPlacementSections returns together. The passer checks come
 * after the characters because they depend on how many there are.
 */
#include "map/bundle.h"

#include "map/map.h"
#include "mapdata/pot.h"

void ReadBundleSections(ByteReader& in) {
  MapState& m = g_map;
  m.objectCount = 0;
  // A zero byte here means that no count follows.
  if (in.U8()) {
    const uint32_t count = in.U32();
    if (count > kMapObjects) in.Fail("%u map objects (at most %d)", count, kMapObjects);
    m.objectCount = static_cast<int32_t>(count);
  }
  for (int i = 0; i < m.objectCount; ++i) m.objectPlacements[i] = ReadObjectPlacement(in);
  const PotData sections = ReadPlacementSections(in);
  m.colourCycling = sections.colourCycling;
  m.passers = sections.passers;
  m.passerTemplate = sections.passerTemplate;
  m.characterCount = static_cast<int32_t>(sections.placements.size());
  // Shifted up by one, as slot 0 is the hero's.
  for (int i = 1; i <= m.characterCount; ++i) m.placements[i] = sections.placements[i - 1];
  // The passers copy the action tables of the template's slot and follow the map actors in the table.
  if (m.passers == 1 && m.passerTemplate > static_cast<uint32_t>(m.characterCount))
    in.Fail("passer template %u is not an actor of the map (0..%d)", m.passerTemplate, m.characterCount);
  // With passers, 24 characters are the limit: 24 + 1 + 10 fills all 35 slots.
  if (m.passers == 1 && m.characterCount + 1 + kPasserSlots > kActorSlots)
    in.Fail("%d characters, the hero and %d passers need more than %d actors", m.characterCount, kPasserSlots,
            kActorSlots);
  m.eventCount = static_cast<int32_t>(sections.events.size());
  for (int i = 0; i < m.eventCount; ++i) m.events[i] = sections.events[i];
}
