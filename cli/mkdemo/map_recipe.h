#pragma once
// The recipe of a demo map picture: a text file with one drawing step a
// line ("house 120 580 220 100 red plaster"), from which the picture, its
// overlay tiles, its blocking lines and its way-finding network are made.
#include <cstdint>
#include <string>
#include <vector>

// The time of day a map is drawn in: its palette, and whether lamps and
// windows are lit and how long the shadows fall.
enum class MapLight { Day, Evening, Night };

// What the palette's cycling colours (122..126) show: rippling water, or
// the flames of a fire pit.
enum class MapCycle { Water, Fire };

struct RecipeStep {
  std::string kind;
  std::vector<int> numbers;
  std::vector<std::string> words;
  int line = 0;
};

struct MapRecipe {
  int width = 0;
  int height = 0;
  uint32_t seed = 1;
  MapLight light = MapLight::Day;  // "light day|evening|night"
  MapCycle cycle = MapCycle::Water;  // Fire when a fire pit burns on the map
  std::vector<RecipeStep> steps;   // in file order, without "size", "seed" and "light"
};

// False with "FILE:LINE: problem" for an unknown step, a wrong count of
// numbers, a word that step does not know, or water on a map whose
// cycling colours a fire pit takes.
bool ReadMapRecipe(const std::string& path, MapRecipe& recipe, std::string& error);

// The words a step's styles may take, for the painters.
int RecipeWordIndex(const RecipeStep& step, int word);
