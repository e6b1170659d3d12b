/*
 * Loads a map's collision and way-finding lines into g_dontLines and answers questions about them.
 * The file readers find the bytes and pass them to the stream readers, which check counts,
 * stepping terms and links while storing. BuildDontLineGrid then rasterises group 0 into coarse
 * cells, so it has to run after the lines are read; GridCellMarked reads the result. Group0Line
 * and LineYAt work on the exact lines instead.
 */
#include "map/dont_lines.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/bytes.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/korean.h"
#include "common/paths.h"

DontLineState g_dontLines;

namespace {

// ".\DNT\" and the map file name with everything from its first "." replaced.
void LineFilePath(PathBuffer& path, const char* mapFileName, const char* extension) {
  char name[kPathSize];
  // The precision copies only what stands before the first ".": "m012.map" with ".DT_" gives
  // "m012.DT_".
  std::snprintf(name, sizeof name, "%.*s%s", static_cast<int>(std::strcspn(mapFileName, ".")), mapFileName, extension);
  LocalPath(path, ".\\DNT\\", name);
}

DontLine ReadDontLine(ByteReader& in) {
  DontLine l;
  l.open = in.U8();
  l.spare1 = in.U8();
  l.x1 = in.I16();
  l.y1 = in.I16();
  l.x2 = in.I16();
  l.y2 = in.I16();
  l.spare10 = in.I16();
  l.spare12 = in.I16();
  // A braced list is evaluated left to right, so the five reads keep the file's order: steep,
  // xStep, yStep, major, minor.
  l.terms = {in.I16(), in.I16(), in.I16(), in.I16(), in.I16()};
  return l;
}

LinkedDontLine ReadLinkedLine(ByteReader& in) {
  LinkedDontLine l;
  l.spare0 = in.I16();
  l.x1 = in.I16();
  l.x2 = in.I16();
  l.y1 = in.I16();
  l.y2 = in.I16();
  in.Read(l.linkCount, 2);
  in.Read(l.linkedLine, sizeof l.linkedLine);
  in.Read(l.linkedEnd, sizeof l.linkedEnd);
  in.Read(l.spare32, sizeof l.spare32);
  l.terms = {in.I16(), in.I16(), in.I16(), in.I16(), in.I16()};
  l.spare46 = in.I16();
  l.lengthSquared = in.I32();
  return l;
}

// The stepper walks a line by its stored terms: the error only comes back
// below zero, and each step only moves the minor axis once, when the minor
// magnitude is no larger than the major one. Other terms would make line
// tests in play overflow or run for billions of rounds.
bool SteppableTerms(const LineTerms& t) { return t.minor >= 0 && t.minor <= t.major; }

void MarkCell(int cx, int cy) {
  if (cx >= 0 && cy >= 0 && cx < kGridSide && cy < kGridSide) g_dontLines.grid[cx * kGridSide + cy] = 1;
}

// Bresenham over cells, not pixels, so the terms are worked out afresh from the cell coordinates.
// From cell (0, 0) to (4, 2), major is 4 and minor 2, and the marked cells are (0, 0), (1, 1), (2,
// 1) and (3, 2). When both ends share a cell, major is 0 and nothing is marked.
void MarkLine(const DontLine& line) {
  int a = line.x1 / kGridCellPixels, b = line.y1 / kGridCellPixels;
  const int c = line.x2 / kGridCellPixels, d = line.y2 / kGridCellPixels;
  const int dx = c - a, dy = d - b;
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  const bool steep = std::abs(dy) > std::abs(dx);
  const int major = std::max(std::abs(dx), std::abs(dy)), minor = std::min(std::abs(dx), std::abs(dy));
  int e = 2 * minor - major;
  for (int i = 0; i < major; ++i) {
    MarkCell(a, b);
    for (; e >= 0; e -= 2 * major) {
      if (steep) a += sx;
      else b += sy;
    }
    if (steep) b += sy;
    else a += sx;
    e += 2 * minor;
  }
}

}  // namespace

void ResetDontLines() { g_dontLines = {}; }

void ReadDontLines(ByteReader& in) {
  for (int g = 0; g < kDontLineGroups; ++g) {
    const int16_t count = in.I16();
    // Checked before the loop, since the count bounds the writes into the group's array. A
    // negative count passes and reads no lines.
    if (count > kDontLinesPerGroup) in.Fail("group %d holds %d lines (at most %d)", g, count, kDontLinesPerGroup);
    g_dontLines.groupCount[g] = count;
    for (int i = 0; i < count; ++i) {
      const DontLine& l = g_dontLines.groups[g][i] = ReadDontLine(in);
      if (!SteppableTerms(l.terms))
        in.Fail("group %d, line %d: terms major %d, minor %d (0 <= minor <= major)", g, i, l.terms.major,
                l.terms.minor);
    }
  }
}

