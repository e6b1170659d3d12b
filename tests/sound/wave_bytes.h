#pragma once
// WAV files for the tests, built chunk by chunk so that a test can also
// build the damaged ones.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace wave {

inline void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline std::vector<uint8_t> Chunk(const std::string& tag, const std::vector<uint8_t>& body, int64_t size = -1) {
  std::vector<uint8_t> out(tag.begin(), tag.end());
  Put(out, static_cast<uint32_t>(size < 0 ? body.size() : size), 4);
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() & 1) out.push_back(0);
  return out;
}

inline std::vector<uint8_t> Format(int tag, int channels, int rate, int bits) {
  std::vector<uint8_t> f;
  Put(f, tag, 2);
  Put(f, channels, 2);
  Put(f, rate, 4);
  Put(f, rate * channels * bits / 8, 4);
  Put(f, channels * bits / 8, 2);
  Put(f, bits, 2);
  return f;
}

inline std::vector<uint8_t> Riff(const std::vector<std::vector<uint8_t>>& chunks) {
  std::vector<uint8_t> form = {'W', 'A', 'V', 'E'};
  for (const auto& c : chunks) form.insert(form.end(), c.begin(), c.end());
  return Chunk("RIFF", form);
}

// A mono 16-bit tone of `ms` milliseconds at 22,050 Hz.
inline std::vector<uint8_t> Tone(int ms, double hz = 440) {
  constexpr int kRate = 22050;
  std::vector<uint8_t> data;
  for (int i = 0; i < kRate * ms / 1000; ++i)
    Put(data, static_cast<uint16_t>(static_cast<int16_t>(12000 * std::sin(2 * M_PI * hz * i / kRate))), 2);
  return Riff({Chunk("fmt ", Format(1, 1, kRate, 16)), Chunk("data", data)});
}

}  // namespace wave
