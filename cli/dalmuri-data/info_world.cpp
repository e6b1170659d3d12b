// Summaries of the world's formats: map files, bundles, collision lines,
// POT placements and the character files.
#include <algorithm>

#include "cli/dalmuri-data/character_files.h"
#include "cli/dalmuri-data/info.h"
#include "common/bytes.h"
#include "common/fatal.h"
#include "common/files.h"
#include "common/format.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/view.h"
#include "mapdata/pot.h"
#include "video/spans.h"
#include "zs/image.h"

void MapSummary(const InfoFile& file, Summary& s) {
  // The background buffer is allocated by the first map summary and kept for later ones; it has to
  // exist before ReadMapFile runs.
  if (!g_backgroundImage) AllocChecked(g_backgroundImage, kBackgroundImageSize);
  // ReadMapFile fills the globals g_map and g_view, so a map left from an earlier file is dropped
  // first. The release at the end comes after the last use of those globals.
  ReleaseMap();
  ByteReader in(file.bytes, file.path);
  ReadMapFile(in);
  int overlays = 0;
  // A cell counts as an overlay cell when its depthRow is not 0. The count can differ from the
  // number of overlay tiles, which is a separate figure.
  for (int row = 0; row < g_view.cellsY; ++row)
    for (int column = 0; column < g_view.cellsX; ++column) overlays += CellAt(column, row).depthRow != 0;
  s.Size(g_view.width, g_view.height).Say("%d x %d cells", g_view.cellsX, g_view.cellsY);
  s.Num("cellsX", g_view.cellsX).Num("cellsY", g_view.cellsY);
  s.Count("tiles", g_map.tileCount, "overlay tiles").Count("overlayCells", overlays, "overlay cells");
  ReleaseMap();
}

namespace {

// Lists placements for both POT files and bundles. Actors are numbered from 1, so the first
// element of the vector is "actor 1"; event boxes and objects are numbered from 0.
void PlacementsSummary(const std::vector<CharacterPlacement>& placements, Summary& s) {
  Summary& group = s.Item("characters").Count("count", static_cast<long long>(placements.size()), "placed");
  for (size_t i = 0; i < placements.size(); ++i) {
    const CharacterPlacement& p = placements[i];
    group.Item(Format("actor %zu", i + 1)).Say("character %d", p.charId).Num("charId", p.charId)
        .Say("at (%d, %d)", p.x, p.y).Num("x", p.x).Num("y", p.y).Say("direction %d", p.dir).Num("dir", p.dir)
        .Say(p.invisible ? "hidden" : "shown").Num("invisible", p.invisible);
  }
}

void EventsSummary(const std::vector<EventBox>& events, Summary& s) {
  Summary& group = s.Item("event boxes").Count("count", static_cast<long long>(events.size()), "boxes");
  for (size_t i = 0; i < events.size(); ++i) {
    const EventBox& e = events[i];
    std::string corners;
    // Joins the four corners with a space before each but the first, giving text such as "(1, 2)
    // (3, 4)" and so on.
    for (int c = 0; c < 4; ++c) corners += Format("%s(%d, %d)", c ? " " : "", e.cornerX[c], e.cornerY[c]);
    group.Item(Format("box %zu", i)).Say("type %d", e.type).Num("type", e.type).Say("corners %s", corners.c_str())
        .Say("enter (%d, %d)", e.enterX, e.enterY).Num("enterX", e.enterX).Num("enterY", e.enterY);
  }
}

// Takes a pointer and a count, so that the vector of a POT and the global array of a loaded bundle
// can be passed without a copy.
void ObjectsSummary(const MapObjectPlacement* objects, size_t count, Summary& s) {
  Summary& group = s.Item("objects").Count("count", static_cast<long long>(count), "placed");
  for (size_t i = 0; i < count; ++i) {
    const MapObjectPlacement& o = objects[i];
    group.Item(Format("object %zu", i)).Say("kind %d", o.kind).Num("kind", o.kind).Say("at (%d, %d)", o.x, o.y)
        .Num("x", o.x).Num("y", o.y).Say("state %d", o.state).Num("state", o.state).Say("shape %d", o.shape)
        .Num("shape", o.shape);
  }
}

void FlagsSummary(uint8_t colourCycling, uint8_t passers, uint32_t passerTemplate, Summary& s) {
  s.Item("flags").Say("colour cycling %d", colourCycling).Num("colourCycling", colourCycling)
      .Say("passers-by %d", passers).Num("passers", passers).Say("template %u", passerTemplate)
      .Num("passerTemplate", passerTemplate);
}

// The common end of the text and binary POT summaries: both decode into PotData and are shown
// alike from here on.
void PotSummary(const PotData& pot, Summary& s) {
  // The map's name is shown only when the POT holds one.
  if (!pot.mapFileName.empty()) s.Say("for %s", pot.mapFileName.c_str()).Str("map", pot.mapFileName);
  s.Count("characters", static_cast<long long>(pot.placements.size()), "characters");
  s.Count("events", static_cast<long long>(pot.events.size()), "event boxes");
  // A POT without objects gets neither the count nor the list, while characters and events are
  // listed even when there are none.
  if (!pot.objects.empty()) s.Count("objects", static_cast<long long>(pot.objects.size()), "objects");
  if (!pot.objects.empty()) ObjectsSummary(pot.objects.data(), pot.objects.size(), s);
  FlagsSummary(pot.colourCycling, pot.passers, pot.passerTemplate, s);
  PlacementsSummary(pot.placements, s);
  EventsSummary(pot.events, s);
}

}  // namespace

