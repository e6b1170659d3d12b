// render-text: draws a line of text, or a dialogue page, with the game's
// fonts and text code, and writes the picture as a PNG.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/fatal.h"
#include "common/korean.h"
#include "common/paths.h"
#include "platform/png.h"
#include "text/dialogue.h"
#include "text/fonts.h"
#include "text/requests.h"
#include "video/display.h"
#include "video/palette.h"

namespace {

constexpr uint8_t kBackground = 203;  // a dark blue among the system colours
constexpr uint8_t kInk = 255;
constexpr uint8_t kShadow = 0;
constexpr int kLineX = 8;
constexpr int kLineY = 8;
constexpr int kMaxScale = 8;

struct Options {
  std::string data = ".";
  std::string text;
  std::string out;
  bool dialogue = false;
  int scale = 1;
};

// The part of the frame that is written out.
struct Area {
  int x, y, width, height;
};

Options Parse(CommandLine& line) {
  Options o;
  int positional = 0;
  while (line.Next()) {
    if (line.Is("--dialogue")) o.dialogue = true;
    else if (line.Is("--data")) o.data = line.Value();
    else if (line.Is("--scale")) o.scale = line.Number(1, kMaxScale);
    else if (line.IsOption() || positional == 2) line.Reject();
    else (positional++ == 0 ? o.text : o.out) = line.Word();
  }
  if (positional != 2) line.Fail("give TEXT and OUT.png");
  return o;
}

// Pixels a CP949 text advances in DrawText.
int TextWidth(const std::string& text) {
  int width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    bool wide = static_cast<uint8_t>(text[i]) >= 0x80 && i + 1 < text.size();
    width += wide ? 16 : 8;
    i += wide;
  }
  return width;
}

// As a text request, with its shadow.
Area DrawLine(const std::string& text) {
  Hangul(kLineX, kLineY, kInk, kShadow, "%s", text.c_str());
  FlushTextRequests();
  return {0, 0, std::min(kScreenWidth, kLineX * 2 + 4 + TextWidth(text)), kLineY * 2 + 16};
}

// The first page, complete, where the dialogue box shows it.
Area DrawDialoguePage(const std::string& text) {
  DialogueState& d = g_dialogue;
  std::snprintf(d.text, sizeof d.text, "%s", text.c_str());
  d.page = d.text;
  d.reveal = kRevealComplete;
  d.subState = kDialogueOpen;
  UpdateDialogueBox();
  return {168, 30, 288, 92};
}

// Fonts and colours from the data tree, then the text on a plain backdrop.
Area Render(const Options& o) {
  SetDataRoot(o.data);
  LoadFonts("han.fnt", "eng.fnt");
  LoadPaletteFile("G.pal");
  uint8_t* frame = AccessFrameBuffer();
  for (int y = 0; y < kScreenHeight; ++y) std::memset(frame + g_display.frame.rowOffset[y], kBackground, kScreenWidth);
  const std::string text = Utf8ToCp949(o.text);
  return o.dialogue ? DrawDialoguePage(text) : DrawLine(text);
}

bool WriteArea(const std::string& file, const Area& a, int scale) {
  const FrameBuffer& f = g_display.frame;
  const int width = a.width * scale, height = a.height * scale;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] = f.pixels[f.rowOffset[a.y + y / scale] + a.x + x / scale];
  return platform::WritePng(file, width, height, pixels.data(), width, g_palette.working);
}

}  // namespace

int RunRenderText(CommandLine& line) {
  const Options o = Parse(line);
  Area area;
  try {
    ThrowOnFatal(true);
    area = Render(o);
  } catch (const FatalException& e) {
    std::fprintf(stderr, "render-text: %s\n", Cp949ToUtf8(e.message).c_str());
    return 1;
  }
  if (!WriteArea(o.out, area, o.scale)) {
    std::fprintf(stderr, "render-text: cannot write %s\n", o.out.c_str());
    return 1;
  }
  return 0;
}
