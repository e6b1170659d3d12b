#pragma once
// Pictures the status displays and the menus share.
#include <string>

#include "mkdemo/canvas.h"
#include "mkdemo/demo.h"

// The bottom panel under the view ("new4.dat" frame 10) and the battle bar
// at the top of the screen (frame 11).
Canvas StatusPanelArt(const Demo& demo);
Canvas BattleBarArt(const Demo& demo);
// A menu plate with its text, plain or lit (menus.cpp).
Canvas LetteredPlate(const Demo& demo, int w, const std::string& text, bool lit);
// Small unifont text ringed in `ring`, its top left at (x, y); returns its width.
int Label(Canvas& c, const Demo& demo, int x, int y, const std::string& text, uint8_t ink, uint8_t ring);
// A sunken navy panel with a gold rim, lit from the upper left.
void NavyPanel(Canvas& c, int x, int y, int w, int h);
