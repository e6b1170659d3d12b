#pragma once
// Writer of the map-object archive "ALL.OS_": the index of 700 kinds
// (record offsets, pixel sizes), then per kind its frames' row runs, its
// animation sequences and its frame table.
#include <cstdint>
#include <vector>

struct ArchiveFrame {
  int16_t width = 0;
  int16_t height = 0;
  int16_t xOffset = 0;
  int16_t yOffset = 0;
  std::vector<uint8_t> runs;  // `height` rows of row runs, no header
};

struct ArchiveKind {
  int kind = 100;  // 100..799
  std::vector<std::vector<int16_t>> sequences;  // the game keeps the last
  std::vector<ArchiveFrame> frames;
};

// Kinds not listed get a negative offset.
std::vector<uint8_t> EncodeObjectArchive(const std::vector<ArchiveKind>& kinds);
