// The demo's maps: pictures, overlay tiles and lines from the recipes in
// content/maps ("m%03d.recipe"), and a bundle for every placement file
// there ("Bn%03d%03d.pot") with its script from content/script, packed as
// dalmuri-pack packs them. The placement files also go to POT/ in both forms.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "dalmuri-pack/pack.h"
#include "formats/dont_lines.h"
#include "formats/map_file.h"
#include "formats/row_runs.h"
#include "mkdemo/demo.h"
#include "mkdemo/map_painters.h"

namespace fs = std::filesystem;

namespace {

// The result is false on every call, so a caller can report an error and give up in one statement,
// `return Fail(error)`.
bool Fail(const std::string& error) {
  std::fprintf(stderr, "mkdemo: %s\n", error.c_str());
  return false;
}

// The numbers in a name such as "m001.recipe" or "Bn001002.pot".
bool NameNumbers(const std::string& name, size_t prefix, int count, int* out) {
  for (int i = 0; i < count; ++i) {
    // With prefix 2 and count 2, "Bn001002.pot" gives "001" at position 2 and "002" at position 5.
    // A short name stops at its first incomplete group, so a later substr never starts past the
    // end of the name, which would throw.
    const std::string digits = name.substr(prefix + 3 * i, 3);
    if (digits.size() != 3 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    // The check above leaves exactly three decimal digits, so stoi cannot throw, and leading zeros
    // are harmless: "010" gives 10.
    out[i] = std::stoi(digits);
  }
  return true;
}

bool MakeMap(const Demo& demo, const fs::path& recipePath, int map) {
  MapRecipe recipe;
  std::string error;
  if (!ReadMapRecipe(recipePath.string(), recipe, error)) return Fail(error);
  MapArt art(recipe.width, recipe.height, recipe.seed, recipe.light, recipe.cycle);
  PaintMap(recipe, art);
  // The palette comes from the same light and cycle as the MapArt above; change the two together,
  // or the picture is painted for one set of colours and saved with another.
  const Palette palette = LitMapPalette(recipe.light, recipe.cycle);
  MapFileData data;
  data.width = recipe.width;
  data.height = recipe.height;
  // This is a pointer into the art's pixels, not a copy, so `art` must outlive `data` and stay
  // unpainted until EncodeMapFile has run.
  data.pixels = art.Pixels().data();
  data.rgb768 = palette.rgb;
  for (const MapArt::Cell& cell : art.OverlayCells()) {
    MapOverlay overlay{cell.column, cell.row, cell.depthRow, {}};
    if (!EncodeRowRuns(20, 20, cell.pixels.data(), 0, overlay.runs, error)) return Fail(recipePath.string() + ": " + error);
    data.overlays.push_back(std::move(overlay));
  }
  std::vector<uint8_t> mapFile, lines, network;
  // All three files are encoded before the first is written, so a map that fails to encode leaves
  // none of its own files behind. The chain stops at the first failure, and `error` holds that
  // encoder's message.
  if (!EncodeMapFile(data, mapFile, error) || !EncodeDontLineFile({art.Blocking()}, lines, error) ||
      !EncodeLinkedLineFile(art.Network(), network, error))
    return Fail(recipePath.string() + ": " + error);
  char name[16];
  std::snprintf(name, sizeof name, "m%03d", map);
  std::printf("mkdemo: %s: %d x %d, %zu overlay tiles, %zu blocking lines, %zu path lines\n", name, recipe.width,
              recipe.height, data.overlays.size(), art.Blocking().size(), art.Network().size());
  return WriteDemoFile(demo, std::string("MAP/") + name + ".map", mapFile) &&
         WriteDemoFile(demo, std::string("DNT/") + name + ".DT_", lines) &&
         WriteDemoFile(demo, std::string("DNT/") + name + ".DN_", network);
}

bool MakeBundle(const Demo& demo, const fs::path& potPath, int map, int phase) {
  PotData pot;
  std::vector<uint8_t> bundle, text;
  std::string error;
  char name[16];
  std::snprintf(name, sizeof name, "%03d%03d", map, phase);
  const fs::path script = fs::path(demo.content) / "script" / (std::string("Bn") + name + ".z");
  const fs::path declarations = fs::path(demo.content) / "script" / "Zs.Dat";
  // The order matters: PackBundle needs the placements that ReadTextPotFile has parsed. The same
  // file is then read again as raw bytes, so that the text form goes out as it was written, not
  // regenerated from `pot`.
  if (!ReadTextPotFile(potPath.string(), pot, error) ||
      !PackBundle(pot, script.string(), declarations.string(), bundle, error) ||
      !ReadHostFile(potPath.string(), text, error))
    return Fail(error);
  return WriteDemoFile(demo, std::string("ALL/BN") + name + ".All", bundle) &&
         WriteDemoFile(demo, std::string("POT/Bn") + name + ".pot", text) &&
         WriteDemoFile(demo, std::string("POT/BN") + name + ".po_", EncodeBinaryPot(pot));
}

}  // namespace

bool MakeMaps(const Demo& demo) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(demo.content) / "maps"))
    if (e.is_regular_file()) files.push_back(e.path());
  // Directory order is unspecified; sorting makes the output log, and which bad file is reported
  // first, the same on every run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    int numbers[2];
    if (file.extension() == ".recipe" && name[0] == 'm' && NameNumbers(name, 1, 1, numbers)) {
      if (!MakeMap(demo, file, numbers[0])) return false;
    } else if (file.extension() == ".pot" && name.rfind("Bn", 0) == 0 && NameNumbers(name, 2, 2, numbers)) {
      if (!MakeBundle(demo, file, numbers[0], numbers[1])) return false;
    } else {
      // A stray file ends the whole run, but what was written for files sorted before it stays on
      // disk.
      return Fail(file.string() + ": not a map recipe (m%03d.recipe) or placement file (Bn%03d%03d.pot)");
    }
  }
  return true;
}
