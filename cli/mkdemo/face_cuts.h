#pragma once
// A character's head and shoulders cut from its standing figure, for the
// faces.
#include "mkdemo/canvas.h"

// A `side`-pixel square from just above the top of the head of character
// `charId`, centred on the head, every pixel `scale` times; clear for a
// character the cast does not have.
Canvas HeadCut(int charId, int side, int scale);
// The cut on a dark ground inside a gold frame `border` pixels wide.
Canvas Framed(const Canvas& cut, int border);
