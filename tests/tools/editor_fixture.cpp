/*
 * Sets up a small world for the map editor tests and drives the editors one frame at a time. SetUp
 * loads map 1, writes pictures for the characters in kPictured and resets the editor, so a test
 * can still write its own POT before the first frame reads one. Input goes straight into g_input,
 * and CharacterFrame or BoxFrame then runs the editor on it, so keys and mouse must be set before
 * the frame they are meant for. Results are read back from the POT files on disk through the
 * normal decoders.
 */
#include "tests/tools/editor_fixture.h"

#include <fstream>
#include <iterator>

#include "common/frame_loop.h"
#include "common/settings.h"
#include "formats/character_animations.h"
#include "input/input.h"
#include "map/view.h"
#include "tools/editor.h"

namespace {

std::vector<uint8_t> Picture() {
  CharacterFrameData directions[8];
  for (CharacterFrameData& d : directions) {
    d.width = kPictureWidth;
    d.height = kPictureHeight;
    d.xOffset = kPictureWidth / 2;
    d.yOffset = kPictureHeight;
    for (int row = 0; row < kPictureHeight; ++row) {
      // A row is three bytes, the last of them the width 10, then ten pixels of colour 77. That
      // makes 13 bytes a row and 260 for each of the eight directions.
      d.runs.insert(d.runs.end(), {1, 0, static_cast<uint8_t>(kPictureWidth)});
      d.runs.insert(d.runs.end(), kPictureWidth, 77);
    }
  }
  return EncodeEditorPicture(directions);
}

// A file that cannot be opened gives an empty vector, which tests use to see that nothing was
// written.
std::vector<uint8_t> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void EditorTest::SetUp() {
  WorldTest::SetUp();
  g_settings.values.gameMakingMode = 1;
  LoadWorld(TalkBlock(""), TownBundle());
  for (int c : kPictured) {
    char name[40];
    // The number is padded to three digits: character 20 is read from "020.os1".
    std::snprintf(name, sizeof name, "CD/CD_CHAR/%03d.os1", c);
    root.Write(name, Picture());
  }
  ResetEditor();
}

void EditorTest::WriteBinaryPot(const PotData& pot) { root.Write("POT/BN001000.po_", EncodeBinaryPot(pot)); }

std::vector<uint8_t> EditorTest::BinaryPotBytes() const { return Read(root.Dir() + "/POT/BN001000.po_"); }

std::string EditorTest::TextPot() const {
  const std::vector<uint8_t> bytes = Read(root.Dir() + "/POT/Bn001000.pot");
  return {bytes.begin(), bytes.end()};
}

PotData EditorTest::WrittenBinaryPot() const {
  const std::vector<uint8_t> bytes = BinaryPotBytes();
  ByteReader in(bytes, "BN001000.po_");
  return DecodeBinaryPot(in);
}

PotData EditorTest::WrittenTextPot() const {
  PotData pot;
  std::string error;
  EXPECT_TRUE(DecodeTextPot(TextPot(), "Bn001000.pot", pot, error)) << error;
  return pot;
}

PotData EditorTest::SamplePot(int placements, int boxes) {
  PotData pot;
  for (int i = 0; i < placements; ++i) {
    CharacterPlacement p;
    // 129 is replaced by 20, since a placement of character 129 would give the POT passers. The
    // fourth placement therefore repeats the first one's number.
    p.charId = static_cast<int16_t>(kPictured[i % 4] == 129 ? 20 : kPictured[i % 4]);
    p.dir = 1;
    // Six to a row, 100 apart, with rows 60 apart: placement 5 stands at (800, 300) and placement
    // 6 at (300, 360).
    p.x = static_cast<int16_t>(300 + 100 * (i % 6));
    p.y = static_cast<int16_t>(300 + 60 * (i / 6));
    pot.placements.push_back(p);
  }
  for (int i = 0; i < boxes; ++i) {
    EventBox b;
    b.type = static_cast<int16_t>(10 + i);
    const int16_t x = static_cast<int16_t>(20 * i), y = 100;
    // The corners run from top left to top right, bottom right and bottom left. Boxes are 10 wide
    // and 20 apart, so they do not touch: box 1 spans x 20 to 30 and y 100 to 110.
    const int16_t xs[4] = {x, static_cast<int16_t>(x + 10), static_cast<int16_t>(x + 10), x};
    const int16_t ys[4] = {y, y, static_cast<int16_t>(y + 10), static_cast<int16_t>(y + 10)};
    for (int c = 0; c < 4; ++c) {
      b.cornerX[c] = xs[c];
      b.cornerY[c] = ys[c];
    }
    pot.events.push_back(b);
  }
  return pot;
}

void EditorTest::Tap(int vk) { g_input.pressed[vk] = 1; }

void EditorTest::MouseAtMap(int x, int y) {
  // The editor gets the mouse in screen coordinates and adds the camera, so the camera is taken
  // off here. Moving the camera after this call moves the map point as well.
  g_input.mouseX = static_cast<int16_t>(x - g_view.cameraX);
  g_input.mouseY = static_cast<int16_t>(y - g_view.cameraY);
}

// The returned state is checked too, so a frame that leaves the editor fails the test.
void EditorTest::CharacterFrame() { EXPECT_EQ(EditCharacters(), kStateEditCharacters); }

void EditorTest::BoxFrame() { EXPECT_EQ(EditEventBoxes(), kStateEditEventBoxes); }

void EditorTest::ClickCharacters(int x, int y) {
  MouseAtMap(x, y);
  g_input.mouseLeft = 1;
  CharacterFrame();
  // Released without running another frame, so the next frame a test runs sees the button up.
  g_input.mouseLeft = 0;
}

void EditorTest::ClickBoxes(int x, int y) {
  MouseAtMap(x, y);
  g_input.mouseLeft = 1;
  BoxFrame();
  g_input.mouseLeft = 0;
}
