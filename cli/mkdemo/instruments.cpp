// The tunes' instruments, each a few of the synthesizer's sources: the
// plucked zithers (gayageum, and the darker geomungo struck with a stick),
// the winds (the breathy daegeum flute, the nasal piri reed, the bowed
// haegeum fiddle), bells, a drone, and the janggu's drum kit.
#include <algorithm>
#include <cmath>

#include "mkdemo/sound_render.h"

namespace {

double Frequency(int key) { return 440 * std::exp2((key - 69) / 12.0); }

Shape Struck(double attack, double decay, uint64_t seed) {
  Shape s;
  s.envelope = {attack, 0, decay, 0};
  s.seed = seed;
  return s;
}

Shape Filtered(Shape s, FilterKind kind, double cut, double q) {
  s.filter = {kind, cut, cut, 0, q};
  return s;
}

void Add(Samples& mix, const Samples& sound, double gain, double at = 0) {
  MixInto(mix, sound, static_cast<size_t>(at * kRate + 0.5), gain);
}

// A long note on a string wavers as the player presses it; a note may also
// be pushed up into from below.
Pitch StringPitch(const Settings& s, const Note& note) {
  const double f = Frequency(note.key);
  const double longish = std::clamp((note.length - 0.3) / 0.5, 0.0, 1.0);
  return {f * std::exp2(-s.at("bend") / 12), f, 0.08, s.at("vibrato"), s.at("vibdepth") * longish, 0.2};
}

Samples Zither(const Settings& s, const Note& note, double knock) {
  Samples out;
  const double decay = s.at("decay") * std::clamp(330 / Frequency(note.key), 0.6, 1.6);  // low strings ring longer
  Add(out, Pluck(Struck(0.003, decay, note.seed), StringPitch(s, note), s.at("bright")), 0.7);
  if (knock > 0)  // the geomungo's stick on the board
    Add(out, Noise(Filtered(Struck(0.001, 0.05, note.seed + 1), FilterKind::kBand, 900, 1.5)), 0.25 * knock);
  return out;
}

// The pitch of a wind: slid into from the note before, or bent up into.
Pitch WindPitch(const Settings& s, const Note& note) {
  const double f = Frequency(note.key);
  const double start = note.from >= 0 ? Frequency(note.from) : f * std::exp2(-s.at("bend") / 12);
  const double glide = note.from >= 0 ? s.at("slide") : 0.07;
  return {start, f, std::max(glide, 0.001), s.at("vibrato"), s.at("vibdepth"), 0.25};
}

Shape Blown(const Settings& s, const Note& note, uint64_t seed) {
  Shape shape;
  shape.envelope = {s.at("attack"), std::max(0.0, note.length - s.at("attack")), 0, s.at("release")};
  shape.seed = seed;
  return shape;
}

Samples Daegeum(const Settings& s, const Note& note) {
  const Pitch pitch = WindPitch(s, note);
  const Shape body = Blown(s, note, note.seed);
  Samples out;
  Add(out, Tone(body, Wave::kSine, pitch, 0), 0.45);
  Pitch octave = pitch;
  octave.freq *= 2;
  octave.to *= 2;
  Add(out, Tone(body, Wave::kSine, octave, 0), 0.055);
  // The membrane's buzz, bright on high notes.
  Add(out, Tone(Filtered(body, FilterKind::kBand, 2600, 1.2), Wave::kSaw, pitch, 0),
      0.022 * std::clamp((note.key - 62) / 12.0, 0.2, 1.0));
  const double breath = s.at("breath");
  Shape air = Filtered(body, FilterKind::kBand, pitch.to * 2, 1.5);
  air.wobble = 6;
  air.wobDepth = 0.4;
  Add(out, Noise(air), 0.22 * breath);
  Add(out, Noise(Filtered(Struck(0.005, 0.12, note.seed + 2), FilterKind::kHigh, 3000, 0.7)), 0.14 * breath);
  return out;
}

Samples Piri(const Settings& s, const Note& note) {
  const Pitch pitch = WindPitch(s, note);
  const Shape body = Blown(s, note, note.seed);
  // A double reed: a buzz through a small nasal throat.
  const Samples reed = Voice(body, pitch, Vowel::kA, Vowel::kA, 0.08, 0.05, 0.75 - 0.2 * s.at("bright"));
  Samples out;
  Add(out, reed, 0.027 * std::pow(220 / pitch.to, 1.6));  // the buzz grows steeply with the pitch
  return out;
}

Samples Haegeum(const Settings& s, const Note& note) {
  const Pitch pitch = WindPitch(s, note);
  Shape bowed = Filtered(Blown(s, note, note.seed), FilterKind::kLow, pitch.to * (3 + 8 * s.at("bright")), 0.9);
  Samples out;
  Add(out, Tone(bowed, Wave::kSaw, pitch, 0), 0.55);
  // The bow's hair on the silk.
  Shape hiss = Filtered(Blown(s, note, note.seed + 1), FilterKind::kBand, 3500, 1);
  Add(out, Noise(hiss), 0.045);
  Add(out, Tone(Filtered(bowed, FilterKind::kBand, 1400, 2), Wave::kSaw, pitch, 0), 0.45);
  return out;
}

Samples Bell(const Settings& s, const Note& note) {
  Samples out;
  Add(out,
      Partials(Struck(0.002, s.at("decay"), note.seed), static_cast<PartialSet>(s.at("set")),
               {Frequency(note.key), Frequency(note.key)}, s.at("bright"), s.at("beat")),
      0.35);
  return out;
}

Samples Drone(const Settings& s, const Note& note) {
  const Shape shape = Blown(s, note, note.seed);
  const double f = Frequency(note.key);
  Samples out;
  Add(out, Tone(shape, Wave::kSine, {f, f}, 0), 0.45);
  Add(out, Tone(shape, Wave::kSine, {f + s.at("beat"), f + s.at("beat")}, 0), 0.3);
  Add(out, Tone(Filtered(shape, FilterKind::kLow, f * (2 + 8 * s.at("bright")), 0.7), Wave::kSaw, {2 * f, 2 * f}, 0),
      0.12);
  return out;
}

Samples Stroke(Drum drum, double tune, double decay, double length, uint64_t seed) {
  Samples out;
  switch (drum) {
    case kBuk:  // the barrel drum: a deep boom
      Add(out, Tone(Struck(0.002, 0.6 * decay, seed), Wave::kSine, {150 * tune, 62 * tune, 0.07}, 0), 1);
      Add(out, Noise(Filtered(Struck(0.001, 0.1, seed), FilterKind::kLow, 500 * tune, 0.8)), 0.35);
      break;
    case kKung:  // the janggu's left head, round and low
      Add(out, Tone(Struck(0.002, 0.4 * decay, seed), Wave::kSine, {240 * tune, 118 * tune, 0.04}, 0), 0.9);
      Add(out, Noise(Filtered(Struck(0.001, 0.06, seed), FilterKind::kLow, 900 * tune, 0.8)), 0.25);
      break;
    case kDeok:  // the right head under the thin stick, a crisp slap
      Add(out, Noise(Filtered(Struck(0.001, 0.09 * decay, seed), FilterKind::kBand, 2800 * tune, 1.2)), 0.6);
      Add(out, Tone(Struck(0.001, 0.1 * decay, seed), Wave::kSine, {440 * tune, 340 * tune, 0.03}, 0), 0.45);
      break;
    case kRoll:  // a quick run of slaps through the step
      for (int i = 0; i < 3; ++i)
        Add(out, Stroke(kDeok, tune, decay, length, seed + static_cast<uint64_t>(i)), 0.5 + 0.25 * i, length * i / 3);
      break;
    case kJing:  // the big gong, its pitch swelling
      Add(out, Partials(Struck(0.02, 4 * decay, seed), PartialSet::kBell, {105 * tune, 112 * tune, 0.6}, 0.35, 2.5),
          0.4);
      break;
    case kKkwaenggwari:  // the small gong, a bright clang
      Add(out, Partials(Struck(0.001, 0.35 * decay, seed), PartialSet::kPlate, {980 * tune, 980 * tune}, 0.7, 0), 0.2);
      Add(out, Noise(Filtered(Struck(0.001, 0.05, seed), FilterKind::kHigh, 5000, 0.7)), 0.15);
      break;
    case kMoktak:  // the temple's hollow wooden block
      Add(out, Partials(Struck(0.001, 0.14 * decay, seed), PartialSet::kBar, {720 * tune, 700 * tune}, 0.3, 0), 0.8);
      Add(out, Noise(Filtered(Struck(0.0005, 0.012, seed), FilterKind::kBand, 1500, 1)), 0.3);
      break;
    case kTick:  // the stick on the drum's rim
      Add(out, Noise(Filtered(Struck(0.0005, 0.02, seed), FilterKind::kBand, 4200 * tune, 2)), 0.35);
      Add(out, Tone(Struck(0.0005, 0.025, seed), Wave::kTriangle, {1900 * tune, 1700 * tune}, 0), 0.2);
      break;
    case kDrumCount: break;
  }
  return out;
}

}  // namespace

Samples PlayNote(Instrument instrument, const Settings& s, const Note& note) {
  switch (instrument) {
    case Instrument::kGayageum: return Zither(s, note, 0);
    case Instrument::kGeomungo: return Zither(s, note, s.at("knock"));
    case Instrument::kDaegeum: return Daegeum(s, note);
    case Instrument::kPiri: return Piri(s, note);
    case Instrument::kHaegeum: return Haegeum(s, note);
    case Instrument::kBell: return Bell(s, note);
    case Instrument::kDrone: return Drone(s, note);
    case Instrument::kJanggu:
      return Stroke(static_cast<Drum>(note.key), s.at("tune"), s.at("decay"), note.length, note.seed);
  }
  return {};
}
