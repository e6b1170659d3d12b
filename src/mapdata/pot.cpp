/*
 * Encodes and decodes the binary placement data. WritePlacementSections and ReadPlacementSections
 * fix one layout, flags, then counted placements, then counted events, which the bundle and the
 * binary POT share. EncodeBundle puts the objects before it and the script after it, while
 * EncodeBinaryPot derives the passers first. BinaryPotProblem walks the same layout without
 * decoding, so a layout change has to reach it too.
 */
#include "mapdata/pot.h"

#include "common/format.h"

void DerivePassers(PotData& pot) {
  pot.passers = 0;
  pot.passerTemplate = 0;
  for (size_t i = 0; i < pot.placements.size(); ++i)
    if (pot.placements[i].charId == kPasserCharacter) {
      pot.passers = 1;
      // Counted from 1, so 0 can stand for no template: a match at index 2 stores 3.
      pot.passerTemplate = static_cast<uint32_t>(i + 1);
      return;
    }
}

void WritePlacementSections(ByteWriter& out, const PotData& pot) {
  out.U8(pot.colourCycling);
  out.U8(pot.passers);
  out.U32(pot.passerTemplate);
  out.U32(static_cast<uint32_t>(pot.placements.size()));
  for (const CharacterPlacement& p : pot.placements) WriteCharacterPlacement(out, p);
  out.U32(static_cast<uint32_t>(pot.events.size()));
  for (const EventBox& e : pot.events) WriteEventBox(out, e);
}

PotData ReadPlacementSections(ByteReader& in) {
  PotData pot;
  pot.colourCycling = in.U8();
  pot.passers = in.U8();
  pot.passerTemplate = in.U32();
  const uint32_t placements = in.U32();
  if (placements > kMapCharacters) in.Fail("%u character placements (at most %d)", placements, kMapCharacters);
  for (uint32_t i = 0; i < placements; ++i) pot.placements.push_back(ReadCharacterPlacement(in));
  const uint32_t events = in.U32();
  if (events > kEventBoxes) in.Fail("%u event boxes (at most %d)", events, kEventBoxes);
  for (uint32_t i = 0; i < events; ++i) pot.events.push_back(ReadEventBox(in));
  return pot;
}

std::vector<uint8_t> EncodeBundle(const PotData& pot, const std::vector<uint8_t>& scriptSection) {
  ByteWriter out;
  // The object count follows only when this byte is 1; an empty list takes one byte in all.
  out.U8(pot.objects.empty() ? 0 : 1);
  if (!pot.objects.empty()) {
    out.U32(static_cast<uint32_t>(pot.objects.size()));
    for (const MapObjectPlacement& o : pot.objects) WriteObjectPlacement(out, o);
  }
  WritePlacementSections(out, pot);
  out.Bytes(scriptSection.data(), scriptSection.size());
  return out.Data();
}

std::vector<uint8_t> EncodeBinaryPot(const PotData& pot) {
  PotData derived = pot;
  DerivePassers(derived);
  ByteWriter out;
  WritePlacementSections(out, derived);
  return out.Data();
}

PotData DecodeBinaryPot(ByteReader& in) { return ReadPlacementSections(in); }

std::string BinaryPotProblem(const std::vector<uint8_t>& bytes, uint32_t placements, uint32_t events) {
  // Two flag bytes and the 4-byte template precede the first count.
  constexpr size_t kFlags = 6;
  size_t at = kFlags;
  auto count = [&](const char* what, uint32_t most, size_t recordSize, std::string& problem) {
    if (bytes.size() < at + 4) {
      problem = Format("truncated before the %s count (%zu bytes)", what, bytes.size());
      return false;
    }
    const uint32_t n = LoadU32(bytes.data() + at);
    // Tested before n enters the size below, so a huge count is reported as too many and not as a
    // truncation.
    if (n > most) {
      problem = Format("%u %s (the table holds %u)", n, what, most);
      return false;
    }
    at += 4 + n * recordSize;
    if (bytes.size() < at) {
      problem = Format("truncated in the %s (%zu bytes, %zu needed)", what, bytes.size(), at);
      return false;
    }
    return true;
  };
  std::string problem;
  // `at` must have moved past the placements before it can point at the event count, hence the &&.
  if (count("character placements", placements, kCharacterPlacementSize, problem))
    count("event boxes", events, kEventBoxSize, problem);
  return problem;
}
