/*
 * Turns a SaveImage into the bytes of a save and back, and refuses bytes that do not fit. One set
 * of templates walks the fields in file order, and the Io type passed in decides whether a step
 * emits or fills a value, so both directions share one layout. Opening must run before Body
 * because it carries the two counts that Body loops over. Decoding settles the length and the
 * counts before the walk starts and checks the values after it. The code works on its arguments
 * alone and reaches no game state.
 */
#include "ui/save_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>

#include "actors/hero.h"
#include "common/bytes.h"
#include "common/format.h"
#include "common/frame_loop.h"

// Actor records are kept byte for byte: the in-memory record is the file's.
static_assert(std::endian::native == std::endian::little);
// offsetof needs the standard layout, and copying the record as raw bytes needs a trivially
// copyable type.
static_assert(std::is_standard_layout_v<Actor> && std::is_trivially_copyable_v<Actor>);
// A change to Actor that moves its last field or alters its size stops the build here instead of
// silently changing the file layout.
static_assert(offsetof(Actor, spriteFrame) == 420 && sizeof(Actor) == 424);
// A save holds one drop per map actor, so up to kActorSlots of them are copied to and from the
// game's drop table, which must be at least that long.
static_assert(kDropRecords >= kActorSlots);

namespace {

constexpr size_t kActorBytesKept = offsetof(Actor, spriteFrame);
// The header's 68 bytes and the first 57 bytes of Opening come before the actor count; the object
// count follows at 129. CountsOf reads both without the walk, so a field added or resized ahead of
// them must move this offset too.
constexpr size_t kCountsOffset = 125;  // fields 14 and 15

// One walk over the fields in file order serves both directions: the
// writer emits each value, the reader fills it.
struct FieldWriter {
  ByteWriter out;
  void U8(uint8_t& v) { out.U8(v); }
  void I8(int8_t& v) { out.U8(static_cast<uint8_t>(v)); }
  void I16(int16_t& v) { out.I16(v); }
  void U32(uint32_t& v) { out.U32(v); }
  void I32(int32_t& v) { out.I32(v); }
  void Zeros(size_t n) { out.Zeros(n); }
  void Raw(uint8_t* p, size_t n) { out.Bytes(p, n); }
};

// Reads from bytes whose length has been checked against the counts.
struct FieldReader {
  // Moves forward with each read and knows no end, so enough bytes must be there before the walk
  // begins.
  const uint8_t* p;
  void U8(uint8_t& v) { v = *p++; }
  void I8(int8_t& v) { v = static_cast<int8_t>(*p++); }
  void I16(int16_t& v) {
    v = LoadI16(p);
    p += 2;
  }
  void U32(uint32_t& v) {
    v = LoadU32(p);
    p += 4;
  }
  void I32(int32_t& v) {
    v = LoadI32(p);
    p += 4;
  }
  // Padding is skipped unread: nonzero bytes there are accepted, and become zeros when the image
  // is written again.
  void Zeros(size_t n) { p += n; }
  void Raw(uint8_t* to, size_t n) {
    std::memcpy(to, p, n);
    p += n;
  }
};

// The widths 4 + 1 + 3 + 4 + 4 + 52 add up to kSlotHeaderSize, which ReadSlotHeader relies on for
// its buffer.
template <class Io>
void Header(Io& io, SlotHeader& h) {
  io.U32(h.playTime);
  io.U8(h.heroForm);
  io.Zeros(3);
  io.I32(h.mapNumber);
  io.I32(h.phase);
  io.Zeros(52);
}

// Eight bytes, which with the 424 of the actor record make the 432 that each actor adds to the
// file.
template <class Io>
void Drop(Io& io, ItemDrop& d) {
  io.I16(d.x);
  io.I16(d.y);
  io.I16(d.lifetime);
  io.U8(d.kind);
  io.U8(d.value);
}

// The record's last field names a sprite frame of this run: 4 zero bytes.
template <class Io>
void ActorRecord(Io& io, Actor& a) {
  // The first 420 bytes pass exactly as they lie in memory, and the zeros fill the record up to
  // 424.
  io.Raw(reinterpret_cast<uint8_t*>(&a), kActorBytesKept);
  io.Zeros(sizeof(Actor) - kActorBytesKept);
  // On reading this clears the field the walk skipped. On writing it changes only the encoder's
  // own copy, not the game's actor.
  a.spriteFrame = 0;
}

// Eight single bytes and two 32-bit values make the 16 bytes of kSavedObjectSize.
template <class Io>
void Object(Io& io, MapObject& o) {
  io.U8(o.state);
  io.U8(o.slot);
  io.U8(o.sharedSlot);
  io.U8(o.sequenceLength);
  io.U8(o.step);
  io.U8(o.timer);
  io.U8(o.spare[0]);
  io.U8(o.spare[1]);
  io.I32(o.x);
  io.I32(o.y);
}

template <class Io>
void Rows(Io& io, InventoryRow (&rows)[kInventoryRows]) {
  for (InventoryRow& r : rows) {
    io.I8(r.category);
    io.Zeros(3);
    io.I32(r.index);
    io.I32(r.uses);
  }
}

template <class Io>
void Slots(Io& io, EquipSlot (&slots)[kEquipSlots]) {
  for (EquipSlot& s : slots) {
    io.I8(s.kind);
    io.Zeros(3);
    io.I32(s.index);
    io.I32(s.usesLeft);
  }
}

// Fields 2 to 15: everything before the parts whose length the counts give.
template <class Io>
void Opening(Io& io, SaveImage& s) {
  SaveKept& k = s.kept;
  io.I32(s.heroSlot);
  io.U8(k.spare3);
  io.U8(k.controlBytes[0]);
  io.U8(k.controlBytes[1]);
  for (int32_t& v : k.heroEventRect) io.I32(v);
  io.U8(k.updateByte);
  io.I32(k.editorValue);
  io.U8(k.editorByte);
  for (HeroForm& f : s.heroForms) {
    io.I16(f.charId);
    io.I16(f.zero);
  }
  io.I32(k.fourthHeroForm);
  io.I32(s.battleActive);
  io.I32(s.gameState);
  io.I32(k.loadScreenResult);
  io.I32(s.actorCount);
  io.I32(s.objectCount);
}

// Fields 16 to 54, with the counts already known.
template <class Io>
void Body(Io& io, SaveImage& s) {
  SaveKept& k = s.kept;
  // On reading, the counts were filled by Opening and their bytes already checked by
  // DecodeSaveFile. On writing nothing checks them, so the caller must keep them within the
  // image's arrays.
  for (int i = 0; i < s.actorCount; ++i) Drop(io, s.drops[i]);
  io.U8(s.dropCount);
  io.I32(s.cameraX);
  io.I32(s.cameraY);
  io.U8(s.newGame);
  io.U8(s.heroForm);
  for (int16_t& w : s.keyWords) io.I16(w);
  io.U8(k.spare23);
  io.U8(k.spare24);
  io.U8(s.shake);
  io.U32(s.shakeCounter);
  io.U8(k.movementByte);
  io.U8(k.spare28);
  io.U32(s.lastSaveTime);
  io.U32(s.playStartMark);
  io.I8(s.followedActor);
  io.I32(s.mapNumber);
  io.I32(s.entry);
  io.U8(s.musicTune);
  io.U8(s.ambientLoop);
  io.U8(s.tuneAfterBattle);
  for (int i = 0; i < s.actorCount; ++i) ActorRecord(io, s.actors[i]);
  for (int i = 0; i < s.objectCount; ++i) Object(io, s.objects[i]);
  io.Raw(k.table360, sizeof k.table360);
  io.I32(s.eventBox);
  io.U8(k.spare41);
  io.I32(s.progress);
  io.I8(s.weaponKind);
  for (int32_t& v : s.variables) io.I32(v);
  // The inventory and the slots are stored twice; a reader keeps the second.
  InventoryState& inv = s.inventory;
  // On reading, the later copy simply overwrites this one; two copies that differ are not
  // reported.
  Rows(io, inv.rows);
  Slots(io, inv.slots);
  Rows(io, inv.rows);
  for (uint8_t& e : inv.equipped) io.U8(e);
  for (uint8_t& r : inv.slotRow) io.U8(r);
  Slots(io, inv.slots);
  io.I8(inv.questItem);
  io.U8(k.spare52);
  io.I32(s.effectVolume);
  io.I32(s.musicVolume);
}

// Fields 14 and 15, from bytes of at least the fixed size.
struct Counts {
  int32_t actors, objects;
};
// The counts come back unchecked and may be negative or huge.
Counts CountsOf(const std::vector<uint8_t>& bytes) {
  return {LoadI32(&bytes[kCountsOffset]), LoadI32(&bytes[kCountsOffset + 4])};
}

// Returns false so that a check can set its message and leave in one statement.
bool Fail(std::string& problem, std::string what) {
  problem = std::move(what);
  return false;
}

// The values the game uses to index its tables, and those that must agree
// with the header a load starts from.
bool CheckValues(const SaveImage& s, std::string& problem) {
  const SlotHeader& h = s.header;
  if (h.mapNumber < 0 || h.mapNumber > kLastMapNumber)
    return Fail(problem, Format("the map number %d is not 0 to %d", h.mapNumber, kLastMapNumber));
  if (h.phase < 0 || h.phase > kLastPhase) return Fail(problem, Format("the phase %d is not 0 to %d", h.phase, kLastPhase));
  if (s.mapNumber != h.mapNumber)
    return Fail(problem, Format("the map number %d differs from the header's %d", s.mapNumber, h.mapNumber));
  if (h.heroForm >= kHeroForms)
    return Fail(problem, Format("the header's hero form %d is not 0 to %d", h.heroForm, kHeroForms - 1));
  if (s.heroForm >= kHeroForms) return Fail(problem, Format("the hero form %d is not 0 to %d", s.heroForm, kHeroForms - 1));
  // A load copies this value straight into the frame loop's state, so no state but play is
  // accepted.
  if (s.gameState != kStatePlay) return Fail(problem, Format("the game state %d is not play (%d)", s.gameState, kStatePlay));
  // -1 passes, being the image's own default for a camera that follows no actor.
  if (s.followedActor < -1 || s.followedActor >= kActorSlots)
    return Fail(problem, Format("the camera follows actor %d of %d", s.followedActor, kActorSlots));
  if (s.weaponKind < 0 || s.weaponKind > kLastWeaponKind)
    return Fail(problem, Format("the weapon kind %d is not 0 to %d", s.weaponKind, kLastWeaponKind));
  if (s.dropCount > kDropRecords) return Fail(problem, Format("the drop count %d is over %d", s.dropCount, kDropRecords));
  // The stored value is the row plus one, hence the > and the - 1 in the message: kInventoryRows
  // itself names the last row and passes.
  for (int slot = 0; slot < kEquipSlots; ++slot)
    if (s.inventory.slotRow[slot] > kInventoryRows)
      return Fail(problem, Format("equipment slot %d names inventory row %d of %d", slot, s.inventory.slotRow[slot] - 1,
                                  kInventoryRows));
  // The bound is the whole object table, not objectCount, so an object may share with a slot past
  // the saved ones.
  for (int i = 0; i < s.objectCount; ++i)
    if (s.objects[i].sharedSlot >= kMapObjects)
      return Fail(problem, Format("map object %d draws with object %d of %d", i, s.objects[i].sharedSlot, kMapObjects));
  return true;
}

}  // namespace

