// Export of the fonts (a sheet of glyphs per shape set) and of maps (the
// picture with its overlay tiles burnt in, optionally with the collision
// and way-finding lines and a phase's event boxes over it).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "cli/dalmuri-data/export.h"
#include "cli/dalmuri-data/line_colours.h"
#include "cli/dalmuri-data/recognise.h"
#include "common/bytes.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/format.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/view.h"
#include "text/fonts.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

constexpr int kGlyphGap = 1;

// Glyphs of `columns` x 16 bits in a row with a gap: 1 where a bit is set.
bool WriteGlyphSheet(Export& e, const std::string& name, const uint8_t* glyphs, int count, int columns) {
  // For 16 columns a glyph row takes 2 bytes and a cell is 17 pixels wide; for 8 columns it is 1
  // byte and 9 pixels.
  const int bytesPerRow = columns / 8, cell = columns + kGlyphGap;
  const int width = count * cell, height = 16;
  std::vector<uint8_t> sheet(static_cast<size_t>(width) * height, 0);
  for (int g = 0; g < count; ++g)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < columns; ++x) {
        // Glyphs lie one after another, 16 rows each, the leftmost pixel in the highest bit. With
        // 16 columns, glyph 2, row 3, x 9 is in byte (2 * 16 + 3) * 2 + 1 = 71, under the mask
        // 0x80 >> 1 = 0x40.
        const uint8_t byte = glyphs[(g * height + y) * bytesPerRow + x / 8];
        if (byte & (0x80 >> (x % 8))) sheet[static_cast<size_t>(y) * width + g * cell + x] = 1;
      }
  return WritePicture(e, name, width, height, sheet.data());
}

// A plain line on the picture, clipped to it.
void DrawOn(std::vector<uint8_t>& pixels, int width, int height, int x1, int y1, int x2, int y2, uint8_t colour) {
  // Bresenham's line in whole numbers, with dy kept negative so that one error term serves every
  // direction. From (0,0) to (3,1) it sets (0,0), (1,0), (2,1) and (3,1).
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1), sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  for (int err = dx + dy;;) {
    // Clipping is done per pixel rather than by moving the ends, so the visible part of a line
    // keeps its exact course.
    if (x1 >= 0 && y1 >= 0 && x1 < width && y1 < height) pixels[static_cast<size_t>(y1) * width + x1] = colour;
    if (x1 == x2 && y1 == y2) break;
    // Taken once before both tests, so that the step in x cannot influence the decision for y;
    // both may happen in one round, which gives a diagonal step.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

// The tree's file for the map, read by the game's reader when it exists.
bool ReadBeside(const InfoFile& map, const char* folder, const std::string& name, std::vector<uint8_t>& bytes) {
  return ReadHostFile(FindInFolder(FindInFolder(map.dataRoot, folder), name), bytes);
}

// Works through the game's global state: the readers fill g_dontLines and g_map, and the lines are
// drawn from there. Either line file may be absent, but a bundle asked for by phase must exist.
void DrawMapLines(const Export& e, const InfoFile& file, std::vector<uint8_t>& pixels, int w, int h) {
  const std::string stem = e.stem;
  std::vector<uint8_t> bytes;
  // Clears lines left from an earlier map, which would otherwise be drawn if this map's files add
  // none.
  ResetDontLines();
  if (ReadBeside(file, "DNT", stem + ".DT_", bytes)) {
    ByteReader in(bytes, stem + ".DT_");
    ReadDontLines(in);
    // Only the lines of group 0 are drawn.
    for (int i = 0; i < g_dontLines.groupCount[0]; ++i) {
      const DontLine& l = g_dontLines.groups[0][i];
      DrawOn(pixels, w, h, l.x1, l.y1, l.x2, l.y2, kBlockingColour);
    }
  }
  if (ReadBeside(file, "DNT", stem + ".DN_", bytes)) {
    ByteReader in(bytes, stem + ".DN_");
    ReadLinkedLines(in);
    for (int i = 0; i < g_dontLines.linkedCount; ++i) {
      const LinkedDontLine& l = g_dontLines.linked[i];
      DrawOn(pixels, w, h, l.x1, l.y1, l.x2, l.y2, kNetworkColour);
    }
  }
  ResetDontLines();
  int map = 0;
  // The map number is read after the first character of the stem: "M012" with phase 3 gives
  // "BN012003.All". A negative phase means no event boxes.
  if (e.phase < 0 || std::sscanf(stem.c_str() + 1, "%d", &map) != 1) return;
  const std::string bundle = Format("BN%03d%03d.All", map, e.phase);
  if (!ReadBeside(file, "ALL", bundle, bytes)) FatalError("%s: no such bundle for phase %d", bundle.c_str(), e.phase);
  ByteReader in(bytes, bundle);
  ReadBundleSections(in);
  for (int b = 0; b < g_map.eventCount; ++b) {
    const EventBox& box = g_map.events[b];
    // The modulo closes the outline: the fourth side runs from corner 3 back to corner 0.
    for (int k = 0; k < 4; ++k)
      DrawOn(pixels, w, h, box.cornerX[k], box.cornerY[k], box.cornerX[(k + 1) % 4], box.cornerY[(k + 1) % 4],
             kEventColour);
    // A cross nine pixels wide and high, centred on the enter point.
    DrawOn(pixels, w, h, box.enterX - 4, box.enterY, box.enterX + 4, box.enterY, kEventColour);
    DrawOn(pixels, w, h, box.enterX, box.enterY - 4, box.enterX, box.enterY + 4, kEventColour);
  }
}

}  // namespace

