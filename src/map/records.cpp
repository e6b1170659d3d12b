/*
 * Converts the map's placement and event records to and from their packed bytes. Each Write
 * function emits the fields in the order its Read partner takes them, spare bytes included, so a
 * record survives the round trip unchanged; a change to one side needs the same change on the
 * other.
 */
#include "map/records.h"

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

// 22 bytes: the type, four x, y corner pairs and the entry point, each value 2 bytes.
EventBox ReadEventBox(ByteReader& in) {
  EventBox e;
  e.type = in.I16();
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
