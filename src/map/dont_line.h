#pragma once
// Collision line records as the ".DT_" and ".DN_" files store them, and the
// Bresenham terms that every line carries ready-made.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

constexpr int kDontLineGroups = 17;
constexpr int kDontLinesPerGroup = 500;
constexpr int kLinkedLines = 100;
constexpr int kLinksPerEnd = 4;  // stored in five slots per end
constexpr int kLinkSlots = 5;

// The terms of the line stepper: steep when |dy| > |dx| (equal magnitudes
// are not steep), the steps from the signed differences, major and minor
// the larger and the smaller magnitude.
struct LineTerms {
  int16_t steep;
  int16_t xStep;
  int16_t yStep;
  int16_t major;
  int16_t minor;
};

inline LineTerms MakeLineTerms(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const bool steep = dy > dx;
  return {static_cast<int16_t>(steep), static_cast<int16_t>(x2 >= x1 ? 1 : -1), static_cast<int16_t>(y2 >= y1 ? 1 : -1),
          static_cast<int16_t>(steep ? dy : dx), static_cast<int16_t>(steep ? dx : dy)};
}

// A blocking line (24 bytes in the file). The first byte is the open flag of
// an object's base line; file lines carry it and the spare words as stored.
struct DontLine {
  uint8_t open;
  uint8_t spare1;
  int16_t x1, y1, x2, y2;
  int16_t spare10, spare12;
  LineTerms terms;
};
static_assert(sizeof(DontLine) == 24 && offsetof(DontLine, terms) == 14);

// The end points of either kind of line, and its terms.
template <class Line>
void SetLineEnds(Line& line, int x1, int y1, int x2, int y2) {
  line.x1 = static_cast<int16_t>(x1);
  line.y1 = static_cast<int16_t>(y1);
  line.x2 = static_cast<int16_t>(x2);
  line.y2 = static_cast<int16_t>(y2);
  line.terms = MakeLineTerms(x1, y1, x2, y2);
}

// A closed line from (x1, y1) to (x2, y2) with its terms.
inline DontLine MakeDontLine(int x1, int y1, int x2, int y2) {
  DontLine line{};
  SetLineEnds(line, x1, y1, x2, y2);
  return line;
}

// A way-finding line (52 bytes): its end points (stored x1, x2, y1, y2), the
// lines that share each end, its terms and its squared length.
struct LinkedDontLine {
  int16_t spare0;
  int16_t x1, x2, y1, y2;
  uint8_t linkCount[2];
  int8_t linkedLine[2][kLinkSlots];  // -1 where unused
  int8_t linkedEnd[2][kLinkSlots];
  uint8_t spare32[4];
  LineTerms terms;
  int16_t spare46;
  int32_t lengthSquared;
};
static_assert(sizeof(LinkedDontLine) == 52 && offsetof(LinkedDontLine, terms) == 36 &&
              offsetof(LinkedDontLine, lengthSquared) == 48);

// A way-finding line from (x1, y1) to (x2, y2) with its terms and squared
// length, linked to nothing.
inline LinkedDontLine MakeLinkedLine(int x1, int y1, int x2, int y2) {
  LinkedDontLine line{};
  SetLineEnds(line, x1, y1, x2, y2);
  for (auto& end : line.linkedLine)
    for (int8_t& l : end) l = -1;
  const int64_t dx = x2 - x1, dy = y2 - y1;
  line.lengthSquared = static_cast<int32_t>(dx * dx + dy * dy);
  return line;
}
