/*
 * Turns character tables into two buffers that belong together: `info` with the offset index and
 * the tables, `images` with the pixel rows those tables point into. EncodeCharacterFiles checks
 * the whole input first; then WriteDirection streams one direction at a time and has StoreRuns
 * place each frame's rows and return their offset. One map of stored rows serves the whole call,
 * so equal frames are found across directions and characters. EncodeEditorPicture stands apart and
 * puts the rows inline.
 */
#include "formats/character_animations.h"

#include <algorithm>
#include <map>

#include "common/bytes.h"

namespace {

constexpr size_t kIndexEntries = 130;
constexpr int kHighestCharacter = 549;

// Returns false so that a check can report and leave in one statement.
bool Fail(std::string& error, int charId, int dir, const std::string& what) {
  error = "character " + std::to_string(charId) + ", direction " + std::to_string(dir) + ": " + what;
  return false;
}

// A step's frame is an index into the frames of the same direction: with 3 frames, 0..2 pass and 3
// fails.
bool CheckDirection(const DirectionData& d, int charId, int dir, std::string& error) {
  if (d.animations.size() > 60) return Fail(error, charId, dir, std::to_string(d.animations.size()) + " animations (at most 60)");
  if (d.frames.size() > 510) return Fail(error, charId, dir, std::to_string(d.frames.size()) + " frames (at most 510)");
  for (size_t a = 0; a < d.animations.size(); ++a) {
    if (d.animations[a].size() > 40)
      return Fail(error, charId, dir, "animation " + std::to_string(a) + " has " + std::to_string(d.animations[a].size()) + " steps (at most 40)");
    for (const AnimationStepData& s : d.animations[a])
      if (s.frame < 0 || static_cast<size_t>(s.frame) >= d.frames.size())
        return Fail(error, charId, dir, "animation " + std::to_string(a) + " names frame " + std::to_string(s.frame));
  }
  return true;
}

// Appends the frame's rows to the image file unless the same rows are there.
uint32_t StoreRuns(const std::vector<uint8_t>& runs, std::vector<uint8_t>& images,
                   std::map<std::vector<uint8_t>, uint32_t>& stored) {
  auto found = stored.find(runs);
  if (found != stored.end()) return found->second;
  // Taken before the rows go in: with 100 bytes in `images`, 30 new bytes get offset 100, and the
  // same bytes later get 100 again.
  const uint32_t offset = static_cast<uint32_t>(images.size());
  images.insert(images.end(), runs.begin(), runs.end());
  stored.emplace(runs, offset);
  return offset;
}

void WriteDirection(ByteWriter& w, const DirectionData& d, std::vector<uint8_t>& images,
                    std::map<std::vector<uint8_t>, uint32_t>& stored) {
  w.U32(static_cast<uint32_t>(d.animations.size()));
  for (const auto& steps : d.animations) {
    w.I16(static_cast<int16_t>(steps.size()));
    for (const AnimationStepData& s : steps) {
      w.I16(s.frame);
      w.I16(s.strike);
    }
  }
  w.I16(static_cast<int16_t>(d.frames.size()));
  for (const CharacterFrameData& f : d.frames) {
    w.I16(f.width);
    w.I16(f.height);
    w.I16(f.xOffset);
    w.I16(f.yOffset);
    w.U32(static_cast<uint32_t>(f.runs.size()));
    w.U32(StoreRuns(f.runs, images, stored));
  }
}

}  // namespace

bool EncodeCharacterFiles(const std::vector<CharacterData>& characters, CharacterFiles& out, std::string& error) {
  size_t entries = kIndexEntries;
  // Runs to its end before `out` is touched, so a failure leaves the caller's buffers as they
  // were.
  for (const CharacterData& c : characters) {
    if (c.charId < 0 || c.charId > kHighestCharacter) {
      error = "character number " + std::to_string(c.charId) + " is outside 0.." + std::to_string(kHighestCharacter);
      return false;
    }
    // A count of entries, hence the + 1: number 140 gives 141 entries, an index of 564 bytes.
    entries = std::max(entries, static_cast<size_t>(c.charId) + 1);
    for (int d = 0; d < 8; ++d)
      if (!CheckDirection(c.directions[d], c.charId, d, error)) return false;
  }
  ByteWriter w;
  w.Zeros(4 * entries);
  out.images.clear();
  std::map<std::vector<uint8_t>, uint32_t> stored;
  for (const CharacterData& c : characters) {
    // The offset counts from the start of the file, index included. A number that is not listed
    // keeps 0.
    w.PatchU32(4 * static_cast<size_t>(c.charId), static_cast<uint32_t>(w.Size()));
    for (const DirectionData& d : c.directions) WriteDirection(w, d, out.images, stored);
  }
  out.info = w.Data();
  return true;
}

std::vector<uint8_t> EncodeEditorPicture(const CharacterFrameData (&directions)[8]) {
  ByteWriter w;
  for (const CharacterFrameData& f : directions) {
    w.U32(static_cast<uint32_t>(f.width));
    w.U32(static_cast<uint32_t>(f.height));
    // The cast sign-extends a negative offset: -3 is written as 0xFFFFFFFD.
    w.U32(static_cast<uint32_t>(f.xOffset));
    w.U32(static_cast<uint32_t>(f.yOffset));
    w.U32(static_cast<uint32_t>(f.runs.size()));
    w.Bytes(f.runs.data(), f.runs.size());
  }
  return w.Data();
}
