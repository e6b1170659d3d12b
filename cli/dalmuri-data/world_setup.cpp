/*
 * Sets up and releases the global state a map load relies on. The data root is set before anything
 * is loaded, and the two guards let the set-up run again without allocating those blocks twice.
 */
#include "cli/dalmuri-data/world_setup.h"

#include "common/files.h"
#include "common/paths.h"
#include "map/map.h"
#include "sprites/animation_sets.h"
#include "video/palette.h"
#include "video/spans.h"

void PrepareMapLoading(const std::string& root) {
  SetDataRoot(root);
  InitSpans();
  if (!g_backgroundImage) AllocChecked(g_backgroundImage, kBackgroundImageSize);
  LoadPaletteFile("G.pal");
  if (!g_animation.arena.block) AllocFrameArena();
  ReadAnimationIndex();
  OpenCharacterImages();
}

void ReleaseMapLoading() {
  ReleaseMap();
  CloseCharacterImages();
  FreeFrameArena();
  ShutdownSpans();
  FreeChecked(g_backgroundImage);
}