bool ExportFont(Export& e, const InfoFile& file, bool hangul) {
  // The sheets use two colours: index 0 black for the ground and index 1 white for set bits.
  std::memset(e.palette, 0, sizeof e.palette);
  std::memset(e.palette + 3, 255, 3);
  ByteReader in(file.bytes, file.path);
  if (!hangul) {
    uint8_t ascii[kAsciiGlyphs][kGlyph8Bytes];
    ReadAsciiFont(in, ascii);
    return WriteGlyphSheet(e, e.stem + ".png", &ascii[0][0], kAsciiGlyphs, 8);
  }
  auto font = std::make_unique<HangulFont>();
  ReadHangulFont(in, *font);
  bool ok = true;
  for (int s = 0; s < kInitialSets && ok; ++s)
    ok = WriteGlyphSheet(e, e.stem + Format("_initial%d.png", s), &font->initial[s][0][0], kInitialGlyphs, 16);
  for (int s = 0; s < kVowelSets && ok; ++s)
    ok = WriteGlyphSheet(e, e.stem + Format("_vowel%d.png", s), &font->vowel[s][0][0], kVowelGlyphs, 16);
  for (int s = 0; s < kFinalSets && ok; ++s)
    ok = WriteGlyphSheet(e, e.stem + Format("_final%d.png", s), &font->final[s][0][0], kFinalGlyphs, 16);
  return ok;
}

bool ExportMap(Export& e, const InfoFile& file) {
  // Allocated for the first map and kept for later ones.
  if (!g_backgroundImage) AllocChecked(g_backgroundImage, kBackgroundImageSize);
  ReleaseMap();
  ByteReader in(file.bytes, file.path);
  ReadMapFile(in);
  BurnOverlayTiles();
  const int w = g_view.width, h = g_view.height;
  // A copy, so that the lines are drawn on the export alone and the pixels outlast ReleaseMap.
  std::vector<uint8_t> pixels(g_backgroundImage, g_backgroundImage + static_cast<size_t>(w) * h);
  // Only the map's own entries are replaced; the rest of the export palette stays as it was.
  std::memcpy(e.palette, g_palette.working, 3 * kMapPaletteEntries);
  if (e.lines) DrawMapLines(e, file, pixels, w, h);
  ReleaseMap();
  return WritePicture(e, e.stem + ".png", w, h, pixels.data());
}