void ReadLinkedLines(ByteReader& in) {
  const int16_t count = in.I16();
  if (count > kLinkedLines) in.Fail("%d linked lines (at most %d)", count, kLinkedLines);
  g_dontLines.linkedCount = count;
  for (int i = 0; i < count; ++i) {
    LinkedDontLine& l = g_dontLines.linked[i] = ReadLinkedLine(in);
    if (!SteppableTerms(l.terms))
      in.Fail("line %d: terms major %d, minor %d (0 <= minor <= major)", i, l.terms.major, l.terms.minor);
    for (int end = 0; end < 2; ++end) {
      if (l.linkCount[end] > kLinksPerEnd) in.Fail("line %d: %d links at end %d (at most %d)", i, l.linkCount[end], end, kLinksPerEnd);
      // Only the slots in use are checked. A link may name a line further on in the file, so it is
      // held against the full count, and the mask lets only end 0 or 1 through.
      for (int k = 0; k < l.linkCount[end]; ++k)
        if (l.linkedLine[end][k] < 0 || l.linkedLine[end][k] >= count || (l.linkedEnd[end][k] & ~1))
          in.Fail("line %d: link %d at end %d names line %d end %d of %d lines", i, k, end, l.linkedLine[end][k],
                  l.linkedEnd[end][k], count);
    }
  }
}

bool ReadDontLineFile(const char* mapFileName) {
  PathBuffer path;
  LineFilePath(path, mapFileName, ".DT_");
  // Cleared before the file is looked for, so a map without one does not keep the previous map's
  // lines. The old records stay in the arrays, but no count reaches them.
  std::fill(std::begin(g_dontLines.groupCount), std::end(g_dontLines.groupCount), 0);
  std::vector<uint8_t> bytes;
  if (!ReadWholeIfExists(path, bytes)) return false;
  ByteReader in(bytes, path);
  ReadDontLines(in);
  return true;
}

bool ReadLinkedLineFile(const char* mapFileName) {
  PathBuffer path;
  LineFilePath(path, mapFileName, ".DN_");
  // Same rule as for the groups: a missing file must leave no linked lines.
  g_dontLines.linkedCount = 0;
  std::vector<uint8_t> bytes;
  if (!ReadWholeIfExists(path, bytes)) return false;
  ByteReader in(bytes, path);
  ReadLinkedLines(in);
  return true;
}

bool GridCellMarked(int cx, int cy) {
  return cx >= 0 && cy >= 0 && cx < kGridSide && cy < kGridSide && g_dontLines.grid[cx * kGridSide + cy] != 0;
}

void BuildDontLineGrid() {
  // Marks only ever set cells, so those of the earlier lines have to be wiped first.
  std::memset(g_dontLines.grid, 0, sizeof g_dontLines.grid);
  for (int i = 0; i < g_dontLines.groupCount[0]; ++i) MarkLine(g_dontLines.groups[0][i]);
}

const DontLine& Group0Line(int index) {
  // With an empty group 0 every index is fatal. The reference returned points into g_dontLines, so
  // reading another map's lines changes what it shows.
  if (index < 0 || index >= g_dontLines.groupCount[0]) FatalError("%s", K("돈트라인의 갯수보다 비교하려는 값이 더 큽니다."));
  return g_dontLines.groups[0][index];
}

// On a line from (0, 0) to (10, 4), x = 5 takes 5 steps: e starts at -2, y rises in the second and
// fourth step, and the result is 2. If x2 is not greater than x1 there are no steps and y1 comes
// back.
int LineYAt(const DontLine& line, int x) {
  const LineTerms& t = line.terms;
  const int steps = std::min(std::max(x - line.x1, 1), line.x2 - line.x1);
  int y = line.y1, e = 2 * t.minor - t.major;
  // Only the y of the stepped point matters; x moves in step with it.
  for (int i = 0; i < steps; ++i) {
    // Without the test on major this loop would never end for terms of zero, as e would stay at 0.
    for (; e >= 0 && t.major > 0; e -= 2 * t.major)
      if (!t.steep) y += t.yStep;
    if (t.steep) y += t.yStep;
    e += 2 * t.minor;
  }
  return y;
}
