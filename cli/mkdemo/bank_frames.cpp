/*
 * Converts drawn canvases into bank frames and writes the finished bank under CDDATA.
 */
#include "mkdemo/bank_frames.h"

#include "mkdemo/sprite_art.h"

bool AddFrame(Frames& frames, const Canvas& c, int hotX, int hotY, const char* bank) {
  BankFrameData f{static_cast<int16_t>(c.width), static_cast<int16_t>(c.height), static_cast<int16_t>(hotX),
                  static_cast<int16_t>(hotY), {}};
  // The size before the push is the new frame's number, counted from 0. A failure leaves `frames`
  // unchanged.
  if (!CanvasRuns(c, std::string(bank) + " frame " + std::to_string(frames.size()), f.runs)) return false;
  frames.push_back(std::move(f));
  return true;
}

bool WriteBank(const Demo& demo, const char* name, const Frames& frames) {
  return WriteDemoFile(demo, std::string("CDDATA/") + name, EncodeSpriteBank(frames));
}
