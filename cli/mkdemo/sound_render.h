#pragma once
// From recipes to finished samples at kRate: an effect, a note of a
// tune's instrument, a whole tune.
#include <cstdint>

#include "mkdemo/sound_recipes.h"
#include "mkdemo/synth.h"

// A one-shot ends where its sound dies away; a loop is exactly its length
// long and flows from its last sample into its first.
Samples RenderEffect(const EffectRecipe& effect);

struct Note {
  int key = 60;         // MIDI note number, or the Drum
  double length = 0.5;  // seconds held
  double velocity = 1;
  int from = -1;  // the key sounding just before it, for a slide
  uint64_t seed = 1;
};

// The sound of one note, from its start.
Samples PlayNote(Instrument instrument, const Settings& settings, const Note& note);

// The tune's bars once round, as a loop: what rings on past the end sounds
// again at the start.
Samples RenderTune(const TuneRecipe& tune, uint64_t seed);
