// The tunes' sequencer: every part's notes played on its instrument where
// its bars put them (a little loosely, as players do), the whole put in a
// room, folded into one seamless loop of the tune's bars and limited.
#include <cmath>

#include "mkdemo/sound_render.h"

namespace {

constexpr double kPreroll = 0.25;  // room for notes played a little early

}  // namespace

Samples RenderTune(const TuneRecipe& tune, uint64_t seed) {
  const Settings& t = tune.settings;
  const double step = 60 / t.at("tempo") / t.at("steps");
  const size_t steps = static_cast<size_t>(t.at("bars") * t.at("beats") * t.at("steps"));
  Samples mix;
  mix.reserve(static_cast<size_t>((kPreroll + static_cast<double>(steps) * step + 20) * kRate));
  for (size_t p = 0; p < tune.parts.size(); ++p) {
    const TunePart& part = tune.parts[p];
    const Settings& s = part.settings;
    const double strum = s.count("strum") ? s.at("strum") : 0;
    Rng rng(seed * 131 + p);
    int before = -1;  // the key of the note just ended, if one did
    for (size_t i = 0; i < steps; ++i) {
      const TuneStep& at = part.steps[i % part.steps.size()];
      if (at.kind != TuneStep::kPlay) {
        if (at.kind == TuneStep::kRest) before = -1;
        continue;
      }
      size_t held = 1;
      while (i + held < steps && part.steps[(i + held) % part.steps.size()].kind == TuneStep::kHold) ++held;
      const double start = kPreroll + static_cast<double>(i) * step + s.at("humanize") * rng.Signed();
      for (size_t k = 0; k < at.keys.size(); ++k) {
        Note note{at.keys[k], static_cast<double>(held) * step, at.velocity, before,
                  seed * 7919 + p * 1000003 + i * 31 + k};
        const double loudness = note.velocity * (1 + 0.08 * rng.Signed()) * std::pow(10.0, s.at("level") / 20);
        MixInto(mix, PlayNote(part.instrument, s, note), static_cast<size_t>((start + strum * k) * kRate + 0.5),
                loudness);
      }
      before = at.keys.front();
    }
  }
  AddRoom(mix, t.at("room"), t.at("roomsize"));
  Samples loop = FoldLoop(mix, static_cast<size_t>(static_cast<double>(steps) * step * kRate + 0.5),
                          static_cast<size_t>(kPreroll * kRate + 0.5));
  Limit(loop, t.at("level"), -1);
  return loop;
}
