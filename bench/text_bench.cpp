// Drawing text: a full dialogue page (48 syllables, each drawn five times
// with its outline) and a shadowed text request, per call.
#include <benchmark/benchmark.h>

#include <string>

#include "common/hangul_johab.h"
#include "common/random.h"
#include "text/dialogue.h"
#include "text/fonts.h"
#include "text/requests.h"
#include "video/display.h"

namespace {

// Glyphs with about a quarter of their pixels set, and KS X 1001 syllables
// taken evenly across the table.
void UseNoiseFonts() {
  auto* bytes = reinterpret_cast<uint8_t*>(&g_fonts.hangul);
  for (size_t k = 0; k < sizeof g_fonts.hangul; ++k) bytes[k] = static_cast<uint8_t>(Random(256) & Random(256));
  for (auto& glyph : g_fonts.ascii)
    for (uint8_t& row : glyph) row = static_cast<uint8_t>(Random(256) & Random(256));
}

std::string Syllables(int n) {
  std::string text;
  for (int k = 0; k < n; ++k) {
    int index = k * 47 % kKsSyllableCount;
    text += static_cast<char>(kKsFirstLead + index / kKsRowLength);
    text += static_cast<char>(kKsFirstTrail + index % kKsRowLength);
  }
  return text;
}

void BM_DialoguePage(benchmark::State& state) {
  UseNoiseFonts();
  const std::string page = Syllables(48);
  g_fonts.textColour = 255;
  for (auto _ : state) {
    g_dialogue.reveal = kRevealComplete;
    DrawDialogueText(180, 40, page.c_str());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DialoguePage);

void BM_TextRequest(benchmark::State& state) {
  UseNoiseFonts();
  const std::string line = Syllables(30);
  for (auto _ : state) {
    Hangul(20, 200, 255, 0, "%s", line.c_str());
    FlushTextRequests();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextRequest);

}  // namespace
