/*
 * Serialises line segments into two record layouts, each built in a ByteWriter and handed to `out`
 * only once the whole input has passed. Both encoders run CheckLines before writing any line,
 * because the later narrowing casts rely on its limits, and both take the drawing terms from
 * MakeLineTerms through WriteTerms. The linked layout also compares each line's ends with those of
 * the other lines, which LinksAt does by a full scan.
 */
#include "formats/dont_lines.h"

#include <cstdint>

#include "common/bytes.h"
#include "map/dont_line.h"

namespace {

bool InI16(const LineSegment& l) {
  for (int v : {l.x1, l.y1, l.x2, l.y2})
    if (v < -32768 || v > 32767) return false;
  return true;
}

void WriteTerms(ByteWriter& w, const LineSegment& l) {
  const LineTerms t = MakeLineTerms(l.x1, l.y1, l.x2, l.y2);
  for (int16_t v : {t.steep, t.xStep, t.yStep, t.major, t.minor}) w.I16(v);
}

// Widened to 64 bits because 16-bit coordinates can differ by 65535, whose square does not fit an
// int.
int64_t LengthSquared(const LineSegment& l) {
  const int64_t dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  return dx * dx + dy * dy;
}

// Text in `error` is the sign of failure here, so it must be empty on entry. The length limit is
// on the square: (-20000, 0) to (30000, 0) gives 2,500,000,000, over INT32_MAX, and is refused.
bool CheckLines(const std::vector<LineSegment>& lines, const std::string& what, std::string& error) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!InI16(lines[i])) error = what + " line " + std::to_string(i) + " has a coordinate outside -32768..32767";
    else if (LengthSquared(lines[i]) > INT32_MAX) error = what + " line " + std::to_string(i) + " is too long";
    if (!error.empty()) return false;
  }
  return true;
}

struct EndPoint {
  int x, y;
  bool operator==(const EndPoint&) const = default;
};
EndPoint End(const LineSegment& l, int end) { return end == 0 ? EndPoint{l.x1, l.y1} : EndPoint{l.x2, l.y2}; }

// The other lines that share end `end` of line `i`, as (line, its end).
std::vector<std::pair<int, int>> LinksAt(const std::vector<LineSegment>& lines, size_t i, int end) {
  // A line is not linked to itself, even when its two ends coincide. Another line with both ends
  // on this point yields two links.
  std::vector<std::pair<int, int>> links;
  for (size_t j = 0; j < lines.size(); ++j)
    for (int other = 0; other < 2 && j != i; ++other)
      if (End(lines[j], other) == End(lines[i], end)) links.push_back({static_cast<int>(j), other});
  return links;
}

}  // namespace

bool EncodeDontLineFile(const std::vector<std::vector<LineSegment>>& groups, std::vector<uint8_t>& out,
                        std::string& error) {
  if (groups.size() > kDontLineGroups) {
    error = std::to_string(groups.size()) + " line groups (at most 17)";
    return false;
  }
  ByteWriter w;
  for (int g = 0; g < kDontLineGroups; ++g) {
    // Stands in for groups the caller left out, which are written as a count of 0. Both choices
    // below are const lvalues, so the reference binds without copying a group.
    const std::vector<LineSegment> none;
    const std::vector<LineSegment>& lines = g < static_cast<int>(groups.size()) ? groups[g] : none;
    const std::string what = "group " + std::to_string(g);
    if (lines.size() > kDontLinesPerGroup) {
      error = what + " has " + std::to_string(lines.size()) + " lines (at most 500)";
      return false;
    }
    if (!CheckLines(lines, what, error)) return false;
    w.I16(static_cast<int16_t>(lines.size()));
    for (const LineSegment& l : lines) {
      // A record is 24 bytes: 2 zeros, 8 of coordinates, 4 zeros and 10 of terms.
      w.Zeros(2);
      for (int v : {l.x1, l.y1, l.x2, l.y2}) w.I16(static_cast<int16_t>(v));
      w.Zeros(4);
      WriteTerms(w, l);
    }
  }
  out = w.Data();
  return true;
}

bool EncodeLinkedLineFile(const std::vector<LineSegment>& lines, std::vector<uint8_t>& out, std::string& error) {
  if (lines.size() > kLinkedLines) {
    error = std::to_string(lines.size()) + " linked lines (at most 100)";
    return false;
  }
  if (!CheckLines(lines, "linked", error)) return false;
  ByteWriter w;
  w.I16(static_cast<int16_t>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineSegment& l = lines[i];
    std::vector<std::pair<int, int>> links[2] = {LinksAt(lines, i, 0), LinksAt(lines, i, 1)};
    for (int end = 0; end < 2; ++end)
      if (links[end].size() > kLinksPerEnd) {
        error = "linked line " + std::to_string(i) + " meets " + std::to_string(links[end].size()) + " lines at end " +
                std::to_string(end) + " (at most 4)";
        return false;
      }
    w.I16(0);
    // Both x come before both y here, unlike the order in EncodeDontLineFile.
    for (int v : {l.x1, l.x2, l.y1, l.y2}) w.I16(static_cast<int16_t>(v));
    for (const auto& at : links) w.U8(static_cast<uint8_t>(at.size()));
    for (const auto& at : links)
      for (int k = 0; k < kLinkSlots; ++k) w.U8(static_cast<uint8_t>(k < static_cast<int>(at.size()) ? at[k].first : -1));
    for (const auto& at : links)
      for (int k = 0; k < kLinkSlots; ++k) w.U8(static_cast<uint8_t>(k < static_cast<int>(at.size()) ? at[k].second : -1));
    w.Zeros(4);
    WriteTerms(w, l);
    w.Zeros(2);
    // Fits 32 bits because CheckLines has refused longer lines.
    w.I32(static_cast<int32_t>(LengthSquared(l)));
  }
  out = w.Data();
  return true;
}
