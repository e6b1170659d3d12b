// The demo maps' painting: each recipe of content/maps read and painted
// as mkdemo paints it (the picture, overlay, blocking and way-finding
// lines), one benchmark a map, for mkdemo's time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "mkdemo/map_painters.h"

namespace {

void PaintDemoMap(benchmark::State& state) {
  char name[32];
  std::snprintf(name, sizeof name, "/maps/m%03d.recipe", static_cast<int>(state.range(0)));
  MapRecipe recipe;
  std::string error;
  if (!ReadMapRecipe(std::string(CONTENT_DIR) + name, recipe, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    MapArt art(recipe.width, recipe.height, recipe.seed, recipe.light, recipe.cycle);
    PaintMap(recipe, art);
    benchmark::DoNotOptimize(art.Pixels().data());
  }
}
BENCHMARK(PaintDemoMap)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
