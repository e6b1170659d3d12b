#pragma once
// The title picture: a village by the water at nightfall under a big moon
// in its halo, the whole 640 x 480 screen.
#include <string>

#include "mkdemo/canvas.h"
#include "mkdemo/demo.h"
#include "mkdemo/lettering.h"

// Drawn over "batang.pat", whose palette is current on the title, so its
// pixels are that palette's entries: its own ramps (1..127) and the system
// colours it carries (128..255), never 0, which a sprite leaves clear.
const Canvas& TitleScene();

// The game's name in gold in a ring like the moon's halo, as the title
// shows it (menus.cpp), and any words in the same gold lettering, on a
// clear canvas; both in the system colours.
Canvas TitleName(const Demo& demo);
Canvas TitleLettering(const Demo& demo, const std::string& text, const LetterStyle& style);
