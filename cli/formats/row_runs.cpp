/*
 * Packs indexed pixels into skip-and-copy runs. RowRuns plans a row as pairs, and EncodeRowRuns
 * checks their number before it writes the row, since the count must fit the byte in front.
 */
#include "formats/row_runs.h"

#include <algorithm>

namespace {

constexpr int kMaxField = 255;

// One row as (skip, length) pairs, split so that each fits a byte.
std::vector<std::pair<int, int>> RowRuns(const uint8_t* row, int width, int transparent) {
  std::vector<std::pair<int, int>> runs;
  int x = 0, gapStart = 0;
  // A gap at the end of the row produces no pair, so a fully transparent row is just a count of 0.
  while (x < width) {
    if (row[x] == transparent) {
      ++x;
      continue;
    }
    int end = x;
    while (end < width && row[end] != transparent) ++end;
    int skip = x - gapStart;
    // A gap wider than a byte becomes empty runs of the widest skip.
    for (; skip > kMaxField; skip -= kMaxField) runs.push_back({kMaxField, 0});
    // Only the first piece carries the skip: 300 pixels after a gap of 600 give (255, 0), (255,
    // 0), (90, 255), (0, 45).
    for (int start = x; start < end; start += kMaxField) {
      runs.push_back({skip, std::min(kMaxField, end - start)});
      skip = 0;
    }
    x = gapStart = end;
  }
  return runs;
}

}  // namespace

bool EncodeRowRuns(int width, int height, const uint8_t* pixels, int transparent, std::vector<uint8_t>& out,
                   std::string& error) {
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * width;
    auto runs = RowRuns(row, width, transparent);
    // On failure the rows before this one remain in `out`.
    if (runs.size() > kMaxField) {
      error = "row " + std::to_string(y) + " needs " + std::to_string(runs.size()) + " runs (at most 255)";
      return false;
    }
    out.push_back(static_cast<uint8_t>(runs.size()));
    int x = 0;
    for (auto [skip, length] : runs) {
      x += skip;
      out.push_back(static_cast<uint8_t>(skip));
      out.push_back(static_cast<uint8_t>(length));
      out.insert(out.end(), row + x, row + x + length);
      x += length;
    }
  }
  return true;
}
