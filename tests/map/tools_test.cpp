// dalmuri-pack and dalmuri-data render-map run as programs on files written
// in the test: what they write is what the game's loaders read.
#include <gtest/gtest.h>

#include "formats/object_archive.h"
#include "map/map.h"
#include "map_fixtures.h"
#include "mapdata/pot.h"
#include "platform/png.h"
#include "script/runtime.h"
#include "tests/program_run.h"

namespace {

// The tests run the built programs, then feed their output to loaders or decoders inside the test
// process, which is why TearDown clears the map and script globals. Run returns the exit status: 0
// for success, 1 for a faulty or missing input file, 2 for a bad command line. It keeps the last
// run's error text in stderr_.
class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override { ThrowOnFatal(true); }
  void TearDown() override {
    ReleaseMap();
    ResetScriptRuntime();
  }
  int Run(const std::string& command) {
    const ProgramRun run = RunProgram(command, root_.Dir());
    stderr_ = run.err;
    return run.status;
  }
  std::string Path(const std::string& relative) const { return root_.Dir() + "/" + relative; }
  void WriteText(const std::string& relative, const std::string& text) const {
    root_.Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
  }
  std::vector<uint8_t> Bytes(const std::string& relative) const {
    const std::string s = ReadText(Path(relative));
    return std::vector<uint8_t>(s.begin(), s.end());
  }
  void WriteDeclarations() const { WriteText("SCRIPT/Zs.Dat", ReadText(CONTENT_DIR "/script/Zs.Dat")); }

  TempRoot root_;
  std::string stderr_;
};

const char* kPot =
    "; a placement file\n"
    "m005.map\n"
    "#[CHAR]\n"
    "  2\n"
    "   type charno directno anino x1 y1 d1 d2 d3 d4 d5\n"
    "      0     11        1     0 300 400 0 0 0 0 0\n"
    "      1    129        3     0 500 410 0 0 0 0 0\n"
    "#[EVENT]\n"
    "  1\n"
    "   type x1 y1 x2 y2 x3 y3 x4 y4 EnterX EnterY d3 d4 d5\n"
    "      0 10 10 90 10 90 90 10 90 50 150 0 0 0\n"
    "#[OBJECT]\n"
    "  1\n"
    "  state kind shape x y\n"
    "      7  103     0 40 60\n";

// Four @ entries, which the bundle test counts after loading.
const char* kScript = "@a end @b end @start Local5 = 3 end @talk1 Talk(1, \"hi\") end\n";

TEST_F(ToolTest, PackBuildsTheBundleTheGameLoads) {
  WriteDeclarations();
  WriteText("POT/Bn005002.pot", kPot);
  WriteText("SCRIPT/Bn005002.z", kScript);
  ASSERT_EQ(Run(std::string(PACK_TOOL) + " bundle --root " + root_.Dir() + " 5 2"), 0) << stderr_;
  const std::vector<uint8_t> bundle = Bytes("ALL/BN005002.All");
  // The loaders share one reader, so they must run in the order of the bundle's sections. Nothing
  // left over at the end shows that they consume the whole of what the tool wrote.
  ByteReader in(bundle, "BN005002.All");
  ReadBundleSections(in);
  LoadScriptSection(in);
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(g_map.objectCount, 1);
  EXPECT_EQ(g_map.objectPlacements[0].kind, 103);
  EXPECT_EQ(g_map.objectPlacements[0].y, 60);
  EXPECT_EQ(g_map.colourCycling, 0);
  EXPECT_EQ(g_map.passers, 1) << "without #[FLAGS] character 129 asks for passers";
  // Loaded characters are numbered from 1, so the second record, character 129, is placement 2. It
  // becomes the passers' template and is itself made invisible.
  EXPECT_EQ(g_map.passerTemplate, 2u);
  ASSERT_EQ(g_map.characterCount, 2);
  EXPECT_EQ(g_map.placements[2].invisible, 1);
  EXPECT_EQ(g_map.placements[2].dir, 3);
  ASSERT_EQ(g_map.eventCount, 1);
  EXPECT_EQ(g_map.events[0].enterY, 150);
  EXPECT_EQ(g_script.entryCount, 4);
}

TEST_F(ToolTest, PackReportsTheFileAndLineOfAMistake) {
  WriteDeclarations();
  std::string pot = kPot;
  pot.replace(pot.find("0 500 410"), 9, "0 500 4x0");
  WriteText("POT/Bn005002.pot", pot);
  WriteText("SCRIPT/Bn005002.z", kScript);
  const std::string pack = std::string(PACK_TOOL) + " bundle --root " + root_.Dir() + " 5 2";
  EXPECT_EQ(Run(pack), 1);
  EXPECT_NE(stderr_.find("POT/Bn005002.pot:7: #[CHAR] record: only whole numbers are allowed"), std::string::npos)
      << stderr_;

  WriteText("POT/Bn005002.pot", kPot);
  WriteText("SCRIPT/Bn005002.z", "@a end\n@b Talk(1) end\n");
  EXPECT_EQ(Run(pack), 1);
  EXPECT_NE(stderr_.find("Bn005002.z:2:"), std::string::npos) << stderr_;
  EXPECT_EQ(Run(std::string(PACK_TOOL) + " bundle 5"), 2);
  EXPECT_NE(stderr_.find("usage:"), std::string::npos);
}

