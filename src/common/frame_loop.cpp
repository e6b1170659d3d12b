/*
 * Drains messages and spins on the millisecond clock for the frame loops, keeping the last frame
 * mark in g_loop.
 */
#include "common/frame_loop.h"

#include "platform/platform.h"

LoopState g_loop;

void ResetLoop() { g_loop = LoopState{}; }

bool PumpNested() {
  platform::Message m;
  while (platform::PeekMessage(m)) {
    if (m.kind == platform::MessageKind::Quit) return true;
    platform::DispatchMessage(m);
  }
  return false;
}

void PaceFrame(uint32_t t0) {
  // With the mark at 100 and t0 at 110, the spin ends at 123 or later; a late frame restarts from
  // t0, with no catching up.
  if (t0 - g_loop.lastFrameMark < kFramePeriodMs) {
    uint32_t now;
    while ((now = platform::Ticks()) - g_loop.lastFrameMark <= kFramePeriodMs) {
    }
    g_loop.lastFrameMark = now;
  } else {
    g_loop.lastFrameMark = t0;
  }
}

uint32_t BusyWait(uint32_t ms) {
  uint32_t start = platform::Ticks();
  uint32_t passed = 0;
  while ((passed = platform::Ticks() - start) < ms) {
  }
  return passed;
}
