// The yardstick every benchmark program measures itself against in the same
// run: one copy of a 640 x 480 frame. Both buffers stay in cache between
// iterations, as the frame and the picture do when a frame is composed over
// and over; `scripts/bench` divides every time by this one.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

void BM_MemcpyFrame(benchmark::State& state) {
  std::vector<uint8_t> from(640 * 480, 1), to(640 * 480);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(to.size()));
  state.SetLabel("640 x 480, in cache");
}
BENCHMARK(BM_MemcpyFrame);

}  // namespace
