#pragma once
// The painters of the demo maps' recipe steps. Ground painters lay what
// lies flat (grass, roads, water); standing painters draw what rises from
// a ground line (houses, trees, walls) into the overlay as well, and block
// their footprint.
// Ground.
#include <vector>

#include "mkdemo/map_art.h"
#include "mkdemo/map_recipe.h"

void PaintGround(MapArt& art, const RecipeStep& step);
void PaintStreet(MapArt& art, const RecipeStep& step);
void PaintPath(MapArt& art, const RecipeStep& step);
void PaintPlaza(MapArt& art, const RecipeStep& step);
void PaintPond(MapArt& art, const RecipeStep& step);
// Stone steps up a slope along a line of points, the treads' edges lit.
void PaintSteps(MapArt& art, const RecipeStep& step);
// Its banks block except where a bridge or a jetty (`crossings`) meets them.
void PaintRiver(MapArt& art, const RecipeStep& step, const std::vector<const RecipeStep*>& crossings);
// A bridge across a river; a stone one has pillars standing at its corners.
void PaintBridge(MapArt& art, const RecipeStep& step);
// A wooden landing stage out over the water: its sides and its water end
// block, its piles stand.
void PaintJetty(MapArt& art, const RecipeStep& step);
// A ferry boat moored on the water, bow to the west.
void PaintBoat(MapArt& art, const RecipeStep& step);
// The open sky above a ridge line, starry by night, glowing in the east
// before dawn; the ridge blocks.
void PaintSky(MapArt& art, const RecipeStep& step);
// The moon and its halo: mirrored on the water and shining in the sky
// painted before it, nowhere else.
void PaintMoon(MapArt& art, const RecipeStep& step);
void PaintMoonReflection(MapArt& art, const RecipeStep& step);
void PaintField(MapArt& art, const RecipeStep& step);
void PaintFlowers(MapArt& art, const RecipeStep& step);

// Standing.
void PaintHouse(MapArt& art, const RecipeStep& step);
void PaintTree(MapArt& art, const RecipeStep& step);
void PaintPine(MapArt& art, const RecipeStep& step);
void PaintBush(MapArt& art, const RecipeStep& step);
void PaintRock(MapArt& art, const RecipeStep& step);
void PaintWall(MapArt& art, const RecipeStep& step);
void PaintGate(MapArt& art, const RecipeStep& step);
void PaintWell(MapArt& art, const RecipeStep& step);
void PaintFence(MapArt& art, const RecipeStep& step);
void PaintLamp(MapArt& art, const RecipeStep& step);
void PaintStall(MapArt& art, const RecipeStep& step);
void PaintAnvil(MapArt& art, const RecipeStep& step);
// Its coals glow after the day.
void PaintHearth(MapArt& art, const RecipeStep& step);
// Reeds at the water's edge along a line; they hide feet but do not block.
void PaintReeds(MapArt& art, const RecipeStep& step);
// A paper lantern on a post, a stone lantern or a torch, burning after the day.
void PaintLantern(MapArt& art, const RecipeStep& step);
// A shrine on its stone terrace: red pillars, lattice doors, a tiled roof
// whose eaves turn up at the corners.
void PaintShrine(MapArt& art, const RecipeStep& step);
// A stockade of sharpened logs along a line, which blocks.
void PaintPalisade(MapArt& art, const RecipeStep& step);
void PaintTent(MapArt& art, const RecipeStep& step);
// A ring of stones round burning logs; the flames run through the cycling
// colours, their light falls round the pit, and the ring blocks.
void PaintFirePit(MapArt& art, const RecipeStep& step);

// Lights: a pool of lamplight on the ground round (x0, base), `rx` wide.
void LightPool(MapArt& art, int x0, int base, double rx);

// Shared geometry: the distance from (px, py) to the segment, and where
// along it (0..1) the nearest point lies.
double SegmentDistance(double px, double py, double x1, double y1, double x2, double y2, double* along = nullptr);

// Masonry: blocks `w` x `h` in rows, every other row shifted by half a
// block; the tone of the block under (x, y) in 0..1, or -1 on a joint.
double Blocks(const MapArt& art, int x, int y, int w, int h, int salt);

// All steps in their order: the ground in file order, then the standing
// steps from the back to the front, then the lines; the map's edges block.
void PaintMap(const MapRecipe& recipe, MapArt& art);
