/*
 * Builds sounds as arrays of floats in two stages. A source such as Tone or Pluck sizes its array
 * from the envelope's length, fills it with the raw wave and hands it to Finish, which applies
 * filter, wobble and envelope. Pitch, envelope and sway are worked out as a Curve before the
 * sample loop reads them. The remaining functions work on whole sounds: they mix, add reverb or
 * echo, fold loops, trim and set levels. Levels belong after mixing, reverb and echo, which change
 * them. Random numbers come from a local Rng, so the same arguments give the same sound.
 */
#include "mkdemo/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLn1000 = 6.907755278982137;  // -60 dB is e^-kLn1000

// Rounds to the nearest sample and turns negative times into 0: 0.002 s is 44.1 samples, so 44.
size_t SamplesOf(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5); }

// Slow curves (envelopes, pitch, sway) are worked out every kBlock samples
// and joined by straight lines: the ear cannot tell, and it is much quicker.
constexpr size_t kBlock = 16;

struct Curve {
  template <class F>
  Curve(size_t samples, F f) {
    // Goes one point past the end because reading interpolates towards the next point: 32 samples
    // get points at 0, 16, 32 and 48. f is called once a point in rising order of time, which Sway
    // relies on.
    for (size_t b = 0; b <= samples / kBlock + 1; ++b) points.push_back(f(static_cast<double>(b * kBlock) / kRate));
  }
  // Sample 20 lies in block 1, 4/16 of the way in, so it is a quarter of the way from points[1] to
  // points[2].
  double operator[](size_t i) const {
    const double* p = &points[i / kBlock];
    return p[0] + (p[1] - p[0]) * static_cast<double>(i % kBlock) / kBlock;
  }
  std::vector<double> points;
};

// The fraction of a phase counted in cycles.
double Wrap(double phase) { return phase - std::floor(phase); }

// A phase moved on, kept within a cycle.
void Advance(double& phase, double by) {
  phase += by;
  if (phase >= 1) phase -= std::floor(phase);
}

// sin(2 pi phase) for phase in [0, 1), from a table.
double Sine(double phase) {
  constexpr int kSize = 4096;
  static const std::vector<double> table = [] {
    // One entry more than kSize, so that table[i + 1] exists for the last step, i = 4095.
    std::vector<double> t(kSize + 1);
    for (int i = 0; i <= kSize; ++i) t[i] = std::sin(2 * kPi * i / kSize);
    return t;
  }();
  const double at = phase * kSize;
  const int i = static_cast<int>(at);
  return table[i] + (table[i + 1] - table[i]) * (at - i);
}

