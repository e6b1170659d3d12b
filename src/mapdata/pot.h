#pragma once
// POT placement files: the binary ".po_" that the editor reads and writes
// and the text ".pot" that people edit, both holding a bundle's flags,
// character placements and event boxes. The text form may carry two more
// sections, "#[OBJECT]" and "#[FLAGS]", for the bundle packer.
#include <cstdint>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "mapdata/records.h"

struct PotData {
  std::string mapFileName;  // the text form's "m%03d.map" line
  uint8_t colourCycling = 0;
  uint8_t passers = 0;
  uint32_t passerTemplate = 0;
  std::vector<CharacterPlacement> placements;  // actor slots 1 to P
  std::vector<EventBox> events;
  // Text form only: written when present.
  bool hasFlags = false;
  std::vector<MapObjectPlacement> objects;
};

// The sections a bundle and the binary form share: the flags, the
// character placements and the event boxes. More placements or event boxes
// than the tables hold is fatal.
void WritePlacementSections(ByteWriter& out, const PotData& pot);
PotData ReadPlacementSections(ByteReader& in);

// A map bundle ".All": the objects, the shared sections (the flags as they
// stand: derive them first if needed), then a compiled script section.
std::vector<uint8_t> EncodeBundle(const PotData& pot, const std::vector<uint8_t>& scriptSection);

// The passers-by flag and template the binary form stores: 1 and the slot
// (1 = first placement) of the first placement of character 129, else 0, 0.
void DerivePassers(PotData& pot);

// What is wrong with a binary POT, "" when it is whole and its counts fit
// tables of `placements` and `events` entries: a reader that must not stop
// the program asks before it decodes.
std::string BinaryPotProblem(const std::vector<uint8_t>& bytes, uint32_t placements, uint32_t events);

// ".\POT\BNmmmppp.po_". Writing derives the passers from the placements.
std::vector<uint8_t> EncodeBinaryPot(const PotData& pot);
// More placements or event boxes than the tables hold is fatal.
PotData DecodeBinaryPot(ByteReader& in);

// ".\POT\Bnmmmppp.pot", line for line as the editor writes it, then the
// "#[OBJECT]" section when there are objects and "#[FLAGS]" when hasFlags.
std::string EncodeTextPot(const PotData& pot);
// Reads the text form; false with "<fileName>:<line>: <problem>" in error.
// Without "#[FLAGS]" the passers are derived as in the binary form.
bool DecodeTextPot(const std::string& text, const std::string& fileName, PotData& pot, std::string& error);
