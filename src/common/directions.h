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

// The direction of the held arrow keys, from the sum of their key words
// (left 1, right 4, up 9, down 16); -1 for no arrow or a sum that is no
// direction (left and right together, three arrows).
constexpr int ArrowDirection(int sum) {
  switch (sum) {
    case 1: return 3;
    case 4: return 7;
    case 9: return 5;
    case 10: return 4;
    case 13: return 6;
    case 16: return 1;
    case 17: return 2;
    case 20: return 0;
    default: return -1;
  }
}