void BundleSummary(const InfoFile& file, Summary& s) {
  // The sections are read into g_map, so what an earlier file left there is released first.
  ReleaseMap();
  ByteReader in(file.bytes, file.path);
  ReadBundleSections(in);
  // The script section is read with the same reader, from where ReadBundleSections stopped, so
  // these two calls cannot change places.
  const ScriptSection script = ReadScriptSection(in);
  const MapState& m = g_map;
  s.Count("objects", m.objectCount, "objects").Count("characters", m.characterCount, "characters");
  s.Count("events", m.eventCount, "event boxes");
  s.Say("script of %d bytes with %d entries", script.codeSize, script.entryCount);
  s.Num("codeSize", script.codeSize).Num("entries", script.entryCount);
  ObjectsSummary(m.objectPlacements, m.objectCount, s);
  FlagsSummary(m.colourCycling, m.passers, m.passerTemplate, s);
  // The characters start at slot 1 of the global array, so slot 0 is skipped: with 3 characters,
  // slots 1 to 3 are copied. The copy starts at index 0, which PlacementsSummary turns back into
  // actor numbers from 1.
  PlacementsSummary(std::vector<CharacterPlacement>(m.placements + 1, m.placements + 1 + m.characterCount), s);
  EventsSummary(std::vector<EventBox>(m.events, m.events + m.eventCount), s);
  // `m` refers to g_map, so the release has to wait until all the lists above are written.
  ReleaseMap();
}

void DontLinesSummary(const InfoFile& file, Summary& s) {
  // The reader fills the global g_dontLines; it is reset before the read and again at the end, so
  // that no lines pass from one file to the next.
  ResetDontLines();
  ByteReader in(file.bytes, file.path);
  ReadDontLines(in);
  int total = 0;
  // A negative group count is taken as 0, so it cannot lower the total: counts of 5, -1 and 2 give
  // 7.
  for (int g = 0; g < kDontLineGroups; ++g) total += std::max<int>(0, g_dontLines.groupCount[g]);
  // Group 0 is the one shown as blocking; its lines are part of the total too.
  s.Count("lines", total, "lines").Say("%d blocking", std::max<int>(0, g_dontLines.groupCount[0]));
  for (int g = 0; g < kDontLineGroups; ++g)
    if (g_dontLines.groupCount[g] > 0) s.Item(Format("group %d", g)).Count("lines", g_dontLines.groupCount[g], "lines");
  ResetDontLines();
}

void LinkedLinesSummary(const InfoFile& file, Summary& s) {
  ResetDontLines();
  ByteReader in(file.bytes, file.path);
  ReadLinkedLines(in);
  int links = 0;
  // Each line has one link count for each of its two ends. A line with 2 links at one end and 1 at
  // the other adds 3.
  for (int i = 0; i < g_dontLines.linkedCount; ++i)
    links += g_dontLines.linked[i].linkCount[0] + g_dontLines.linked[i].linkCount[1];
  s.Count("lines", g_dontLines.linkedCount, "lines").Count("links", links, "links at their ends");
  ResetDontLines();
}