SlotHeader ReadSlotHeader(const std::vector<uint8_t>& bytes) {
  uint8_t first[kSlotHeaderSize] = {};
  // Short input leaves the rest of the buffer zero, so the walk can read all 68 bytes. An empty
  // vector is skipped because its data pointer may be null.
  if (!bytes.empty()) std::memcpy(first, bytes.data(), std::min(bytes.size(), sizeof first));
  SlotHeader h;
  FieldReader in{first};
  Header(in, h);
  return h;
}

std::vector<uint8_t> EncodeSaveFile(const SaveImage& image) {
  SaveImage s = image;  // the walk takes every field by reference
  FieldWriter w;
  Header(w, s.header);
  Opening(w, s);
  Body(w, s);
  return std::move(w.out.Data());
}

bool DecodeSaveFile(const std::vector<uint8_t>& bytes, SaveImage& out, std::string& problem) {
  const size_t size = bytes.size();
  if (size < kSaveFixedSize)
    return Fail(problem, Format("%zu bytes is too short for a save (at least %zu)", size, kSaveFixedSize));
  const auto [n, m] = CountsOf(bytes);
  // Both counts are bounded before SaveFileLength sees them, as a negative one would turn into a
  // huge size_t there. At least one actor is needed because the hero is counted.
  if (n < 1 || n > kActorSlots) return Fail(problem, Format("the actor count %d is not 1 to %d", n, kActorSlots));
  if (m < 0 || m > kMapObjects) return Fail(problem, Format("the map-object count %d is not 0 to %d", m, kMapObjects));
  // The length must match exactly: 2 actors and 3 objects need 4537 + 864 + 48 = 5449 bytes, and a
  // single byte more or less is refused.
  if (size != SaveFileLength(n, m))
    return Fail(problem, Format("%zu bytes, but a save of %d actors and %d map objects is %zu bytes", size, n, m,
                                SaveFileLength(n, m)));
  // Up to here `out` is untouched; from here on it is overwritten, and stays filled even when
  // CheckValues then fails.
  out = SaveImage{};
  FieldReader in{bytes.data()};
  Header(in, out.header);
  Opening(in, out);
  Body(in, out);
  return CheckValues(out, problem);
}

bool CheckSaveFile(const std::vector<uint8_t>& bytes, SaveFileCheck& out, std::string& problem) {
  out = SaveFileCheck{};
  out.header = ReadSlotHeader(bytes);
  // The header and counts are reported even for bytes that the decoder goes on to refuse, and the
  // counts may then be out of range.
  if (bytes.size() >= kSaveFixedSize) {
    const Counts counts = CountsOf(bytes);
    out.actorCount = counts.actors;
    out.objectCount = counts.objects;
  }
  auto image = std::make_unique<SaveImage>();
  return DecodeSaveFile(bytes, *image, problem);
}
