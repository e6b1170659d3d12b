// Effects: every layer's copies rendered, each at its own peak, mixed at
// their levels, put in a room, folded into a loop or trimmed, and brought
// to the effect's peak.
#include <cmath>

#include "mkdemo/sound_render.h"

namespace {

// Turns a level into a factor for sample values: 0 gives 1, -6 about 0.5 and -20 gives 0.1.
double Decibels(double db) { return std::pow(10.0, db / 20); }

// One copy of a layer, its pitch and filter moved by `ratio`.
Samples RenderLayer(const SoundLayer& layer, double ratio, uint64_t seed) {
  const Settings& s = layer.settings;
  Shape shape;
  shape.envelope = {s.at("attack"), s.at("hold"), s.at("decay"), s.at("release")};
  shape.filter = {static_cast<FilterKind>(s.at("filter")), s.at("cut") * ratio, s.at("cut2") * ratio, s.at("sweep"),
                  s.at("q")};
  shape.wobble = s.at("wobble");
  shape.wobDepth = s.at("wobdepth");
  shape.seed = seed;
  // Noise and crackle return before the pitch is read, because their forms have no "freq" and at()
  // would throw.
  if (layer.source == "noise") return Noise(shape);
  if (layer.source == "crackle") return Crackle(shape, s.at("rate"), s.at("click"));
  const Pitch pitch{s.at("freq") * ratio, s.at("to") * ratio, s.at("glide"), s.at("vibrato"), s.at("vibdepth")};
  if (layer.source == "tone") return Tone(shape, static_cast<Wave>(s.at("wave")), pitch, s.at("pulse"));
  if (layer.source == "pluck") return Pluck(shape, pitch, s.at("bright"));
  if (layer.source == "bell")
    return Partials(shape, static_cast<PartialSet>(s.at("set")), pitch, s.at("bright"), s.at("beat"));
  return Voice(shape, pitch, static_cast<Vowel>(s.at("vowel")), static_cast<Vowel>(s.at("then")), s.at("breath"),
               s.at("rough"), s.at("size"));
}

size_t SampleAt(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

}  // namespace

Samples RenderEffect(const EffectRecipe& effect) {
  const Settings& e = effect.settings;
  Samples mix;
  for (size_t l = 0; l < effect.layers.size(); ++l) {
    const Settings& s = effect.layers[l].settings;
    // A layer's "seed" is at most 1e6, just under 1 << 20, so it can't run into the layer index
    // above it.
    const uint64_t seed = (static_cast<uint64_t>(effect.number) << 32) + (l << 20) + static_cast<uint64_t>(s.at("seed"));
    Rng rng(seed);
    for (int copy = 0; copy < static_cast<int>(s.at("repeat")); ++copy) {
      // The random draws come in a fixed order: start, pitch, level. Swapping these lines would
      // change how every varied effect sounds.
      const double start = s.at("at") + copy * s.at("every") + s.at("jitter") * rng.Uniform();
      const double ratio = std::exp2(s.at("vary") * rng.Signed());
      const double gain = Decibels(s.at("level") - s.at("dyn") * rng.Uniform());
      const Samples sound = RenderLayer(effect.layers[l], ratio, seed + static_cast<uint64_t>(copy) * 7919);
      const double peak = Peak(sound);
      // Dividing by the copy's own peak makes "level" set its loudness, whatever the source gives.
      // A silent copy is skipped, as its peak of 0 can't be divided by.
      if (peak > 0) MixInto(mix, sound, SampleAt(start), gain / peak);
    }
  }
  // Echo and room come before the fold or trim so that their tails are part of what is folded or
  // trimmed. The level is set last, since each of these steps can change the peak.
  AddEcho(mix, e.at("echo"), e.at("feedback"));
  AddRoom(mix, e.at("room"), e.at("roomsize"));
  if (e.at("loop") > 0) mix = FoldLoop(mix, SampleAt(e.at("loop")), 0);
  else TrimSilence(mix);
  Normalize(mix, e.at("peak"));
  return mix;
}
