#pragma once
// The characters of the demo: looks, animations and action tables.
#include <cstdint>
#include <vector>

#include "mkdemo/cast.h"
#include "mkdemo/cast_motions.h"

constexpr int kPasserBy = 129;

// Animation code -> the motion it shows.
struct CastAnimation {
  int code;
  Move move;
};

// An action or special-move entry: its slot, animation code, move kind and arc flag.
struct CastAction {
  int slot;
  int16_t code;
  int8_t moveKind;
  int8_t airborne;
};

struct CastMember {
  int charId;
  Look look;
  std::vector<CastAnimation> animations;
  std::vector<CastAction> actions;
  std::vector<CastAction> specials;  // in slot order
  bool prop = false;
  PropKind propKind = PropKind::Barrel;
};

// The hero in his three forms and armed, townspeople and the passer-by,
// foes of every kind, and the props.
std::vector<CastMember> DemoCast();
