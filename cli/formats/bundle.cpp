/*
 * Lays a map out as one run of bytes in a fixed order, each list after its count, with the script
 * section last and without a length.
 */
#include "formats/bundle.h"

#include "common/bytes.h"

std::vector<uint8_t> EncodeBundle(const PotData& pot, const std::vector<uint8_t>& scriptSection) {
  ByteWriter w;
  // Without objects this zero byte is the whole section; placements and events write their count
  // even when it is zero.
  w.U8(pot.objects.empty() ? 0 : 1);
  if (!pot.objects.empty()) {
    w.U32(static_cast<uint32_t>(pot.objects.size()));
    for (const MapObjectPlacement& o : pot.objects) WriteObjectPlacement(w, o);
  }
  w.U8(pot.colourCycling);
  w.U8(pot.passers);
  w.U32(pot.passerTemplate);
  w.U32(static_cast<uint32_t>(pot.placements.size()));
  for (const CharacterPlacement& p : pot.placements) WriteCharacterPlacement(w, p);
  w.U32(static_cast<uint32_t>(pot.events.size()));
  for (const EventBox& e : pot.events) WriteEventBox(w, e);
  w.Bytes(scriptSection.data(), scriptSection.size());
  return w.Data();
}