TEST_F(ToolTest, PotFormsConvertBothWays) {
  std::string pot = kPot;
  // The section name is accepted in lower case too. It states passers 0 and template 0, yet the
  // binary holds 1 and 2, taken from character 129.
  pot += "#[flags]\n 1\n cycle passers template\n 1 0 0\n";
  WriteText("Bn005002.pot", pot);
  ASSERT_EQ(Run(std::string(PACK_TOOL) + " to-binary " + Path("Bn005002.pot") + " " + Path("POT/BN005002.po_")), 0)
      << stderr_;
  const std::vector<uint8_t> binary = Bytes("POT/BN005002.po_");
  ASSERT_GE(binary.size(), 6u);
  EXPECT_EQ(binary[0], 1) << "the colour cycling flag";
  EXPECT_EQ(binary[1], 1) << "the binary form derives the passers";
  EXPECT_EQ(binary[2], 2);

  ASSERT_EQ(Run(std::string(PACK_TOOL) + " to-text " + Path("POT/BN005002.po_") + " " + Path("back.pot")), 0)
      << stderr_;
  PotData back;
  std::string error;
  ASSERT_TRUE(DecodeTextPot(ReadText(Path("back.pot")), "back.pot", back, error)) << error;
  EXPECT_EQ(back.mapFileName, "m005.map") << "the map number from the file's name";
  EXPECT_EQ(back.colourCycling, 1);
  ASSERT_EQ(back.placements.size(), 2u);
  // Decoded placements count from 0, unlike those of g_map after loading.
  EXPECT_EQ(back.placements[0].x, 300);
  EXPECT_EQ(back.events[0].cornerX[1], 90);
  EXPECT_TRUE(back.objects.empty()) << "the binary form has no objects";

  // The same bytes under a name without digits: the map number comes from the file name and not
  // from the data, so the tool asks for it.
  root_.Write("plain.po_", binary);
  EXPECT_EQ(Run(std::string(PACK_TOOL) + " to-text " + Path("plain.po_") + " " + Path("x.pot")), 2);
  EXPECT_NE(stderr_.find("give --map N"), std::string::npos) << stderr_;
}

TEST_F(ToolTest, RenderMapWritesTheComposedView) {
  // A 700 x 520 map whose pixel (x, y) is (x + 3y) % 100, a floor object of
  // colour 250 at (650, 300), the system palette's entry 200 in light grey.
  MapBytes map;
  map.width = 700;
  map.height = 520;
  root_.Write("MAP/m004.map", map.Build());
  BundleBytes bundle;
  bundle.objects = {{7, 100, 0, 650, 300}};
  root_.Write("ALL/BN004006.All", bundle.Build());
  ArchiveFrame frame{4, 4, 0, 0, {}};
  for (int row = 0; row < 4; ++row) frame.runs.insert(frame.runs.end(), {1, 0, 4, 250, 250, 250, 250});
  root_.Write("ALL.OS_", EncodeObjectArchive({{100, {{0}}, {frame}}}));
  std::vector<uint8_t> pal(768, 0);
  pal[3 * 200] = pal[3 * 200 + 1] = pal[3 * 200 + 2] = 222;
  root_.Write("CDDATA/G.pal", pal);
  WriteCharacterFiles(root_, {101});

  const std::string render = std::string(DATA_TOOL) + " render-map --data " + root_.Dir() + " 4 6 --camera ";
  ASSERT_EQ(Run(render + "100,900 " + Path("view.png")), 0) << stderr_;
  platform::IndexedImage image;
  std::string error;
  ASSERT_TRUE(platform::ReadPng(Path("view.png"), image, error)) << error;
  // The size is asserted first because at() indexes the pixels with a fixed row length of 640.
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  // The camera is kept on the map: x 60 (700 - 640), y 99 (520 - 421).
  auto at = [&](int x, int y) { return image.pixels[y * 640 + x]; };
  EXPECT_EQ(at(10, 20), map.Pixel(70, 119));
  EXPECT_EQ(at(600, 300), map.Pixel(660, 399));
  EXPECT_EQ(at(650 - 60, 300 - 99), 250) << "the floor object at its place";
  EXPECT_EQ(image.palette[3 * 200], 222) << "colours 128..255 from G.pal";
  EXPECT_EQ(image.palette[3 * 50 + 1], (3 * 50 + 1) & 0xFF) << "colours 0..127 from the map";

  // --lines draws the blocking lines over the view.
  root_.Write("DNT/m004.DT_", DontLineBytes({{{100, 200, 300, 200}}}));
  ASSERT_EQ(Run(render + "100,900 --lines " + Path("lines.png")), 0) << stderr_;
  // at() holds image by reference, so from here on it reads the second picture. The line lies at y
  // 200 from x 100 to 300: (150, 200) is on it, and the row below still shows the map.
  ASSERT_TRUE(platform::ReadPng(Path("lines.png"), image, error)) << error;
  EXPECT_EQ(at(150 - 60, 200 - 99), 239);
  EXPECT_EQ(at(150 - 60, 201 - 99), map.Pixel(150, 201));

  EXPECT_EQ(Run(render + "1,2,3 " + Path("v.png")), 2);
  EXPECT_NE(stderr_.find("bad camera"), std::string::npos);
  // Without --camera the command line is still accepted: the run fails with 1 over the absent
  // bundle rather than with 2.
  EXPECT_EQ(Run(std::string(DATA_TOOL) + " render-map --data " + root_.Dir() + " 4 7 " + Path("v.png")), 1);
  EXPECT_NE(stderr_.find("BN004007.All"), std::string::npos) << stderr_;
}

}  // namespace
