/*
 * Turns a recipe text into a MapRecipe, checking it line by line against one table of step forms.
 * Each line is split into a kind, its numbers and its words. Size, seed and light lines fill
 * fields of the recipe, and the other kinds are appended to its steps in file order. The rule that
 * fire and water cannot share a map needs the whole file, so it runs after the last line. Reading
 * stops at the first problem, with a message that names the place.
 */
#include "mkdemo/map_recipe.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// How a step is written: its numbers (a fixed count, or a polyline of points
// with `extra` numbers after them) and the words of its styles.
struct StepForm {
  const char* kind;
  int numbers;      // fixed count, or -1 for a polyline
  int extra;        // numbers after a polyline's points
  // One list of choices for each style word, in the order the words must be written. A choice's
  // position is the number RecipeWordIndex returns, so reordering a list changes what the painters
  // draw.
  std::vector<std::vector<std::string>> words;
  const char* usage;
};

const std::vector<StepForm>& Forms() {
  static const std::vector<StepForm> forms = {
      {"size", 2, 0, {}, "size WIDTH HEIGHT"},
      {"seed", 1, 0, {}, "seed N"},
      {"light", 0, 0, {{"day", "evening", "night"}}, "light day|evening|night"},
      {"ground", 0, 0, {{"grass", "meadow"}}, "ground grass|meadow"},
      {"street", -1, 1, {}, "street X1 Y1 X2 Y2 ... WIDTH"},
      {"path", -1, 1, {}, "path X1 Y1 X2 Y2 ... WIDTH"},
      {"plaza", 4, 0, {}, "plaza X Y W H"},
      {"pond", 4, 0, {}, "pond CX CY RX RY"},
      {"river", -1, 1, {}, "river X1 Y1 X2 Y2 ... WIDTH"},
      {"bridge", 4, 0, {{"stone", "wood"}}, "bridge X Y W H stone|wood"},
      {"field", 4, 0, {}, "field X Y W H"},
      {"moon", 3, 0, {}, "moon CX CY R"},
      {"sky", -1, 0, {{"night", "dawn"}}, "sky night|dawn X1 Y1 X2 Y2 ..."},
      {"steps", -1, 1, {}, "steps X1 Y1 X2 Y2 ... WIDTH"},
      {"jetty", 4, 0, {}, "jetty X Y W H"},
      {"boat", 3, 0, {}, "boat X Y LENGTH"},
      {"reeds", 4, 0, {}, "reeds X1 Y1 X2 Y2"},
      {"flowers", 4, 0, {}, "flowers X Y W H"},
      {"house", 4, 0, {{"red", "slate", "thatch"}, {"plaster", "timber", "stone"}},
       "house X BASE WIDTH DEPTH red|slate|thatch plaster|timber|stone"},
      {"tree", 3, 0, {}, "tree X BASE SIZE"},
      {"pine", 3, 0, {}, "pine X BASE SIZE"},
      {"bush", 3, 0, {}, "bush X BASE SIZE"},
      {"rock", 3, 0, {}, "rock X BASE SIZE"},
      {"wall", 4, 0, {}, "wall X1 Y1 X2 Y2"},
      {"gate", 3, 0, {}, "gate X BASE WIDTH"},
      {"well", 2, 0, {}, "well X BASE"},
      {"fence", 4, 0, {}, "fence X1 Y1 X2 Y2"},
      {"lamp", 2, 0, {}, "lamp X BASE"},
      {"stall", 3, 0, {{"red", "blue", "yellow", "green"}}, "stall X BASE WIDTH red|blue|yellow|green"},
      {"anvil", 2, 0, {}, "anvil X BASE"},
      {"hearth", 2, 0, {}, "hearth X BASE"},
      {"lantern", 2, 0, {{"paper", "stone", "torch"}}, "lantern X BASE paper|stone|torch"},
      {"shrine", 4, 0, {}, "shrine X BASE WIDTH DEPTH"},
      {"palisade", 4, 0, {}, "palisade X1 Y1 X2 Y2"},
      {"tent", 4, 0, {}, "tent X BASE WIDTH DEPTH"},
      {"firepit", 3, 0, {}, "firepit CX CY R"},
      {"net", -1, 0, {}, "net X1 Y1 X2 Y2 ..."},
      {"block", 4, 0, {}, "block X1 Y1 X2 Y2"},
  };
  return forms;
}

