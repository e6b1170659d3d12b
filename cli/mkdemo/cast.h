#pragma once
// The demo's cast: little people drawn from a jointed figure seen from
// eight directions, posed frame by frame, and the props that stand among
// them.
#include <cstdint>
#include <vector>

#include "mkdemo/canvas.h"

enum class HairStyle { Short, Bun, Bald, Shaved, Cropped, Long };
enum class Hat { None, Cap, Wide, Straw, Helmet, Bandana };  // Straw: a peaked straw hat
enum class Held { None, Sword, Broadsword, Rifle, Pistol, Club, Knife, Spear, Oar, Cane };

// How a character looks: build, colours (ramps of the system palette) and
// what it carries.
struct Look {
  double scale = 1.0;  // 1: an adult of about 56 pixels
  double girth = 1.0;
  int skin = 144;
  int hair = 200;
  HairStyle hairStyle = HairStyle::Short;
  Hat hat = Hat::None;
  int hatColour = 152;
  int shirt = 192;
  int sleeves = -1;  // -1: short sleeves (bare forearms in skin colour)
  int trousers = 200;
  int shoes = 152;
  int skirt = -1;  // a skirt of this colour over the legs
  int apron = -1;  // an apron on the chest
  int belt = -1;
  int beard = -1;   // a beard of this colour on the chin
  int mantle = -1;  // a fur mantle over the shoulders and down the back
  int beads = -1;   // a string of prayer beads round the neck
  int patches = -1; // patches of this colour on clothes worn thin
  Held held = Held::None;
  bool stooped = false;  // an old figure bent forward
};

// The joint angles of one frame, in degrees. Swings are forward from
// hanging down; index 0 is the right limb, 1 the left.
struct Pose {
  double bob = 0;     // the whole body up (pixels)
  double crouch = 0;  // the hips down (pixels)
  double lean = 0;    // the torso forward
  double fall = 0;    // the whole figure tipped over backwards (negative) or forwards
  double turn = 0;    // the body turned clockwise from its facing
  double nod = 0;
  double hip[2] = {0, 0};
  double knee[2] = {0, 0};
  double spread = 4;  // legs apart, sideways
  double shoulder[2] = {0, 0};
  double elbow[2] = {15, 15};
  double raise[2] = {8, 8};  // arms out sideways
  double weapon = 0;         // the held thing turned from the forearm's line
  bool weaponOut = true;
};

// The figure in pose `p` facing direction `dir` (0..7 clockwise from
// down-right) on a canvas whose foot point is (kFootX, kFootY).
constexpr int kFigureWidth = 80;
constexpr int kFigureHeight = 92;
constexpr int kFootX = 40;
constexpr int kFootY = 82;
Canvas DrawFigure(const Look& look, const Pose& p, int dir);

// A prop seen from every side alike.
enum class PropKind { Barrel, Signpost, Lantern };
Canvas DrawProp(PropKind kind);

// Poses: the key poses and the frames of each animation by its code.
Pose Blend(const Pose& a, const Pose& b, double t);
// The frames of a sequence of key poses: `frames` frames from the first key
// to the last (or round to the first again when `loop`).
std::vector<Pose> Frames(const std::vector<Pose>& keys, int frames, bool loop);
