/*
 * Writes a fixed index of offsets and pixel sizes, then appends one record per kind and patches
 * its two index entries as the record's position becomes known.
 */
#include "formats/object_archive.h"

#include "common/bytes.h"

namespace {

constexpr int kFirstKind = 100;
constexpr int kKinds = 700;

void WriteKind(ByteWriter& w, const ArchiveKind& k) {
  // The rows come first and without sizes; the lengths follow in the frame table, and their sum is
  // in the index.
  for (const ArchiveFrame& f : k.frames) w.Bytes(f.runs.data(), f.runs.size());
  w.U32(static_cast<uint32_t>(k.sequences.size()));
  for (const auto& steps : k.sequences) {
    w.I16(static_cast<int16_t>(steps.size()));
    for (int16_t frame : steps) w.I16(frame);
  }
  w.I16(static_cast<int16_t>(k.frames.size()));
  for (const ArchiveFrame& f : k.frames) {
    w.I16(f.width);
    w.I16(f.height);
    w.I16(f.xOffset);
    w.I16(f.yOffset);
    w.U32(static_cast<uint32_t>(f.runs.size()));
  }
}

}  // namespace

std::vector<uint8_t> EncodeObjectArchive(const std::vector<ArchiveKind>& kinds) {
  ByteWriter w;
  for (int i = 0; i < kKinds; ++i) w.I32(-1);
  w.Zeros(4 * kKinds);
  for (const ArchiveKind& k : kinds) {
    // Needs a kind in 100..799. Kind 103 has its offset at byte 12 and its pixel size at byte
    // 2812.
    size_t slot = 4 * static_cast<size_t>(k.kind - kFirstKind);
    uint32_t pixels = 0;
    for (const ArchiveFrame& f : k.frames) pixels += static_cast<uint32_t>(f.runs.size());
    w.PatchU32(slot, static_cast<uint32_t>(w.Size()));
    w.PatchU32(4 * kKinds + slot, pixels);
    WriteKind(w, k);
  }
  return w.Data();
}
