// dalmuri-data check DIR: loads a whole data tree as the game would, without
// running it, and names every problem with its file: each file through its
// reader, the files start-up needs, every map in every phase its bundles
// give, and what the bundles name (characters, object kinds, places).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <strings.h>

#include "cli/dalmuri-data/commands.h"
#include "cli/dalmuri-data/data_file.h"
#include "cli/dalmuri-data/info.h"
#include "cli/dalmuri-data/world_setup.h"
#include "common/bytes.h"
#include "common/fatal.h"
#include "common/format.h"
#include "common/korean.h"
#include "common/variables.h"
#include "map/map.h"
#include "map/view.h"
#include "script/load_map.h"
#include "sound/sound.h"
#include "sprites/animation_sets.h"
#include "sprites/object_sets.h"

namespace fs = std::filesystem;

namespace {

// What start-up, the screens and the mini-games load by name.
const char* const kStartupFiles[] = {
    "all.ifo", "all.tx_", "ALL.OS_", "CDCHAR/all.img", "SCRIPT/Zs.Dat", "CDDATA/G.pal", "CDDATA/han.fnt",
    "CDDATA/eng.fnt", "CDDATA/shadow.dat", "CDDATA/New2.dat", "CDDATA/effc.dat", "CDDATA/effd.dat",
    "CDDATA/Board.dat", "CDDATA/sitem.dat", "CDDATA/uitem.dat", "CDDATA/new4.dat", "CDDATA/time.dat",
    "CDDATA/NMenu.dat", "CDDATA/new3.dat", "CDDATA/item3.dat", "CDDATA/BFace.dat", "CDDATA/GFace.dat",
    "CDDATA/logo2.dat", "CDDATA/batang.pat", "CDDATA/Ntitle.dat", "CDDATA/start.dat", "CDDATA/char.dat",
    "CDDATA/NLsave.dat", "CDDATA/nsound.dat", "CDDATA/NStore.dat", "CDDATA/Midium.dat", "CDDATA/mini.pal",
    "CDDATA/litem.dat", "CDDATA/sabal.dat", "CDDATA/mini3.dat", "CDDATA/mini4.dat", "CDDATA/mini5.dat",
};

struct Check {
  std::string root;
  int files = 0;
  int problems = 0;
};

void Problem(Check& c, const std::string& file, const std::string& detail) {
  std::printf("%s: %s\n", file.c_str(), detail.c_str());
  ++c.problems;
}

// The path below the root, for messages.
std::string Shown(const Check& c, const fs::path& p) { return p.lexically_relative(c.root).string(); }

// `relative` ("CDDATA/G.pal") found whatever the case of each part.
std::string TreePath(const Check& c, const std::string& relative) {
  std::string path = c.root;
  for (const fs::path& part : fs::path(relative)) path = FindInFolder(path, part.string());
  return path;
}

std::string MessageOf(const FatalException& e) { return Cp949ToUtf8(e.message); }

// Every file of the tree through its own reader.
void CheckEveryFile(Check& c) {
  std::vector<fs::path> paths;
  for (const auto& e : fs::recursive_directory_iterator(c.root))
    if (e.is_regular_file()) paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  for (const fs::path& p : paths) {
    InfoFile file{p.string(), {}, c.root};
    const std::string shown = Shown(c, p);
    if (!ReadHostFile(file.path, file.bytes)) {
      Problem(c, shown, "cannot read the file");
      continue;
    }
    const DataFormat format = RecogniseFormat(file.path, file.bytes);
    if (format == DataFormat::Unknown || format == DataFormat::Save) continue;  // saves are the player's
    ++c.files;
    FileSummary s;
    try {
      SummariseFile(format, file, s);
      if (!s.problem.empty()) Problem(c, shown, s.problem);
    } catch (const FatalException& e) {
      // The reader names the file by its full path; the list names it below the root.
      std::string text = MessageOf(e);
      const std::string named = file.path + ": ";
      if (text.rfind(named, 0) == 0) text.erase(0, named.size());
      Problem(c, shown, text);
    }
  }
}

void CheckStartupFiles(Check& c) {
  for (const char* name : kStartupFiles)
    if (!fs::exists(TreePath(c, name))) Problem(c, name, "missing (the game loads it by name)");
  // The effects the game loads at start, and the tunes scripts and battles start.
  for (int n = 1; n <= kEffectFiles; ++n)
    if (n != kMissingEffect && !fs::exists(TreePath(c, Format("SOUND/%d.wav", n))))
      Problem(c, Format("SOUND/%d.wav", n), Format("missing (sound effect %d)", n));
  for (int tune = 0; tune < kTunes; ++tune)
    if (!fs::exists(TreePath(c, std::string("SOUND/") + TuneFile(tune))))
      Problem(c, std::string("SOUND/") + TuneFile(tune), Format("missing (tune %d)", tune));
}

// A bundle "BNmmmppp.All": its map and phase.
bool BundleName(const std::string& name, int& map, int& phase) {
  return name.size() == 12 && !strncasecmp(name.c_str(), "BN", 2) && !strcasecmp(name.c_str() + 8, ".All") &&
         std::sscanf(name.c_str() + 2, "%3d%3d", &map, &phase) == 2;
}

struct WorldTables {
  std::vector<uint8_t> actions;  // "all.tx_"
  std::vector<uint8_t> archive;  // "ALL.OS_"
};

bool CharacterHasActions(const WorldTables& w, int charId) {
  if (w.actions.size() < 4 || 4 * static_cast<size_t>(charId) + 4 > LoadU32(w.actions.data())) return false;
  ByteReader in(w.actions, kCharacterDataFile);
  const CharacterActions a = ReadCharacterActions(in, charId);
  return std::any_of(std::begin(a.actions), std::end(a.actions), [](const StoredAction& x) { return x.anim >= 0; });
}

// A place to stand lies on a pixel of the map; a box may reach its edges.
bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < g_view.width && y < g_view.height; }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= g_view.width && y <= g_view.height; }

