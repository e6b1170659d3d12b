/*
 * Scans a freshly drawn standing figure for its topmost ink, takes the head's centre from there
 * and copies an enlarged window around it.
 */
#include "mkdemo/face_cuts.h"

#include <algorithm>
#include <vector>

#include "mkdemo/cast.h"
#include "mkdemo/cast_members.h"

Canvas HeadCut(int charId, int side, int scale) {
  Canvas c(side * scale, side * scale);
  static const std::vector<CastMember> cast = DemoCast();
  const auto member = std::find_if(cast.begin(), cast.end(), [&](const CastMember& m) { return m.charId == charId && !m.prop; });
  if (member == cast.end()) return c;
  const Canvas figure = DrawFigure(member->look, Pose{}, 0);
  int top = figure.height, sumX = 0, count = 0;
  for (int y = 0; y < figure.height && top == figure.height; ++y)
    for (int x = 0; x < figure.width; ++x)
      if (figure.Get(x, y)) top = y;
  // Only the top eight rows are averaged, so arms or clothes lower down cannot pull the centre
  // sideways.
  for (int y = top; y < top + 8; ++y)
    for (int x = 0; x < figure.width; ++x)
      if (figure.Get(x, y)) sumX += x, ++count;
  // With side 26, a mean column of 40 gives left 27; starting at top - 1 keeps one empty row above
  // the head.
  const int left = (count ? sumX / count : figure.width / 2) - side / 2, from = top - 1;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) c.Set(x, y, figure.Get(left + x / scale, from + y / scale));
  return c;
}

