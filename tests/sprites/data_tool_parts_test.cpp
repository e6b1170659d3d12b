// The data tool's own readers and its JSON: the character description a
// game maker writes beside PNG frames, the AVI headers, summaries as JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/dalmuri-data/avi_header.h"
#include "cli/dalmuri-data/character_folder.h"
#include "cli/dalmuri-data/summary.h"
#include "common/fatal.h"

namespace {

// Input comes from strings built in memory, and the tests compare parsed values, exact JSON or
// words of the error message. A bad character description gives a false return with the message in
// a string, but a bad AVI header ends in a FatalException, which is why ThrowOnFatal(true) has to
// come before those cases. Chunk, U32s and Avi nest to build the RIFF bytes, and ReadAvi puts a
// ByteReader over them.
TEST(CharacterDescriptionTest, ReadsFramesStepsAndActionsAndWritesThemBack) {
  const std::string text =
      "# the old man\n"
      "frame 0 0 a.png 6 43\n"
      "frame 0 1 b.png -2 40   # leaning\n"
      "anim 0 2 0 1:100 1\n"
      "frame 3 0 c.png 0 0\n"
      "action 0 2 1 0\n"
      "special 1 4 0 1\n";
  CharacterFolder folder;
  std::string error;
  ASSERT_TRUE(ParseCharacterDescription(text, "c.txt", folder, error)) << error;
  ASSERT_EQ(folder.frames[0].size(), 2u);
  EXPECT_EQ(folder.frames[0][1].file, "b.png");
  EXPECT_EQ(folder.frames[0][1].footX, -2);
  ASSERT_EQ(folder.animations[0].size(), 3u);
  // The list reaches up to the highest code described: only code 2 has a line, so codes 0 and 1
  // are there but empty.
  EXPECT_TRUE(folder.animations[0][0].empty());
  // A step is a frame number with an optional strike after a colon: 1:100 gives {1, 100}, a bare 1
  // gives {1, 0}.
  EXPECT_EQ(folder.animations[0][2], (std::vector<std::pair<int, int>>{{0, 0}, {1, 100}, {1, 0}}));
  EXPECT_EQ(folder.frames[3].size(), 1u);
  EXPECT_TRUE(folder.hasActions);
  EXPECT_EQ(folder.actions.actions[0].anim, 2);
  EXPECT_EQ(folder.actions.actions[1].anim, -1);
  EXPECT_EQ(folder.actions.specialCount, 2);
  EXPECT_EQ(folder.actions.specials[1].airborne, 1);

  CharacterFolder again;
  ASSERT_TRUE(ParseCharacterDescription(WriteCharacterDescription(10, folder), "again.txt", again, error)) << error;
  // Both sides come from the writer, so the comments and spacing of the hand-written text play no
  // part.
  EXPECT_EQ(WriteCharacterDescription(10, again), WriteCharacterDescription(10, folder));
}

TEST(CharacterDescriptionTest, NamesTheLineAndTheProblem) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"frame 0 1 a.png 0 0\n", "c.txt:1: frame 1 of direction 0 comes after frame 0"},
      {"frame 8 0 a.png 0 0\n", "c.txt:1: direction '8' is not a number from 0 to 7"},
      {"frame 0 0 a.png 0\n", "c.txt:1: foot y missing"},
      {"\nanim 0 60 1\n", "c.txt:2: code '60' is not a number from 0 to 59"},
      {"anim 0 1 2:x\n", "c.txt:1: strike 'x' is not a number"},
      {"anim 0 1 -1\n", "c.txt:1: step frame '-1'"},
      {"action 45 1 0 0\n", "c.txt:1: slot '45' is not a number from 0 to 44"},
      {"special 0 1 0\n", "c.txt:1: airborne missing"},
      {"frames 0 0 a.png 0 0\n", "c.txt:1: unknown line 'frames'"},
      {"frame 0 0 a\x01.png 0 0\n", "c.txt:1: picture file name with a control character"},
  };
  for (const auto& c : cases) {
    CharacterFolder folder;
    std::string error;
    EXPECT_FALSE(ParseCharacterDescription(c.text, "c.txt", folder, error)) << c.text;
    EXPECT_EQ(error.rfind(c.says, 0), 0u) << c.text << " gave " << error;
  }
  std::string steps = "anim 0 0";
  // Runs from 0 to 40 inclusive: 41 steps, one more than the limit.
  for (int i = 0; i <= 40; ++i) steps += " 0";
  CharacterFolder folder;
  std::string error;
  EXPECT_FALSE(ParseCharacterDescription(steps, "c.txt", folder, error));
  EXPECT_NE(error.find("more than 40 steps"), std::string::npos) << error;
}

