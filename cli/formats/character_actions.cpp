/*
 * Writes an index of 32-bit offsets, one for each id from 0 to the highest given, then the entries
 * they point to. Ids that were not given share one empty entry.
 */
#include "formats/character_actions.h"

#include <algorithm>

#include "common/bytes.h"

namespace {

void WriteAction(ByteWriter& w, const StoredAction& a) {
  w.I16(a.anim);
  w.U8(static_cast<uint8_t>(a.moveKind));
  w.U8(static_cast<uint8_t>(a.airborne));
}

void WriteEntry(ByteWriter& w, const CharacterActions& c) {
  for (const StoredAction& a : c.actions) WriteAction(w, a);
  w.U8(static_cast<uint8_t>(c.specialCount));
  for (int i = 0; i < std::min<int>(c.specialCount, kSpecialSlots); ++i) WriteAction(w, c.specials[i]);
}

}  // namespace

std::vector<uint8_t> EncodeCharacterActions(const std::vector<std::pair<int, CharacterActions>>& characters) {
  int last = 0;
  for (const auto& c : characters) last = std::max(last, c.first);
  // With 5 as the highest id the index takes 24 bytes, so the empty entry starts at offset 24.
  const size_t indexSize = 4 * static_cast<size_t>(last + 1);
  ByteWriter w;
  w.Zeros(indexSize);
  const uint32_t none = static_cast<uint32_t>(w.Size());
  WriteEntry(w, CharacterActions{});
  for (int id = 0; id <= last; ++id) w.PatchU32(4 * id, none);
  for (const auto& [id, actions] : characters) {
    // Replaces the default offset; if an id comes twice, the later entry is the one the index
    // points to.
    w.PatchU32(4 * static_cast<size_t>(id), static_cast<uint32_t>(w.Size()));
    WriteEntry(w, actions);
  }
  return w.Data();
}