void TextPotSummary(const InfoFile& file, Summary& s) {
  PotData pot;
  std::string error;
  // A text that does not decode ends the summary here, before anything is written to `s`.
  if (!DecodeTextPot(std::string(file.bytes.begin(), file.bytes.end()), file.path, pot, error))
    FatalError("%s", error.c_str());
  PotSummary(pot, s);
}

void BinaryPotSummary(const InfoFile& file, Summary& s) {
  ByteReader in(file.bytes, file.path);
  PotSummary(DecodeBinaryPot(in), s);
}

void AnimationIndexSummary(const InfoFile& file, Summary& s) {
  CharacterFilesRead files;
  // The given file is the index, and the pixel file is looked up in the data tree. The open files
  // and g_animation are shared state, so everything is read before CloseCharacterFiles at the end.
  OpenCharacterFiles(file.path, CharacterImagesPath(file.dataRoot), files);
  s.Count("characters", static_cast<long long>(files.charIds.size()), "characters")
      .Count("entries", g_animation.indexCount, "index entries");
  for (int id : files.charIds) {
    const std::unique_ptr<AnimationSet> set = ReadCharacterSet(files, id);
    int frames = 0, animations = 0;
    for (const DirectionSet& d : set->directions) {
      frames += d.frameCount;
      // Only animations with at least one step count; the table entries without steps are unused
      // slots.
      for (const AnimationDescriptor& a : d.animations) animations += a.stepCount > 0;
    }
    // `animations` was added up over all directions, so it is divided by their number: 40 over 8
    // directions shows 5. The division rounds down when the directions differ. `frames` stays the
    // sum over all directions.
    s.Item(Format("character %d", id)).Num("charId", id).Count("animations", animations / kDirections,
                                                               "animations a direction")
        .Count("frames", frames, "frames");
  }
  CloseCharacterFiles();
}

// Every frame the index names, read by the game's frame reader.
void AnimationImagesSummary(const InfoFile& file, Summary& s) {
  CharacterFilesRead files;
  // Here the given file holds the pixels, so it goes second and the index is looked up in the
  // tree, the reverse of AnimationIndexSummary.
  OpenCharacterFiles(AnimationIndexPath(file.dataRoot), file.path, files);
  size_t frames = 0;
  for (int id : files.charIds) {
    // ReadCharacterData is called for its frames, not just for their number: a frame that cannot
    // be read shows up here.
    const CharacterData c = ReadCharacterData(files, id);
    for (const DirectionData& d : c.directions) frames += d.frames.size();
  }
  s.Count("bytes", static_cast<long long>(file.bytes.size()), "bytes")
      .Count("frames", static_cast<long long>(frames), "frames")
      .Count("characters", static_cast<long long>(files.charIds.size()), "characters")
      .Say("indexed by %s", files.infoPath.c_str());
  CloseCharacterFiles();
}

// The index's size is the first entry's offset: entries follow it.
void CharacterActionsSummary(const InfoFile& file, Summary& s) {
  ByteReader in(file.bytes, file.path);
  const uint32_t first = in.U32();
  // The index consists of 4-byte offsets, so its size must be a multiple of 4, hold at least one
  // and end within the file. This bounds the loop below: a first offset of 400 means 100 character
  // numbers, 0 to 99.
  if (first < 4 || first % 4 != 0 || first > file.bytes.size())
    in.Fail("the first entry lies at %u, which is not after a whole index", first);
  const int numbers = static_cast<int>(first / 4);
  int withActions = 0;
  for (int id = 0; id < numbers; ++id) {
    const CharacterActions a = ReadCharacterActions(in, id);
    // A stored action with a negative `anim` is an empty slot and is not counted.
    const int actions = static_cast<int>(std::count_if(std::begin(a.actions), std::end(a.actions),
                                                       [](const StoredAction& x) { return x.anim >= 0; }));
    // Numbers with neither actions nor special moves get no item, so "numbers" can be larger than
    // "with actions".
    if (actions == 0 && a.specialCount <= 0) continue;
    ++withActions;
    // specialCount can be negative for a character that has actions; it is then shown as 0.
    s.Item(Format("character %d", id)).Num("charId", id).Count("actions", actions, "actions")
        .Count("specials", std::max<int>(0, a.specialCount), "special moves");
  }
  s.Count("numbers", numbers, "character numbers").Count("characters", withActions, "with actions");
}
