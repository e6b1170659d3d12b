// mkdemo's cast step: every character drawn in its eight directions into
// "all.ifo" and "all.img", its action tables into "all.tx_", and its
// standing picture into the editor's ".os1" files.
#include "mkdemo/cast.h"

#include <cstdio>
#include <map>

#include "formats/character_actions.h"
#include "formats/character_animations.h"
#include "mkdemo/cast_members.h"
#include "mkdemo/demo.h"
#include "mkdemo/sprite_art.h"

namespace {

// The canvas cut to what is drawn, with the foot point kept.
bool CropFrame(const Canvas& c, CharacterFrameData& out) {
  // The bounds start inside out, so the first drawn pixel sets all four; right stays -1 if there
  // is none.
  int left = c.width, top = c.height, right = -1, bottom = -1;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      if (c.Get(x, y) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // An empty canvas becomes one clear pixel, as the cut needs a size of at least 1 x 1.
  if (right < 0) left = right = top = bottom = 0;
  Canvas cut(right - left + 1, bottom - top + 1);
  for (int y = 0; y < cut.height; ++y)
    for (int x = 0; x < cut.width; ++x) cut.Set(x, y, c.Get(left + x, top + y));
  out.width = static_cast<int16_t>(cut.width);
  out.height = static_cast<int16_t>(cut.height);
  // The foot point measured from the cut's corner: with left 30 and top 20, (40, 82) becomes (10,
  // 62).
  out.xOffset = static_cast<int16_t>(kFootX - left);
  out.yOffset = static_cast<int16_t>(kFootY - top);
  out.runs.clear();
  return CanvasRuns(cut, "character frame", out.runs);
}

// One direction of a character: each motion's frames, a frame drawn twice
// stored once.
bool DrawDirection(const CastMember& m, int dir, DirectionData& out) {
  // Maps encoded runs to a frame number. It lives for one direction, so a character's animations
  // share frames there but directions don't.
  std::map<std::vector<uint8_t>, int16_t> index;
  for (const CastAnimation& a : m.animations) {
    const Motion motion = MakeMotion(a.move);
    // The code is itself the index, so codes that are skipped leave empty animations. The list
    // only grows: code 5 after code 1 makes it six long.
    if (out.animations.size() <= static_cast<size_t>(a.code)) out.animations.resize(a.code + 1);
    for (size_t f = 0; f < motion.frames.size(); ++f) {
      CharacterFrameData frame;
      // A prop ignores both pose and direction, so its repeated frames collapse into one stored
      // picture.
      const Canvas c = m.prop ? DrawProp(m.propKind) : DrawFigure(m.look, motion.frames[f], dir);
      if (!CropFrame(c, frame)) return false;
      // The number offered is the size before the push below, which is where a new frame lands.
      // For known runs emplace keeps the old number.
      auto [it, added] = index.emplace(frame.runs, static_cast<int16_t>(out.frames.size()));
      if (added) out.frames.push_back(frame);
      // A motion with strikes needs one for each frame; one without gets 0 throughout.
      const int16_t strike = motion.strikes.empty() ? 0 : static_cast<int16_t>(motion.strikes[f]);
      out.animations[a.code].push_back({it->second, strike});
    }
  }
  return true;
}

CharacterActions ActionTable(const CastMember& m) {
  CharacterActions t;
  for (const CastAction& a : m.actions) t.actions[a.slot] = {a.code, a.moveKind, a.airborne};
  for (const CastAction& s : m.specials) t.specials[s.slot] = {s.code, s.moveKind, s.airborne};
  t.specialCount = static_cast<int8_t>(m.specials.size());
  return t;
}

bool WriteEditorPicture(const Demo& demo, const CharacterData& c) {
  CharacterFrameData standing[8];
  // Needs animation code 0 with at least one frame in all eight directions; its first frame is the
  // standing picture.
  for (int d = 0; d < 8; ++d) standing[d] = c.directions[d].frames[c.directions[d].animations[0][0].frame];
  char name[32];
  // Id 7 gives "007.os1" and 400 gives "400.os1", but 412 goes to the map folder as "4128.os1".
  if (c.charId > 400) std::snprintf(name, sizeof name, "CD/CD_CHAR/map/%03d8.os1", c.charId);
  else std::snprintf(name, sizeof name, "CD/CD_CHAR/%03d.os1", c.charId);
  return WriteDemoFile(demo, name, EncodeEditorPicture(standing));
}

}  // namespace

bool MakeCast(const Demo& demo) {
  std::vector<CharacterData> characters;
  std::vector<std::pair<int, CharacterActions>> tables;
  for (const CastMember& m : DemoCast()) {
    CharacterData c;
    c.charId = m.charId;
    for (int d = 0; d < 8; ++d)
      if (!DrawDirection(m, d, c.directions[d])) return false;
    // Has to come before the move below, which empties c. Pictures already written stay on disk if
    // a later character fails.
    if (!WriteEditorPicture(demo, c)) return false;
    characters.push_back(std::move(c));
    tables.push_back({m.charId, ActionTable(m)});
  }
  CharacterFiles files;
  std::string error;
  // Takes the whole cast at once, so the three shared files are written only after every character
  // has been drawn.
  if (!EncodeCharacterFiles(characters, files, error)) {
    std::fprintf(stderr, "mkdemo: all.ifo: %s\n", error.c_str());
    return false;
  }
  // Stops at the first write that fails, leaving the files before it in place.
  return WriteDemoFile(demo, "all.ifo", files.info) && WriteDemoFile(demo, "CDCHAR/all.img", files.images) &&
         WriteDemoFile(demo, "all.tx_", EncodeCharacterActions(tables));
}
