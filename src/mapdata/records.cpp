/*
 * Turns object placements, character placements and event boxes into stored bytes and back, and
 * loads one character's action table through an offset index. Each writer emits fields in the
 * order its reader takes them, so a change of order or width must be made in both.
 */
#include "mapdata/records.h"

MapObjectPlacement ReadObjectPlacement(ByteReader& in) {
  MapObjectPlacement p;
  p.state = in.U8();
  p.spare1 = in.U8();
  p.kind = in.I16();
  p.shape = in.U8();
  p.spare5 = in.U8();
  p.x = in.I16();
  p.y = in.I16();
  return p;
}

CharacterPlacement ReadCharacterPlacement(ByteReader& in) {
  CharacterPlacement p;
  p.invisible = in.U8();
  p.spare1 = in.U8();
  p.charId = in.I16();
  p.dir = in.U8();
  p.anim = in.U8();
  p.x = in.I16();
  p.y = in.I16();
  return p;
}

EventBox ReadEventBox(ByteReader& in) {
  EventBox e;
  e.type = in.I16();
  // The file interleaves corners as x, y pairs while the struct keeps two arrays: 2 + 4 x 4 + 4 =
  // 22 bytes in all.
  for (int c = 0; c < 4; ++c) {
    e.cornerX[c] = in.I16();
    e.cornerY[c] = in.I16();
  }
  e.enterX = in.I16();
  e.enterY = in.I16();
  return e;
}

void WriteObjectPlacement(ByteWriter& out, const MapObjectPlacement& p) {
  out.U8(p.state);
  out.U8(p.spare1);
  out.I16(p.kind);
  out.U8(p.shape);
  out.U8(p.spare5);
  out.I16(p.x);
  out.I16(p.y);
}

void WriteCharacterPlacement(ByteWriter& out, const CharacterPlacement& p) {
  out.U8(p.invisible);
  out.U8(p.spare1);
  out.I16(p.charId);
  out.U8(p.dir);
  out.U8(p.anim);
  out.I16(p.x);
  out.I16(p.y);
}

void WriteEventBox(ByteWriter& out, const EventBox& e) {
  out.I16(e.type);
  for (int c = 0; c < 4; ++c) {
    out.I16(e.cornerX[c]);
    out.I16(e.cornerY[c]);
  }
  out.I16(e.enterX);
  out.I16(e.enterY);
}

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
  // The sign is tested first because a negative number cast to size_t would be huge. Character 2
  // needs index bytes 8 to 11, so a file of 12 bytes just passes.
  if (charId < 0 || 4 * static_cast<size_t>(charId) + 4 > file.Size())
    file.Fail("character %d has no entry (the index holds %zu)", charId, file.Size() / 4);
  file.Seek(4 * static_cast<size_t>(charId));
  file.Seek(file.U32());
  CharacterActions c;
  for (StoredAction& a : c.actions) a = ReadAction(file);
  c.specialCount = static_cast<int8_t>(file.U8());
  // Tested before the loop, which would otherwise write past the specials array. A stored byte of
  // 255 reads as -1 and loads none.
  if (c.specialCount > kSpecialSlots)
    file.Fail("character %d has %d special moves (at most %d)", charId, c.specialCount, kSpecialSlots);
  for (int i = 0; i < c.specialCount; ++i) c.specials[i] = ReadAction(file);
  return c;
}
