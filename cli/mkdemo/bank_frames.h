#pragma once
// The frames of a system sprite bank ("CDDATA/<name>"), added canvas by
// canvas and written at once.
#include <vector>

#include "formats/sprite_bank.h"
#include "mkdemo/canvas.h"
#include "mkdemo/demo.h"

using Frames = std::vector<BankFrameData>;

// False after printing why, naming the bank and the frame.
bool AddFrame(Frames& frames, const Canvas& c, int hotX, int hotY, const char* bank);
bool WriteBank(const Demo& demo, const char* name, const Frames& frames);
