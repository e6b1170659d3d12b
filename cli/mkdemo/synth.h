#pragma once
// The demo's small synthesizer: the sound sources every effect and tune is
// built from (tones, filtered noise, crackle, plucked strings, struck
// partials, a formant voice), the filters and envelopes they share, a room
// reverb, and the finishing of a whole sound (loop folding, levels).
// Samples are floats at kRate, full scale 1.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kRate = 22050;

using Samples = std::vector<float>;

// The demo's own random numbers, the same on every machine for a seed.
struct Rng {
  explicit Rng(uint64_t seed);
  double Uniform();  // [0, 1)
  double Signed();   // [-1, 1)
  uint64_t state;
};

// Attack (a smooth rise), hold, then either an exponential decay to -60 dB
// in `decay` seconds or a smooth release to silence in `release` seconds.
// A rise and a release of the same length cross-fade without a dip.
struct Envelope {
  double attack = 0.002, hold = 0, decay = 0.2, release = 0;
  double Length() const;
  double At(double t) const;
};

enum class Wave { kSine, kTriangle, kSquare, kSaw };
enum class FilterKind { kNone, kLow, kHigh, kBand };
enum class PartialSet { kBell, kBar, kPlate };
enum class Vowel { kA, kE, kI, kO, kU, kEo, kEu };

// A filter over a whole layer, its cut-off swept from `cut` to `cut2` in
// `sweep` seconds (0: the layer's length) and swayed by the wobble.
struct FilterSpec {
  FilterKind kind = FilterKind::kNone;
  double cut = 1000, cut2 = 1000, sweep = 0, q = 0.707;
};

// Pitch from `freq` to `to` (exponentially) in `glide` seconds (0: the
// whole layer), with vibrato of `vibDepth` semitones at `vibrato` Hz that
// grows in over `vibDelay` seconds after waiting as long.
struct Pitch {
  double freq = 440, to = 440, glide = 0, vibrato = 0, vibDepth = 0, vibDelay = 0;
  double At(double t, double length) const;
};

// What every source shares: its envelope, its filter, a slow random sway
// of loudness and cut-off (`wobble` Hz, `wobDepth` 0..1), and the seed of
// its noise.
struct Shape {
  Envelope envelope;
  FilterSpec filter;
  double wobble = 0, wobDepth = 0;
  uint64_t seed = 1;
};

// The sources. Each returns the sound from its start, as long as its
// envelope; `bright` 0..1 makes upper partials stronger and longer.
Samples Tone(const Shape& shape, Wave wave, const Pitch& pitch, double pulse);
Samples Noise(const Shape& shape);
Samples Crackle(const Shape& shape, double perSecond, double click);
// A plucked string ringing for the envelope's decay.
Samples Pluck(const Shape& shape, const Pitch& pitch, double bright);
// Struck partials ringing for the envelope's decay; `beat` Hz of beating.
Samples Partials(const Shape& shape, PartialSet set, const Pitch& pitch, double bright, double beat);
// A voice saying a vowel (gliding to `then`): `breath` 0..1 of air,
// `rough` 0..1 of jitter and growl, `size` the length of the throat
// (1 a grown man; smaller for children and small animals).
Samples Voice(const Shape& shape, const Pitch& pitch, Vowel vowel, Vowel then, double breath, double rough,
              double size);

// Adds `source` × gain into `mix` from sample `at`, growing `mix` as needed.
void MixInto(Samples& mix, const Samples& source, size_t at, double gain);
// The loudest sample's magnitude.
double Peak(const Samples& s);
// A room: `amount` 0..1 of reverberation, `size` 0..1 of the room.
void AddRoom(Samples& s, double amount, double size);
// Echoes every `delay` seconds, each `feedback` times the one before.
void AddEcho(Samples& s, double delay, double feedback);
// Makes a loop of `length` samples: what lies beyond it (tails, and the
// `preroll` samples before its start) is added where it sounds again.
Samples FoldLoop(const Samples& s, size_t length, size_t preroll);
// Removes the silence at the end (below -70 dB of the peak).
void TrimSilence(Samples& s);
// Scales so that the loudest sample is at `peakDb` (dB of full scale).
void Normalize(Samples& s, double peakDb);
// Scales so that all but the loudest few samples stay below `levelDb`,
// and rounds those few off softly below `ceilingDb`.
void Limit(Samples& s, double levelDb, double ceilingDb);