// Zavalishin's state-variable filter: stable while its cut-off moves.
struct Svf {
  // ic1 and ic2 are the filter's memory. Tune leaves them alone, so the cut-off can move mid-sound
  // without a restart.
  double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
  void Tune(double cut, double q) {
    // The tangent grows without bound towards half the sample rate, so the cut-off is held between
    // 10 and 9922.5 Hz.
    const double g = std::tan(kPi * std::clamp(cut, 10.0, 0.45 * kRate) / kRate);
    k = 1 / std::max(q, 0.1);
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  double Step(double x, FilterKind kind) {
    // One update yields both outputs: v1 is the band-pass before scaling by k and v2 the low-pass.
    // The high-pass is what remains of the input once both are taken away.
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (kind) {
      case FilterKind::kLow: return v2;
      case FilterKind::kHigh: return x - k * v1 - v2;
      case FilterKind::kBand: return k * v1;  // unity gain at the centre
      case FilterKind::kNone: break;
    }
    return x;
  }
};

// A slow random curve in [-1, 1]: random points `rate` times a second,
// joined smoothly.
Curve Sway(size_t samples, double rate, uint64_t seed) {
  // The changed seed starts the generator somewhere other than the source's own noise, which uses
  // the plain seed.
  Rng rng(seed ^ 0x5157);
  double a = rng.Signed(), b = rng.Signed(), phase = 0, before = 0;
  return Curve(samples, [&](double t) {
    // Time arrives in steps of a block, so the phase adds up the differences; this works only
    // because Curve asks in rising order.
    phase += (t - before) * rate;
    before = t;
    // A loop rather than a single test, since a rate above about 1378 a second passes more than
    // one random point per block.
    for (; phase >= 1; phase -= 1) {
      a = b;
      b = rng.Signed();
    }
    // The raised cosine is flat at both ends, so neighbouring pieces meet without a corner.
    return a + (b - a) * (0.5 - 0.5 * std::cos(kPi * phase));
  });
}

// The envelope, filter and wobble of a shape over raw samples.
Samples Finish(const Shape& shape, Samples raw) {
  const FilterSpec& f = shape.filter;
  // An empty sound would make this 0, but then the loop that divides by it never runs.
  const double sweep = f.sweep > 0 ? f.sweep : static_cast<double>(raw.size()) / kRate;
  const Curve envelope(raw.size(), [&](double t) { return shape.envelope.At(t); });
  const bool swaying = shape.wobble > 0;
  const Curve sway = swaying ? Sway(raw.size(), shape.wobble, shape.seed) : Curve(0, [](double) { return 0.0; });
  Svf svf;
  for (size_t i = 0; i < raw.size(); ++i) {
    double x = raw[i];
    const double w = swaying ? sway[i] : 0;
    if (f.kind != FilterKind::kNone) {
      // Retuning needs a tangent and powers, so it is done once a block. Sample 0 counts, so the
      // filter is tuned before its first step.
      if (i % kBlock == 0) {
        const double t = static_cast<double>(i) / kRate;
        // The sweep is even in octaves: from 400 to 1600 Hz it passes 800 halfway. Both cut-offs
        // must be above 0 for this. The sway shifts the result by up to wobDepth octaves either
        // way.
        svf.Tune(f.cut * std::pow(f.cut2 / f.cut, std::min(1.0, t / sweep)) * std::exp2(shape.wobDepth * w), f.q);
      }
      x = svf.Step(x, f.kind);
    }
    // The gain runs from 1 at w = -1 down to 1 - wobDepth at w = 1, so the sway never amplifies.
    if (swaying) x *= 1 - shape.wobDepth * (0.5 + 0.5 * w);
    raw[i] = static_cast<float>(x * envelope[i]);
  }
  return raw;
}

// The envelope of a source that rings by itself: it rises and holds while
// the source dies away in `decay` seconds (or is damped by the release).
Envelope Ringing(const Envelope& e, double& ring) {
  // Pluck and Partials apply the decay themselves through `ring`. Here it becomes hold time, or
  // Finish would apply it a second time: hold 0.1 with decay 1.5 turns into hold 1.6 with no
  // decay.
  ring = e.decay > 0 ? e.decay : e.hold + e.release;
  Envelope r = e;
  if (e.decay > 0) {
    r.hold += e.decay;
    r.decay = 0;
  }
  return r;
}

// The pitch of a source over its length, in cycles a sample.
Curve PhaseSteps(const Pitch& pitch, size_t samples) {
  // At needs the whole length because a glide of 0 means one that lasts as long as the sound.
  const double length = static_cast<double>(samples) / kRate;
  return Curve(samples, [&](double t) { return pitch.At(t, length) / kRate; });
}

// Rounds off a jump at phase 0 over one sample on either side, as a bare jump would alias. The
// correction goes from near +1 just before the jump to -1 just after it, and is 0 elsewhere. A
// square at phase 0 becomes 1 - 1 = 0, the middle of its jump.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double Oscillator(Wave wave, double phase, double dt) {
  switch (wave) {
    case Wave::kSine: return Sine(phase);
    // The triangle has corners but no jumps, so it goes without the correction.
    case Wave::kTriangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::kSquare:
      // The square also falls at half a cycle; that jump goes down, so its correction is
      // subtracted, with the phase shifted to put it at 0.
      return (phase < 0.5 ? 1 : -1) + PolyBlep(phase, dt) - PolyBlep(Wrap(phase + 0.5), dt);
    case Wave::kSaw: return 2 * phase - 1 - PolyBlep(phase, dt);
  }
  return 0;
}