// What the loaded map's bundle names, against the tables of the tree.
void CheckPlacements(Check& c, const std::string& bundle, const WorldTables& w) {
  const MapState& m = g_map;
  for (int i = 1; i <= m.characterCount; ++i) {
    const int id = m.placements[i].charId;
    const bool indexed = id >= 0 && id < g_animation.indexCount && g_animation.index[id] != 0;
    if (!indexed) Problem(c, bundle, Format("actor %d names character %d, which all.ifo lacks", i, id));
    if (!CharacterHasActions(w, id))
      Problem(c, bundle, Format("actor %d names character %d, which has no actions in all.tx_", i, id));
    if (!Inside(m.placements[i].x, m.placements[i].y))
      Problem(c, bundle, Format("actor %d stands at (%d, %d), outside the %d x %d map", i, m.placements[i].x,
                                m.placements[i].y, g_view.width, g_view.height));
  }
  for (int e = 0; e < m.eventCount; ++e) {
    const EventBox& b = m.events[e];
    for (int k = 0; k < 4; ++k)
      if (!OnMap(b.cornerX[k], b.cornerY[k]))
        Problem(c, bundle, Format("event box %d: corner (%d, %d) lies outside the %d x %d map", e, b.cornerX[k],
                                  b.cornerY[k], g_view.width, g_view.height));
    if (!Inside(b.enterX, b.enterY))
      Problem(c, bundle, Format("event box %d: enter point (%d, %d) lies outside the %d x %d map", e, b.enterX,
                                b.enterY, g_view.width, g_view.height));
  }
  ByteReader archive(w.archive, kObjectArchive);
  for (int i = 0; i < m.objectCount; ++i) {
    const int kind = m.objectPlacements[i].kind;
    if (kind < kFirstObjectKind || kind > kLastObjectKind || w.archive.size() < kArchiveIndexSize ||
        KindOffset(archive, kind) < 0)
      Problem(c, bundle, Format("object %d is of kind %d, which ALL.OS_ lacks", i, kind));
  }
}

// The bundle's sections against its map's size and the tree's tables;
// false when something is wrong (reported).
bool CheckBundle(Check& c, const fs::path& bundle, int map, const WorldTables& w) {
  const int before = c.problems;
  const std::string shown = Shown(c, bundle);
  const std::string mapFile = TreePath(c, Format("MAP/m%03d.map", map));
  std::vector<uint8_t> mapBytes, bytes;
  if (!ReadHostFile(mapFile, mapBytes)) {
    Problem(c, shown, Format("map %d has no map file MAP/m%03d.map", map, map));
    return false;
  }
  try {
    ReleaseMap();
    ByteReader mapIn(mapBytes, mapFile);
    ReadMapFile(mapIn);
    ReadHostFile(bundle.string(), bytes);
    ByteReader in(bytes, shown);
    ReadBundleSections(in);
    CheckPlacements(c, shown, w);
  } catch (const FatalException&) {
    return false;  // the file itself is reported with the others
  }
  return c.problems == before;
}

// Each bundle: what it names, then the map loaded in that phase by the
// game's loader (the map file, lines, bundle, characters and objects).
void CheckMaps(Check& c) {
  const std::string bundles = TreePath(c, "ALL");
  if (!fs::is_directory(bundles)) return Problem(c, "ALL", "missing: no map has a bundle");
  WorldTables w;
  ReadHostFile(TreePath(c, kCharacterDataFile), w.actions);
  ReadHostFile(TreePath(c, kObjectArchive), w.archive);
  try {
    PrepareMapLoading(c.root);
  } catch (const FatalException& e) {
    return Problem(c, "maps", "not loaded: " + MessageOf(e));
  }
  std::vector<fs::path> paths;
  for (const auto& e : fs::directory_iterator(bundles)) paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  for (const fs::path& p : paths) {
    int map = 0, phase = 0;
    if (!BundleName(p.filename().string(), map, phase) || !CheckBundle(c, p, map, w)) continue;
    try {
      SetScriptVariable(kVarPhaseBase + map, phase);
      g_map.loadingMarker = 1;
      LoadMap(map, kNoEntry);
    } catch (const FatalException& e) {
      Problem(c, Shown(c, p), Format("map %d in phase %d does not load: %s", map, phase, MessageOf(e).c_str()));
    }
  }
  ReleaseMapLoading();
}

}  // namespace

int RunCheck(CommandLine& line) {
  Check c;
  while (line.Next()) {
    if (line.IsOption() || !c.root.empty()) line.Reject();
    c.root = line.Word();
  }
  if (c.root.empty()) line.Fail("give DIR");
  if (!fs::is_directory(c.root)) {
    std::fprintf(stderr, "dalmuri-data: %s: not a folder\n", c.root.c_str());
    return 1;
  }
  c.root = fs::absolute(c.root).lexically_normal().string();
  CheckStartupFiles(c);
  CheckEveryFile(c);
  CheckMaps(c);
  std::printf("%d files read, %d problem%s\n", c.files, c.problems, c.problems == 1 ? "" : "s");
  return c.problems ? 1 : 0;
}