// Null means an unknown kind. The pointer stays valid for the whole run, because the table is a
// static that is built once.
const StepForm* FormOf(const std::string& kind) {
  for (const StepForm& f : Forms())
    if (kind == f.kind) return &f;
  return nullptr;
}

bool CountFits(const StepForm& f, size_t count) {
  if (f.numbers >= 0) return count == static_cast<size_t>(f.numbers);
  // A polyline needs two points, so a street takes at least 4 + 1 numbers; 5 or 7 fit, 6 leaves
  // half a point. The minimum is tested first so that the unsigned subtraction cannot wrap.
  return count >= static_cast<size_t>(4 + f.extra) && (count - f.extra) % 2 == 0;
}

}  // namespace

// Expects a step that ReadMapRecipe has accepted: the kind is looked up without a null check and
// `word` must be one of its styles. For "house ... slate plaster", word 0 gives 1 and word 1 gives
// 0.
int RecipeWordIndex(const RecipeStep& step, int word) {
  const StepForm* f = FormOf(step.kind);
  const auto& choices = f->words[word];
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i] == step.words[word]) return static_cast<int>(i);
  return 0;
}

bool ReadMapRecipe(const std::string& path, MapRecipe& recipe, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  // Cleared only once the file is open; a later failure leaves the recipe partly filled.
  recipe = {};
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    ++number;
    const std::string where = path + ":" + std::to_string(number) + ": ";
    // Without a '#', find returns npos and the whole line is kept.
    std::istringstream line(text.substr(0, text.find('#')));
    RecipeStep step;
    step.line = number;
    // Blank and comment lines are skipped after being counted, so the numbers in messages match
    // the file.
    if (!(line >> step.kind)) continue;
    const StepForm* form = FormOf(step.kind);
    if (!form) {
      error = where + "unknown step '" + step.kind + "'";
      return false;
    }
    for (std::string token; line >> token;) {
      char* end = nullptr;
      long v = std::strtol(token.c_str(), &end, 10);
      // Only a token that is a whole number counts as one; "12a" or "3.5" becomes a word and then
      // fails the word check. Numbers and words are gathered apart, so their order relative to
      // each other is free.
      if (*end) step.words.push_back(token);
      else step.numbers.push_back(static_cast<int>(v));
    }
    // Comparing the sizes first keeps the loop below from reading a word that was not given.
    bool wordsFit = step.words.size() == form->words.size();
    for (size_t w = 0; wordsFit && w < form->words.size(); ++w) {
      const auto& choices = form->words[w];
      wordsFit = std::find(choices.begin(), choices.end(), step.words[w]) != choices.end();
    }
    if (!CountFits(*form, step.numbers.size()) || !wordsFit) {
      error = where + "write it as: " + form->usage;
      return false;
    }
    if (step.kind == "size") {
      recipe.width = step.numbers[0];
      recipe.height = step.numbers[1];
    } else if (step.kind == "seed") {
      recipe.seed = static_cast<uint32_t>(step.numbers[0]);
    } else if (step.kind == "light") {
      // The cast relies on the table listing day, evening and night in the order of MapLight:
      // "night" is 2, which is Night.
      recipe.light = static_cast<MapLight>(RecipeWordIndex(step, 0));
    } else {
      recipe.steps.push_back(step);
    }
  }
  // The palette has one cycling range: a fire pit takes it from the water.
  const RecipeStep* fire = nullptr;
  // With several fire pits the last one is kept, and the message names its line.
  for (const RecipeStep& step : recipe.steps)
    if (step.kind == "firepit") fire = &step;
  for (const RecipeStep& step : recipe.steps)
    if (fire && (step.kind == "river" || step.kind == "pond")) {
      error = path + ":" + std::to_string(step.line) + ": the fire pit on line " + std::to_string(fire->line) +
              " takes the colours that cycle; no " + step.kind + " can ripple on this map";
      return false;
    }
  recipe.cycle = fire ? MapCycle::Fire : MapCycle::Water;
  // Width and height start at 0, so this catches a missing size line as well as a zero or negative
  // size.
  if (recipe.width <= 0 || recipe.height <= 0) {
    error = path + ": no 'size WIDTH HEIGHT' line";
    return false;
  }
  return true;
}