// Parallel columns, one entry a partial: multiple of the pitch, starting level, and share of the
// ring time. They must be equally long, as Partials takes the count from `ratio` alone.
struct PartialTable {
  std::vector<double> ratio, level, ring;
};

const PartialTable& PartialsOf(PartialSet set) {
  // A bell's hum, prime, minor third, fifth, nominal and upper partials; a
  // free bar's modes; a metal plate's crowded inharmonic modes.
  static const PartialTable bell{{0.5, 1, 1.2, 1.5, 2, 2.5, 3, 4.2},
                                 {0.6, 1, 0.7, 0.35, 0.6, 0.25, 0.2, 0.12},
                                 {1.6, 1, 0.8, 0.6, 0.55, 0.4, 0.3, 0.25}};
  static const PartialTable bar{{1, 2.756, 5.404, 8.933}, {1, 0.45, 0.22, 0.1}, {1, 0.45, 0.25, 0.15}};
  static const PartialTable plate{{1, 1.594, 2.136, 2.296, 2.653, 2.918, 3.156, 3.501, 4.06, 4.8},
                                  {1, 0.8, 0.7, 0.65, 0.55, 0.5, 0.45, 0.4, 0.3, 0.25},
                                  {1, 0.9, 0.8, 0.75, 0.7, 0.6, 0.55, 0.5, 0.4, 0.35}};
  switch (set) {
    case PartialSet::kBar: return bar;
    case PartialSet::kPlate: return plate;
    case PartialSet::kBell: break;
  }
  return bell;
}

// Centre frequencies and bandwidths of four resonances, in Hz.
struct Formants {
  std::array<double, 4> f, b;
};

Formants FormantsOf(Vowel v) {
  switch (v) {
    case Vowel::kA: return {{730, 1090, 2440, 3400}, {90, 110, 160, 250}};
    case Vowel::kE: return {{480, 1850, 2500, 3400}, {70, 100, 160, 250}};
    case Vowel::kI: return {{290, 2250, 2900, 3500}, {60, 100, 170, 250}};
    case Vowel::kO: return {{450, 800, 2600, 3400}, {70, 90, 160, 250}};
    case Vowel::kU: return {{325, 700, 2530, 3400}, {60, 90, 160, 250}};
    case Vowel::kEo: return {{600, 1170, 2390, 3400}, {80, 100, 160, 250}};
    case Vowel::kEu: return {{350, 1350, 2500, 3400}, {60, 100, 160, 250}};
  }
  return {};
}

// Klatt's two-pole resonator, unity gain at 0 Hz.
struct Resonator {
  double a = 1, b = 0, c = 0, y1 = 0, y2 = 0;
  void Tune(double f, double bw) {
    // The bandwidth sets the pole radius r = e^(-pi bw / kRate), with c = -r² and b = 2r
    // cos(angle). A positive bandwidth keeps r below 1, so the ringing dies away.
    c = -std::exp(-2 * kPi * bw / kRate);
    b = 2 * std::exp(-kPi * bw / kRate) * std::cos(2 * kPi * std::min(f, 0.45 * kRate) / kRate);
    // A constant input must come out unchanged, which needs a + b + c = 1.
    a = 1 - b - c;
  }
  double Step(double x) {
    const double y = a * x + b * y1 + c * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The glottis' flow through one period (Rosenberg's pulse).
double GlottalFlow(double p) {
  // Shares of the period: the flow rises for 40%, falls for 16% and is shut for the other 44%. The
  // pieces meet at 1 and at 0, so the flow has no jumps.
  constexpr double open = 0.4, closing = 0.16;
  if (p < open) return 0.5 - 0.5 * std::cos(kPi * p / open);
  if (p < open + closing) return std::cos(0.5 * kPi * (p - open) / closing);
  return 0;
}

}  // namespace

Rng::Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

