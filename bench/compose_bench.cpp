// The span compositor: composing a frame (compared with the frame memcpy of
// baseline.cpp: the frame and the pictures stay in cache, as there), sprites
// cut into the lines, and inserts on a crowded line.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "sprites/draw.h"
#include "video/display.h"

namespace {

struct Scene {
  std::vector<uint8_t> background = std::vector<uint8_t>(640 * 480);
  std::vector<uint8_t> sprite;  // a 40 x 80 frame, one run a row
  std::vector<std::pair<int, int>> places;

  Scene() {
    for (size_t i = 0; i < background.size(); ++i) background[i] = static_cast<uint8_t>(i * 7);
    const int w = 40, h = 80;
    uint8_t header[12] = {w, 0, h, 0, w / 2, 0, h, 0};
    sprite.assign(header, header + 12);
    for (int row = 0; row < h; ++row) {
      sprite.insert(sprite.end(), {1, 0, w});
      for (int x = 0; x < w; ++x) sprite.push_back(static_cast<uint8_t>(128 + (x + row) % 128));
    }
    std::mt19937 random(1);
    for (int i = 0; i < 200; ++i) places.push_back({static_cast<int>(random() % 680) - 20, static_cast<int>(random() % 500)});
    SetUpWindowBitmap(640, 480, true);
    InitSpans();
  }
  ~Scene() { ShutdownSpans(); }

  void Draw() const {
    SetBackground(background.data(), 0);
    for (auto [x, y] : places) DrawFrame(x, y, sprite.data());
  }
};

int PoolBlocks() {
  int n = 0;
  for (Span* block : g_spans.pool.blocks) n += block != nullptr;
  return n;
}

// A picture as wide as the screen: the lines follow on in the source.
void BM_ComposeBackgroundOnly(benchmark::State& state) {
  Scene scene;
  SetBackground(scene.background.data(), 0);
  for (auto _ : state) {
    ComposeFrame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480);
  state.SetLabel("640-wide picture, in cache");
}
BENCHMARK(BM_ComposeBackgroundOnly);

// The view of a map as wide as the demo town's: every line starts a new
// place in the picture.
void BM_ComposeMapBackground(benchmark::State& state) {
  Scene scene;
  constexpr int kWidth = 1440, kHeight = 1080;
  std::vector<uint8_t> map(kWidth * kHeight);
  for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<uint8_t>(i * 5);
  SetBackground(map.data(), 200 * kWidth + 300, kWidth, kHeight);
  for (auto _ : state) {
    ComposeFrame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480);
  state.SetLabel("1440-wide picture, in cache");
}
BENCHMARK(BM_ComposeMapBackground);

// The like-for-like baseline of the one above: the same 480 lines of 640
// bytes copied out of a 1440-wide picture, one memcpy a line. A view of a
// wide map can never be one block copy; this is the least it can cost.
void BM_MemcpyMapRows(benchmark::State& state) {
  constexpr int kWidth = 1440, kHeight = 1080;
  std::vector<uint8_t> map(kWidth * kHeight, 1), frame(640 * 480);
  for (auto _ : state) {
    const uint8_t* from = map.data() + 200 * kWidth + 300;
    for (int y = 0; y < 480; ++y) std::memcpy(frame.data() + 640 * y, from + kWidth * y, 640);
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480);
  state.SetLabel("480 lines of a 1440-wide picture, in cache");
}
BENCHMARK(BM_MemcpyMapRows);

void BM_Compose200Sprites(benchmark::State& state) {
  Scene scene;
  scene.Draw();
  state.counters["spans"] = g_spans.pool.count;
  for (auto _ : state) {
    ComposeFrame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480);
  state.SetLabel("in cache");
}
BENCHMARK(BM_Compose200Sprites);

// The whole frame: background, 200 frames cut in, compose. After the first
// frame the pool has grown: the loop must not take another block.
void BM_Draw200SpritesAndCompose(benchmark::State& state) {
  Scene scene;
  scene.Draw();
  const int blocks = PoolBlocks();
  for (auto _ : state) {
    scene.Draw();
    ComposeFrame();
    benchmark::ClobberMemory();
  }
  state.counters["newBlocks"] = PoolBlocks() - blocks;
}
BENCHMARK(BM_Draw200SpritesAndCompose);

// Inserts of 3 pixels anywhere on a line already cut into range(0) spans.
void BM_InsertSpanCrowdedLine(benchmark::State& state) {
  Scene scene;
  const int crowd = static_cast<int>(state.range(0));
  auto crowdLine = [&] {
    SetBackground(scene.background.data(), 0);
    for (int i = 0; i < crowd; ++i) InsertSpan(i * 640 / crowd, 100, 2, scene.sprite.data() + 20);
  };
  crowdLine();
  std::mt19937 random(2);
  int done = 0;
  for (auto _ : state) {
    InsertSpan(static_cast<int>(random() % 630), 100, 3, scene.sprite.data() + 40);
    if (++done % 200 == 0) {
      state.PauseTiming();
      crowdLine();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_InsertSpanCrowdedLine)->Arg(16)->Arg(100)->Arg(300);

}  // namespace
