#pragma once
// The eight facing directions as unit steps on the map: 0 down-right, then
// clockwise round to 7 right. Points ahead of a figure (where it talks,
// where it walks to, what it steps into) are its position plus a multiple.

struct DirectionUnit {
  int dx;
  int dy;
};

// The unit step of any direction value, taken modulo 8.
constexpr DirectionUnit UnitOf(int dir) {
  constexpr DirectionUnit kUnits[8] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  return kUnits[((dir % 8) + 8) % 8];
}
