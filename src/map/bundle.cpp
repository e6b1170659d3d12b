#include "map/bundle.h"

#include <vector>

#include "common/files.h"
#include "common/paths.h"
#include "map/map.h"
#include "script/compile_driver.h"
#include "script/image.h"

namespace {

int32_t ReadCount(ByteReader& in, const char* what, int capacity) {
  const uint32_t count = in.U32();
  if (count > static_cast<uint32_t>(capacity)) in.Fail("%u %s (at most %d)", count, what, capacity);
  return static_cast<int32_t>(count);
}

}  // namespace

void ReadBundleSections(ByteReader& in) {
  MapState& m = g_map;
  m.objectCount = in.U8() ? ReadCount(in, "map objects", kMapObjects) : 0;
  for (int i = 0; i < m.objectCount; ++i) m.objectPlacements[i] = ReadObjectPlacement(in);
  m.colourCycling = in.U8();
  m.passers = in.U8();
  m.passerTemplate = in.U32();
  m.characterCount = ReadCount(in, "characters", kMapCharacters);
  for (int i = 1; i <= m.characterCount; ++i) m.placements[i] = ReadCharacterPlacement(in);
  // The passers copy the action tables of the template's slot and follow the map actors in the table.
  if (m.passers == 1 && m.passerTemplate > static_cast<uint32_t>(m.characterCount))
    in.Fail("passer template %u is not an actor of the map (0..%d)", m.passerTemplate, m.characterCount);
  if (m.passers == 1 && m.characterCount + 1 + kPasserSlots > kActorSlots)
    in.Fail("%d characters, the hero and %d passers need more than %d actors", m.characterCount, kPasserSlots,
            kActorSlots);
  m.eventCount = ReadCount(in, "event boxes", kEventBoxes);
  for (int i = 0; i < m.eventCount; ++i) m.events[i] = ReadEventBox(in);
}

void LoadBundle(int map, int phase, MapScript script) {
  PathBuffer path;
  LocalPathF(path, ".\\ALL\\", "\\BN%03d%03d.All", map, phase);
  std::vector<uint8_t> bytes = ReadWholeChecked(path);
  ByteReader in(bytes, path);
  ReadBundleSections(in);
  if (script == MapScript::FromBundle) LoadScriptSection(in);
  else LoadScriptFile(map);
}