double Rng::Uniform() {
  // splitmix64
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits fill a double exactly; the largest result is 1 - 2^-53, so 1 itself never
  // comes out.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double Rng::Signed() { return 2 * Uniform() - 1; }

// A decay above 0 takes the place of the release. The defaults give 0.202 s, which is 4454
// samples.
double Envelope::Length() const { return attack + hold + (decay > 0 ? decay : release); }

double Envelope::At(double t) const {
  if (t < 0) return 0;
  // A quarter sine. The test also avoids dividing by an attack of 0.
  const double rise = t < attack ? std::sin(0.5 * kPi * t / attack) : 1;
  const double after = t - attack - hold;
  if (after <= 0) return rise;
  // Half the decay time gives -30 dB, about 0.03; at the full time the remaining -60 dB is cut to
  // 0.
  if (decay > 0) return after >= decay ? 0 : rise * std::exp(-kLn1000 * after / decay);
  if (release > 0) return after >= release ? 0 : rise * std::cos(0.5 * kPi * after / release);
  return 0;
}

double Pitch::At(double t, double length) const {
  const double g = glide > 0 ? glide : length;
  // Equal times give equal musical intervals: 220 to 880 Hz passes 440 halfway, then stays at 880.
  // Both ends must be above 0.
  double f = freq * std::pow(to / freq, g > 0 ? std::min(1.0, t / g) : 1.0);
  if (vibrato > 0) {
    // With a delay of 0.3 s there is no vibrato until 0.3 s and full vibrato from 0.6 s.
    const double grown = vibDelay > 0 ? std::clamp(t / vibDelay - 1, 0.0, 1.0) : 1;
    f *= std::exp2(grown * vibDepth / 12 * std::sin(2 * kPi * vibrato * t));
  }
  return f;
}

Samples Tone(const Shape& shape, Wave wave, const Pitch& pitch, double pulse) {
  Samples out(SamplesOf(shape.envelope.Length()));
  const Curve step = PhaseSteps(pitch, out.size());
  double phase = 0, beat = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double dt = step[i];
    double x = Oscillator(wave, phase, dt);
    if (pulse > 0) {
      // The quarter-cycle shift makes the pulse start at gain 0 and reach 1 half a pulse later.
      x *= 0.5 - 0.5 * Sine(Wrap(beat + 0.25));
      Advance(beat, pulse / kRate);
    }
    out[i] = static_cast<float>(x);
    Advance(phase, dt);
  }
  return Finish(shape, std::move(out));
}

Samples Noise(const Shape& shape) {
  Rng rng(shape.seed);
  Samples out(SamplesOf(shape.envelope.Length()));
  for (float& x : out) x = static_cast<float>(rng.Signed());
  return Finish(shape, std::move(out));
}

Samples Crackle(const Shape& shape, double perSecond, double click) {
  Rng rng(shape.seed);
  Samples out(SamplesOf(shape.envelope.Length()));
  const double chance = perSecond / kRate;
  // A click falls to 1/e of its level in `click` seconds; the lower bound of 0.5 ms, about 11
  // samples, also avoids dividing by 0.
  const double fall = std::exp(-1.0 / (std::max(click, 0.0005) * kRate));
  double level = 0;
  for (float& x : out) {
    if (rng.Uniform() < chance) {
      const double a = rng.Uniform();
      // Squaring the random number makes faint clicks more common than strong ones. Each adds 0.2
      // to 1 to what is left of earlier ones, so close clicks pile up.
      level += 0.2 + 0.8 * a * a;
    }
    x = static_cast<float>(level * rng.Signed());
    level *= fall;
  }
  return Finish(shape, std::move(out));
}

