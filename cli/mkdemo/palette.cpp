// "G.pal", the system palette as a file.
#include "mkdemo/demo.h"
#include "mkdemo/system_palette.h"

// The lower half of the file is not read by the game; it holds a grey ramp
// so that the file is a complete palette for the data tools.
bool MakeSystemPalette(const Demo& demo) {
  Palette p = SystemPalette();
  p.Ramp(0, 128, 0, 0, 0, 254, 254, 254);
  return WriteDemoFile(demo, "CDDATA/G.pal", std::vector<uint8_t>(p.rgb, p.rgb + 768));
}
