#pragma once
// Map files, bundles and line files written byte by byte from their
// layouts (not by the project's writers), and a data tree to load them from.
// Everything a map load built, released: the teardown of a loaded world.
// A 20-row tile: `width` opaque pixels of `colour` from column `skip` on each row.
#include <cstdint>
#include <vector>

#include "actors/actors.h"
#include "common/files.h"
#include "formats/character_actions.h"
#include "formats/character_animations.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "script/runtime.h"
#include "sprites/animation_sets.h"
#include "tests/sprites/fixtures.h"

inline std::vector<uint8_t> BarTile(uint8_t colour, int skip = 0, int width = 20) {
  Le t;
  for (int row = 0; row < 20; ++row) {
    t.u8(1).u8(skip).u8(width);
    for (int x = 0; x < width; ++x) t.u8(colour);
  }
  return t.b;
}

// A map file: the picture's pixel at (x, y) is (x + 3 * y) % 100 unless set.
struct MapBytes {
  int width = 60;
  int height = 40;
  std::vector<std::pair<int, MapCell>> cells;  // cell index, record
  std::vector<std::vector<uint8_t>> tiles;
  int tileCount = -1;     // stored T; -1: the number of tiles
  uint8_t paletteSeed = 1;

  uint8_t Pixel(int x, int y) const { return static_cast<uint8_t>((x + 3 * y) % 100); }

  std::vector<uint8_t> Build() const {
    Le f;
    for (int i = 0; i < 10; ++i) f.u8(0xEE);
    f.u16(width).u16(height);
    std::vector<MapCell> grid(10000, MapCell{0, 0});
    for (const auto& [index, cell] : cells) grid[index] = cell;
    for (const MapCell& c : grid) f.u16(c.depthRow).u16(c.tile);
    for (int i = 0; i < 802; ++i) f.u8(0xEE);
    f.u16(tileCount >= 0 ? tileCount : static_cast<int>(tiles.size())).u16(0);
    uint32_t total = 0;
    for (const auto& t : tiles) {
      f.u16(static_cast<int>(t.size()));
      total += static_cast<uint32_t>(t.size());
    }
    f.u32(total);
    for (const auto& t : tiles) f.append(t);
    for (int i = 0; i < 128; ++i) f.u8(0);  // a PCX header the loader does not read
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) f.u8(Pixel(x, y));  // all below 0xC0: one byte a pixel
    f.u8(12);
    for (int i = 0; i < 768; ++i) f.u8((i * paletteSeed) & 0xFF);
    return f.b;
  }
};

// A script section with no code and no entries.
inline std::vector<uint8_t> EmptyScript() { return Le().u32(0).u32(0).b; }

// A bundle: objects (10 bytes each) only when given, flags, characters, events, script.
struct BundleBytes {
  std::vector<std::vector<int>> objects;     // state, kind, shape, x, y
  int cycling = 0;
  int passers = 0;
  int passerTemplate = 0;
  std::vector<std::vector<int>> characters;  // invisible, charId, dir, anim, x, y
  std::vector<std::vector<int>> events;      // type, x1, y1, .. x4, y4, enterX, enterY
  std::vector<uint8_t> script = EmptyScript();
  int spare = 0x55;  // the bytes the loader does not read

  std::vector<uint8_t> Build() const {
    Le f;
    f.u8(objects.empty() ? 0 : 1);
    if (!objects.empty()) f.u32(static_cast<int64_t>(objects.size()));
    for (const auto& o : objects) f.u8(o[0]).u8(spare).u16(o[1]).u8(o[2]).u8(spare).u16(o[3]).u16(o[4]);
    f.u8(cycling).u8(passers).u32(passerTemplate);
    f.u32(static_cast<int64_t>(characters.size()));
    for (const auto& c : characters) f.u8(c[0]).u8(spare).u16(c[1]).u8(c[2]).u8(c[3]).u16(c[4]).u16(c[5]);
    f.u32(static_cast<int64_t>(events.size()));
    for (const auto& e : events)
      for (int v : e) f.u16(v);
    return f.append(script).b;
  }
};

// A ".DT_" file: group g holds the given lines (x1, y1, x2, y2) with zero
// terms, or the stored count alone when `counts` says so.
inline std::vector<uint8_t> DontLineBytes(const std::vector<std::vector<std::vector<int>>>& groups,
                                          const std::vector<int>& counts = {}) {
  Le f;
  for (int g = 0; g < 17; ++g) {
    const int stored = g < static_cast<int>(counts.size()) ? counts[g] : g < static_cast<int>(groups.size()) ? static_cast<int>(groups[g].size()) : 0;
    f.u16(stored & 0xFFFF);
    if (g >= static_cast<int>(groups.size())) continue;
    for (const auto& l : groups[g]) {
      f.u8(7).u8(8);
      for (int v : l) f.u16(v & 0xFFFF);
      f.u16(9).u16(10);
      for (int i = 0; i < 5; ++i) f.u16(0);
    }
  }
  return f.b;
}

// "all.tx_", "all.ifo" and "CDCHAR/all.img" for the characters `ids`: action 0
// plays animation 0, one 1 x 1 frame in every direction.
inline void WriteCharacterFiles(const TempRoot& root, std::initializer_list<int> ids) {
  std::vector<std::pair<int, CharacterActions>> actions;
  std::vector<CharacterData> animations;
  for (int c : ids) {
    CharacterActions a;
    a.actions[0] = {0, 0, 0};
    actions.push_back({c, a});
    CharacterData d;
    d.charId = c;
    for (DirectionData& dir : d.directions) {
      dir.frames.push_back({1, 1, 0, 0, {1, 0, 1, 200}});
      dir.animations.push_back({{0, 0}});
    }
    animations.push_back(d);
  }
  root.Write("all.tx_", EncodeCharacterActions(actions));
  CharacterFiles files;
  std::string error;
  ASSERT_TRUE(EncodeCharacterFiles(animations, files, error)) << error;
  root.Write("all.ifo", files.info);
  root.Write("CDCHAR/all.img", files.images);
}