// A burst of noise goes round a delay line one period long; each trip loses a little level, more
// in the high frequencies, and the repetition is heard as the pitch.
Samples Pluck(const Shape& shape, const Pitch& pitch, double bright) {
  double ring = 0;
  Shape held = shape;
  held.envelope = Ringing(shape.envelope, ring);
  Samples out(SamplesOf(held.envelope.Length()));
  const Curve step = PhaseSteps(pitch, out.size());
  // The line must hold the longest period, so it is sized for the lowest pitch, vibrato included:
  // a steady 220 Hz gives 100 + 4 cells.
  const double lowest = std::min(pitch.freq, pitch.to) * std::exp2(-pitch.vibDepth / 12);
  std::vector<double> line(static_cast<size_t>(kRate / std::max(lowest, 20.0)) + 4, 0.0);
  const size_t size = line.size();
  // The pluck: one period of noise, softened above a few harmonics (more
  // for a brighter string), without offset.
  Rng rng(shape.seed);
  const size_t burst = std::min(static_cast<size_t>(kRate / pitch.freq), out.size());
  // At bright 0.5 the softening starts at 9.5 times the pitch. Two equal low-passes in a row do
  // it.
  const double smooth = 1 - std::exp(-2 * kPi * pitch.freq * (2 + 30 * bright * bright) / kRate);
  std::vector<double> excite(burst);
  double lp1 = 0, lp2 = 0, mean = 0, energy = 0;
  for (double& e : excite) {
    lp1 += smooth * (rng.Signed() - lp1);
    // Stores the second low-pass's new value in e and adds it to the sum in one go.
    mean += (e = lp2 += smooth * (lp1 - lp2));
  }
  mean /= static_cast<double>(std::max<size_t>(burst, 1));
  for (double& e : excite) {
    e -= mean;
    energy += e * e;
  }
  // A short high string gets as much energy as a long low one.
  const double strength = 0.5 * std::sqrt(pitch.freq / 220) / std::sqrt(std::max(energy / static_cast<double>(std::max<size_t>(burst, 1)), 1e-12));
  for (double& e : excite) e *= strength;
  const double s = 0.5 - 0.4 * bright;  // the string's loss filter, and its delay
  double previous = 0, dc = 0, dcIn = 0, loss = 0;
  for (size_t i = 0, write = 0; i < out.size(); ++i, write = write + 1 == size ? 0 : write + 1) {
    // The loss is per trip, so that `ring` seconds add up to -60 dB: 2 s at 220 Hz is 440 trips of
    // about 0.984 each.
    if (i % kBlock == 0) loss = std::pow(0.001, 1 / (ring * kRate * step[i]));
    // The loss filter itself delays by about s samples, so the line is read that much later to
    // stay in tune. The clamp keeps the read position within the line.
    const double delay = std::clamp(1 / step[i] - s, 2.0, static_cast<double>(size - 2));
    double at = static_cast<double>(write) - delay;
    if (at < 0) at += static_cast<double>(size);
    const size_t k = static_cast<size_t>(at);
    const double frac = at - static_cast<double>(k);
    const double read = line[k] * (1 - frac) + line[k + 1 == size ? 0 : k + 1] * frac;
    const double y = (i < burst ? excite[i] : 0) + loss * ((1 - s) * read + s * previous);
    previous = read;
    line[write] = y;
    // The offset is filtered from the output only; the line keeps circulating y.
    dc = y - dcIn + 0.995 * dc;  // the plucked string carries no offset
    dcIn = y;
    out[i] = static_cast<float>(dc);
  }
  return Finish(held, std::move(out));
}

Samples Partials(const Shape& shape, PartialSet set, const Pitch& pitch, double bright, double beat) {
  double ring = 0;
  Shape held = shape;
  held.envelope = Ringing(shape.envelope, ring);
  const PartialTable& table = PartialsOf(set);
  Samples out(SamplesOf(held.envelope.Length()));
  const Curve step = PhaseSteps(pitch, out.size());
  const size_t n = table.ratio.size();
  std::vector<double> phase(n, 0.0), level(n), fall(n);
  for (size_t k = 0; k < n; ++k) {
    // Bright 0.5 leaves the table's levels alone; at 1 a partial is multiplied by its ratio, so
    // those above the pitch gain and a bell's hum loses.
    level[k] = table.level[k] * std::pow(2 * bright, std::log2(table.ratio[k]));
    fall[k] = std::exp(-kLn1000 / (ring * table.ring[k] * kRate));
  }
  double beating = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double x = 0;
    for (size_t k = 0; k < n; ++k) {
      const double dk = step[i] * table.ratio[k];
      // A skipped partial keeps its phase and level, so one that was too high can still enter when
      // the pitch falls.
      if (level[k] < 1e-5 || dk >= 0.45) continue;  // died away, or too high to sound
      x += level[k] * Sine(phase[k]);
      Advance(phase[k], dk);
      level[k] *= fall[k];
    }
    // A pair of close partials beats: the sound swells and ebbs.
    if (beat > 0) {
      // The gain swings between 0.2 and 1, so the beat never silences the sound.
      x *= 0.6 + 0.4 * Sine(beating);
      Advance(beating, beat / kRate);
    }
    out[i] = static_cast<float>(x);
  }
  return Finish(held, std::move(out));
}