// Chunks as a RIFF file lays them out.
std::string Chunk(const std::string& id, const std::string& data) {
  std::string out = id;
  // The size goes out lowest byte first. The shift binds tighter than the mask, so 12 becomes 0C
  // 00 00 00.
  for (int i = 0; i < 4; ++i) out += static_cast<char>(data.size() >> (8 * i) & 255);
  // RIFF chunks start on even offsets, so odd data gets a zero byte that the size field does not
  // count.
  return out + data + (data.size() % 2 ? std::string(1, '\0') : "");
}
std::string U32s(std::initializer_list<uint32_t> values) {
  std::string out;
  for (uint32_t v : values)
    for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 255);
  return out;
}
std::string Avi(const std::string& headers) { return Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + headers)); }
// Fourteen values make 56 bytes: 40000 microseconds a frame comes first, the 25 frames fifth, 640
// and 480 ninth and tenth.
const std::string kMain = Chunk("avih", U32s({40000, 0, 0, 0, 25, 0, 1, 0, 640, 480, 0, 0, 0, 0}));

AviHeader ReadAvi(const std::string& bytes) {
  ByteReader in(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "v.avi");
  return ReadAviHeader(in);
}

TEST(AviHeaderTest, ReadsTheMainHeaderAndStreams) {
  // The stream's format says 320 wide and MJPG, where the main header says 640 and the stream
  // header DIB, so the checks tell which chunk each value came from.
  const std::string video = Chunk("LIST", "strl" + Chunk("strh", "vidsDIB " + U32s({0, 0, 0, 1, 25, 0, 25, 0, 0, 0})) +
                                              Chunk("strf", U32s({40, 320, 240, 0}) + "MJPG"));
  const AviHeader h = ReadAvi(Avi(kMain + video));
  EXPECT_EQ(h.totalFrames, 25u);
  EXPECT_EQ(h.microsecondsPerFrame, 40000u);
  EXPECT_EQ(h.width, 640u);
  ASSERT_EQ(h.streams.size(), 1u);
  EXPECT_EQ(h.streams[0].type, "vids");
  EXPECT_EQ(h.streams[0].codec, "MJPG");
  EXPECT_EQ(h.streams[0].width, 320);
  EXPECT_EQ(h.streams[0].rate, 25u);
  EXPECT_FALSE(h.hasMovieData);
}

TEST(AviHeaderTest, RefusesWhatIsNotAWholeHeader) {
  ThrowOnFatal(true);
  // The form type sits at offset 8 and LIST at 12. Cut to 40 bytes, the list still claims 68 (4
  // for hdrl, 8 + 56 for avih) with only 20 left.
  const std::string whole = Avi(kMain);
  const struct {
    std::string bytes;
    const char* says;
  } cases[] = {
      {"RIFX" + whole.substr(4), "v.avi: not a RIFF file"},
      {whole.substr(0, 8) + "WAVE" + whole.substr(12), "v.avi: a RIFF file, but not AVI"},
      {Avi(""), "v.avi: no main header"},
      {Avi(Chunk("avih", U32s({1, 2, 3}))), "v.avi: main header of 12 bytes"},
      {Chunk("RIFF", "AVI " + Chunk("JUNK", "")), "v.avi: no header list"},
      {whole.substr(0, 40), "v.avi: chunk 'LIST' of"},
      {"RIFF", "v.avi"},
  };
  for (const auto& c : cases) {
    try {
      ReadAvi(c.bytes);
      ADD_FAILURE() << c.says << ": read";
    } catch (const FatalException& e) {
      EXPECT_EQ(e.message.rfind(c.says, 0), 0u) << e.message;
    }
  }
  ThrowOnFatal(false);
}

TEST(SummaryTest, WritesTheSameValuesAsTextAndJson) {
  FileSummary file;
  file.path = "a\"b.dat";
  file.format = "sprite bank";
  file.top.Count("frames", 2, "frames");
  file.top.Item("frame   0").Size(6, 3).Str("note", "tab\there\\");
  file.problem = "line\nbreak";
  EXPECT_EQ(SummaryJson(file),
            "{\"file\": \"a\\\"b.dat\", \"format\": \"sprite bank\", \"frames\": 2, \"items\": [{\"label\": "
            "\"frame   0\", \"width\": 6, \"height\": 3, \"note\": \"tab\\u0009here\\\\\"}], \"problem\": "
            "\"line\\u000abreak\"}");
  file.format.clear();
  EXPECT_NE(SummaryJson(file).find("\"format\": null"), std::string::npos);
}

}  // namespace
