// render-map: loads a map with the game's own loader and writes the view the
// game composes at a camera: the picture, floor objects, then the figures
// and objects in draw order.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "actors/draw_world.h"
#include "cli/dalmuri-data/data_file.h"
#include "cli/dalmuri-data/line_colours.h"
#include "cli/dalmuri-data/world_setup.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/variables.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/map_objects.h"
#include "map/view.h"
#include "platform/png.h"
#include "script/load_map.h"
#include "sprites/animation_sets.h"
#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

struct Options {
  std::string data = ".";
  int map = -1;
  int phase = -1;
  int cameraX = 0;
  int cameraY = 0;
  bool lines = false;
  std::string out;
};

Options Parse(CommandLine& line) {
  Options o;
  std::vector<std::string> positional;
  while (line.Next()) {
    if (line.Is("--lines")) o.lines = true;
    else if (line.Is("--data")) o.data = line.Value();
    else if (line.Is("--camera")) TakePair(line, "camera", 0, 32767, o.cameraX, o.cameraY);
    else if (line.IsOption()) line.Reject();
    else positional.push_back(line.Word());
  }
  if (positional.size() != 3) line.Fail("give MAP, PHASE and OUT.png");
  o.map = line.NumberOf("MAP", positional[0], 0, 999);
  o.phase = line.NumberOf("PHASE", positional[1], 0, 999);
  o.out = positional[2];
  return o;
}

// The collision and way-finding lines and the event boxes over the view.
void DrawLines() {
  const DontLineState& d = g_dontLines;
  for (int i = 0; i < d.groupCount[0]; ++i) {
    const DontLine& l = d.groups[0][i];
    DrawLine(l.x1, l.y1, l.x2, l.y2, kBlockingColour);
  }
  for (int i = 0; i < g_map.objectCount; ++i) {
    const DontLine& l = d.objectLines[i];
    DrawLine(l.x1, l.y1, l.x2, l.y2, ObjectLineBlocks(i) ? kBlockingColour : kOpenColour);
  }
  for (int i = 0; i < d.linkedCount; ++i) {
    const LinkedDontLine& l = d.linked[i];
    DrawLine(l.x1, l.y1, l.x2, l.y2, kNetworkColour);
  }
  for (int e = 0; e < g_map.eventCount; ++e) {
    const EventBox& b = g_map.events[e];
    DrawQuad(b.cornerX[0], b.cornerY[0], b.cornerX[1], b.cornerY[1], b.cornerX[2], b.cornerY[2], b.cornerX[3],
             b.cornerY[3], kEventColour);
    DrawLine(b.enterX - 4, b.enterY, b.enterX + 4, b.enterY, kEventColour);
    DrawLine(b.enterX, b.enterY - 4, b.enterX, b.enterY + 4, kEventColour);
  }
}

// The map loaded as a saved game loads it (its map-start block does not
// run), the camera kept on the map as the game keeps it, one world frame.
void Render(const Options& o) {
  PrepareMapLoading(o.data);
  SetScriptVariable(kVarPhaseBase + o.map, o.phase);
  g_map.loadingMarker = 1;
  LoadMap(o.map, kNoEntry);
  g_view.followedActor = -1;
  g_view.cameraX = std::clamp(o.cameraX, 0, std::max(0, g_view.width - kViewWidth));
  g_view.cameraY = std::clamp(o.cameraY, 0, std::max(0, g_view.height - kViewLines));
  DrawWorld();
  ComposeFrame();
  if (o.lines) DrawLines();
}

}  // namespace

int RunRenderMap(CommandLine& line) {
  const Options o = Parse(line);
  Render(o);
  const FrameBuffer& f = g_display.frame;
  const bool ok = platform::WritePng(o.out, kScreenWidth, kScreenHeight, f.pixels, f.pitch, g_palette.working);
  ReleaseMapLoading();
  if (!ok) {
    std::fprintf(stderr, "render-map: cannot write %s\n", o.out.c_str());
    return 1;
  }
  std::printf("render-map: map %d phase %d at camera %d,%d\n", o.map, o.phase, g_view.cameraX, g_view.cameraY);
  return 0;
}