Samples Voice(const Shape& shape, const Pitch& pitch, Vowel vowel, Vowel then, double breath, double rough,
              double size) {
  Samples out(SamplesOf(shape.envelope.Length()));
  const Curve step = PhaseSteps(pitch, out.size());
  Rng rng(shape.seed);
  const Formants from = FormantsOf(vowel), to = FormantsOf(then);
  std::array<Resonator, 4> tract;
  double phase = 0, flowBefore = 0, jitter = 0, shimmer = 1;
  int period = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    if (i % kBlock == 0) {
      const double r = static_cast<double>(i) / static_cast<double>(out.size());
      // The resonances move in a straight line from one vowel to the other over the sound.
      // Dividing by `size` raises them for a short throat: 0.5 doubles them. Roughness widens and
      // so blurs them.
      for (size_t k = 0; k < tract.size(); ++k)
        tract[k].Tune((from.f[k] + (to.f[k] - from.f[k]) * r) / size,
                      (from.b[k] + (to.b[k] - from.b[k]) * r) * (1 + rough));
    }
    phase += step[i] * (1 + jitter);
    if (phase >= 1) {
      phase -= 1;
      ++period;
      // Drawn once a period, not once a sample: roughness 1 shifts a whole period's pitch by up to
      // 6%.
      jitter = 0.06 * rough * rng.Signed();
      // Uneven beats; every other one weaker for a growl.
      shimmer = (1 - 0.4 * rough * rng.Uniform()) * (period % 2 ? 1 - 0.6 * rough : 1);
    }
    const double flow = GlottalFlow(phase);
    // The tract is driven by the change of flow, not the flow itself; multiplying by kRate makes
    // it a slope per second.
    const double voiced = (flow - flowBefore) * shimmer * kRate / 200;
    flowBefore = flow;
    // Breath noise follows the glottis: a quarter strength while shut, full at the widest opening.
    const double air = rng.Signed() * (0.25 + 0.75 * flow);
    double x = (1 - breath) * voiced + breath * air * 0.3;
    // The resonators run in series, so the output of one feeds the next.
    for (Resonator& r : tract) x = r.Step(x);
    out[i] = static_cast<float>(x);
  }
  return Finish(shape, std::move(out));
}

void MixInto(Samples& mix, const Samples& source, size_t at, double gain) {
  if (mix.size() < at + source.size()) mix.resize(at + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) mix[at + i] += static_cast<float>(gain * source[i]);
}

double Peak(const Samples& s) {
  double peak = 0;
  for (float x : s) peak = std::max(peak, static_cast<double>(std::fabs(x)));
  return peak;
}

void AddRoom(Samples& s, double amount, double size) {
  if (amount <= 0) return;
  // Freeverb's combs and all-passes, at this rate.
  static const int kCombs[] = {558, 594, 638, 678, 711, 745, 778, 808};
  static const int kPasses[] = {278, 220, 170, 112};
  // For sizes 0 to 1 the feedback stays between 0.72 and 0.96; at 1 or more the tail would never
  // die. Size 0.5 keeps the listed lengths as they are.
  const double scale = 0.6 + 0.8 * size, feedback = 0.72 + 0.24 * size, damp = 0.3;
  struct Line {
    std::vector<double> buf;
    size_t at = 0;
    double store = 0;
  };
  std::vector<Line> combs, passes;
  for (int c : kCombs) combs.push_back({std::vector<double>(static_cast<size_t>(c * scale), 0.0)});
  for (int p : kPasses) passes.push_back({std::vector<double>(static_cast<size_t>(p * scale), 0.0)});
  // Silence is appended for the tail to ring into, 2.5 s at size 0.5; the sound gets longer.
  s.resize(s.size() + SamplesOf(0.5 + 4 * size), 0.0f);
  for (float& x : s) {
    const double in = x * 0.015;
    double wet = 0;
    for (Line& c : combs) {
      const double out = c.buf[c.at];
      // A low-pass inside the feedback loop, so high frequencies fade sooner than low ones.
      c.store = out * (1 - damp) + c.store * damp;
      c.buf[c.at] = in + c.store * feedback;
      if (++c.at == c.buf.size()) c.at = 0;
      wet += out;
    }
    for (Line& p : passes) {
      const double held = p.buf[p.at];
      // Stores the incoming `wet` before it is replaced below; swapping the two would feed the
      // output back in.
      p.buf[p.at] = wet + held * 0.5;
      if (++p.at == p.buf.size()) p.at = 0;
      wet = held - wet;
    }
    x = static_cast<float>(x + 3 * amount * wet);
  }
}

