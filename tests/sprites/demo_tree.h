#pragma once
// The demo's data tree as mkdemo writes it, built once for the whole test
// program in a temporary folder that becomes the data root, and the pixels
// of the banks' frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "sprites/draw.h"
#include "sprites/sprite_bank.h"
#include "tests/program_run.h"

// The mkdemo run (built on the first call).
inline const ProgramRun& DemoTree() {
  static const TempRoot root;
  static const ProgramRun run =
      RunProgram(std::string(MKDEMO) + " --content " + DEMO_CONTENT + " --out " + root.Dir(), root.Dir());
  return run;
}

// The drawn pixels of frame i, row by row.
inline std::vector<uint8_t> DrawnPixels(const SpriteBank& bank, int i) {
  std::vector<uint8_t> pixels;
  const uint8_t* frame = BankFrame(bank, i);
  if (!frame) return pixels;
  ForEachRun(FrameRuns(frame), ReadFrameHeader(frame).height,
             [&](int, int, const uint8_t* run, int length) { pixels.insert(pixels.end(), run, run + length); });
  return pixels;
}
