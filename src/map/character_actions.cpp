/*
 * Looks up one character's record through the offset index at the start of the file and reads its
 * actions and special moves into fixed arrays.
 */
#include "map/character_actions.h"

namespace {

StoredAction ReadAction(ByteReader& in) {
  StoredAction a;
  a.anim = in.I16();
  a.moveKind = static_cast<int8_t>(in.U8());
  a.airborne = static_cast<int8_t>(in.U8());
  return a;
}

}  // namespace

CharacterActions ReadCharacterActions(ByteReader& file, int charId) {
  // The whole 4-byte index entry must lie in the file: character 3 needs at least 16 bytes.
  if (charId < 0 || 4 * static_cast<size_t>(charId) + 4 > file.Size())
    file.Fail("character %d has no entry (the index holds %zu)", charId, file.Size() / 4);
  file.Seek(4 * static_cast<size_t>(charId));
  file.Seek(file.U32());
  CharacterActions c;
  for (StoredAction& a : c.actions) a = ReadAction(file);
  // Read as signed: a byte of 255 becomes -1, passes the check below and reads no specials.
  c.specialCount = static_cast<int8_t>(file.U8());
  if (c.specialCount > kSpecialSlots)
    file.Fail("character %d has %d special moves (at most %d)", charId, c.specialCount, kSpecialSlots);
  for (int i = 0; i < c.specialCount; ++i) c.specials[i] = ReadAction(file);
  return c;
}