void AddEcho(Samples& s, double delay, double feedback) {
  const size_t step = SamplesOf(delay);
  if (step == 0 || feedback <= 0) return;
  // Enough repeats to fall to a thousandth: feedback 0.5 needs 10. The cap at 0.95 keeps the count
  // finite, at most 135.
  const size_t repeats = static_cast<size_t>(std::ceil(std::log(0.001) / std::log(std::min(feedback, 0.95))));
  s.resize(s.size() + step * repeats, 0.0f);
  // Goes forward in place: s[i - step] already holds its own echoes, so one pass makes all the
  // repeats.
  for (size_t i = step; i < s.size(); ++i) s[i] += static_cast<float>(feedback * s[i - step]);
}

Samples FoldLoop(const Samples& s, size_t length, size_t preroll) {
  Samples loop(length, 0.0f);
  // With length 100 and preroll 30, writing starts at 70, so sample 30 lands on 0, the loop's
  // start. The length must not be 0.
  for (size_t i = 0, at = (length - preroll % length) % length; i < s.size(); ++i, at = at + 1 == length ? 0 : at + 1)
    loop[at] += s[i];
  return loop;
}

void TrimSilence(Samples& s) {
  // About 0.0003 of the peak. For a silent sound the floor is 0 and the result is empty.
  const double floor = Peak(s) * std::pow(10.0, -70.0 / 20);
  size_t end = s.size();
  while (end > 0 && std::fabs(s[end - 1]) <= floor) --end;
  s.resize(end);
}

void Normalize(Samples& s, double peakDb) {
  const double peak = Peak(s);
  // Silence has no peak to scale by and is left as it is.
  if (peak <= 0) return;
  const double gain = std::pow(10.0, peakDb / 20) / peak;
  for (float& x : s) x = static_cast<float>(x * gain);
}

void Limit(Samples& s, double levelDb, double ceilingDb) {
  if (s.empty()) return;
  std::vector<float> magnitudes(s.size());
  for (size_t i = 0; i < s.size(); ++i) magnitudes[i] = std::fabs(s[i]);
  // The rank that leaves a thousandth of the samples above it: of 22050, 22 may be louder. A lone
  // spike thus does not hold down the whole sound.
  const size_t few = s.size() - 1 - s.size() / 1000;
  std::nth_element(magnitudes.begin(), magnitudes.begin() + static_cast<std::ptrdiff_t>(few), magnitudes.end());
  if (magnitudes[few] <= 0) return;
  const double gain = std::pow(10.0, levelDb / 20) / magnitudes[few];
  const double ceiling = std::pow(10.0, ceilingDb / 20), knee = 0.75 * ceiling;
  for (float& x : s) {
    const double y = std::fabs(x * gain);
    // Up to three quarters of the ceiling nothing changes; above, tanh bends towards the ceiling.
    // With a ceiling of 1, a level of 1 becomes about 0.94. The slope is 1 at the knee, so the
    // curve has no corner.
    const double soft = y <= knee ? y : knee + (ceiling - knee) * std::tanh((y - knee) / (ceiling - knee));
    x = static_cast<float>(std::copysign(soft, x));
  }
}
