// A recipe painted in its order: the ground first, then what stands from
// the back to the front, then the lines; the map's edges always block.
#include <algorithm>
#include <cstring>

#include "mkdemo/map_painters.h"

namespace {

using PaintFn = void (*)(MapArt&, const RecipeStep&);

struct Painter {
  const char* kind;
  PaintFn paint;
  bool standing;
};

constexpr Painter kPainters[] = {
    {"ground", PaintGround, false},   {"street", PaintStreet, false},   {"path", PaintPath, false},
    {"steps", PaintSteps, false},     {"plaza", PaintPlaza, false},     {"pond", PaintPond, false},
    {"bridge", PaintBridge, false},   {"jetty", PaintJetty, false},     {"boat", PaintBoat, false},
    {"field", PaintField, false},     {"sky", PaintSky, false},         {"moon", PaintMoon, false},
    {"flowers", PaintFlowers, false}, {"house", PaintHouse, true},      {"tree", PaintTree, true},
    {"pine", PaintPine, true},        {"bush", PaintBush, true},        {"rock", PaintRock, true},
    {"wall", PaintWall, true},        {"gate", PaintGate, true},        {"well", PaintWell, true},
    {"fence", PaintFence, true},      {"lamp", PaintLamp, true},        {"stall", PaintStall, true},
    {"anvil", PaintAnvil, true},      {"hearth", PaintHearth, true},    {"reeds", PaintReeds, true},
    {"lantern", PaintLantern, true},  {"shrine", PaintShrine, true},    {"palisade", PaintPalisade, true},
    {"tent", PaintTent, true},        {"firepit", PaintFirePit, true},
};

const Painter* PainterOf(const RecipeStep& step) {
  for (const Painter& p : kPainters)
    if (step.kind == p.kind) return &p;
  return nullptr;
}

// The ground line a standing step is sorted by: its base, the lower end of
// a line of things, or the foot of a fire pit's ring.
int SortBase(const RecipeStep& step) {
  const auto& n = step.numbers;
  if (step.kind == "wall" || step.kind == "fence" || step.kind == "palisade" || step.kind == "reeds") return std::max(n[1], n[3]);
  if (step.kind == "firepit") return n[1] + n[2] / 2;
  return n[1];
}

}  // namespace

void PaintMap(const MapRecipe& recipe, MapArt& art) {
  std::vector<const RecipeStep*> crossings, standing;
  for (const RecipeStep& s : recipe.steps)
    if (s.kind == "bridge" || s.kind == "jetty") crossings.push_back(&s);
  for (const RecipeStep& s : recipe.steps) {
    const Painter* p = PainterOf(s);
    if (s.kind == "river") PaintRiver(art, s, crossings);
    else if (p && !p->standing) p->paint(art, s);
    else if (p) standing.push_back(&s);
  }
  std::stable_sort(standing.begin(), standing.end(),
                   [](const RecipeStep* a, const RecipeStep* b) { return SortBase(*a) < SortBase(*b); });
  for (const RecipeStep* s : standing) PainterOf(*s)->paint(art, *s);
  for (const RecipeStep& s : recipe.steps) {
    const auto& n = s.numbers;
    if (s.kind == "block") art.Block(n[0], n[1], n[2], n[3]);
    if (s.kind == "net")
      for (size_t i = 0; i + 3 < n.size(); i += 2) art.Path(n[i], n[i + 1], n[i + 2], n[i + 3]);
  }
  art.BlockBox(2, 2, art.Width() - 3, art.Height() - 3);
}
