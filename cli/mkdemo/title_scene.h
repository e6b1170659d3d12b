#pragma once
// The title picture: a village by the water at nightfall under a big moon
// in its halo, the whole 640 x 480 screen.
#include "mkdemo/canvas.h"

// Drawn over "batang.pat", whose palette is current on the title, so its
// pixels are that palette's entries: its own ramps (1..127) and the system
// colours it carries (128..255), never 0, which a sprite leaves clear.
Canvas TitleScene();
