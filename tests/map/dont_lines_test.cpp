// Dont-line and linked-line files, the coarse grid, the group-0 index
// check, and the line writers' derived fields.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "common/korean.h"
#include "formats/dont_lines.h"
#include "map/dont_lines.h"
#include "map_fixtures.h"

namespace {

// The lines live in the global g_dontLines, which is reset before each test rather than after it,
// so a test starts empty whatever ran earlier. The files a test reads are written under DNT in
// root_.
class DontLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ThrowOnFatal(true);
    ResetDontLines();
  }
  TempRoot root_;
};

// Looks at the whole grid instead of the expected cells alone, so a stray mark fails a comparison
// just as a missing one does.
std::set<std::pair<int, int>> MarkedCells() {
  std::set<std::pair<int, int>> cells;
  for (int cx = 0; cx < kGridSide; ++cx)
    for (int cy = 0; cy < kGridSide; ++cy)
      if (GridCellMarked(cx, cy)) cells.insert({cx, cy});
  return cells;
}

// Puts lines straight into group 0 without a file. Records are cleared first and get end points
// but no terms, so the grid tests depend on the end points alone. Entries past the new count keep
// their old contents.
void SetGroup0(std::initializer_list<std::vector<int>> lines) {
  g_dontLines.groupCount[0] = static_cast<int16_t>(lines.size());
  int i = 0;
  for (const auto& l : lines) {
    DontLine& d = g_dontLines.groups[0][i++];
    d = {};
    d.x1 = static_cast<int16_t>(l[0]);
    d.y1 = static_cast<int16_t>(l[1]);
    d.x2 = static_cast<int16_t>(l[2]);
    d.y2 = static_cast<int16_t>(l[3]);
  }
}

TEST_F(DontLineTest, GroupsAreReadAsStoredAndACountBelowOneReadsNothing) {
  // The second list overrides the stored counts. Group 1 claims -1 and has no record; a reader
  // that consumed bytes for it would read group 2 from the wrong place.
  root_.Write("DNT/m007.DT_", DontLineBytes({{{1, 2, 3, 4}}, {}, {{5, 6, 7, 8}, {9, 10, 11, 12}}}, {1, -1, 2}));
  ASSERT_TRUE(ReadDontLineFile("m007.map"));
  EXPECT_EQ(g_dontLines.groupCount[0], 1);
  EXPECT_EQ(g_dontLines.groupCount[1], -1) << "the count stays as stored";
  ASSERT_EQ(g_dontLines.groupCount[2], 2) << "the -1 of group 1 read no records";
  const DontLine& l = g_dontLines.groups[2][1];
  EXPECT_EQ(std::vector<int>({l.x1, l.y1, l.x2, l.y2}), std::vector<int>({9, 10, 11, 12}));
  EXPECT_EQ(l.open, 7) << "the first byte is carried as stored";
  EXPECT_EQ(l.spare12, 10);
}

TEST_F(DontLineTest, AMapWithoutLineFilesHasNoLinesWhateverThePreviousMapHad) {
  root_.Write("DNT/m001.DT_", DontLineBytes({{{0, 0, 100, 0}}}));
  // A count of 1 and one 52-byte record of zeros, which is a valid line without links.
  root_.Write("DNT/m001.DN_", Le().u16(1).append(std::vector<uint8_t>(52, 0)).b);
  ASSERT_TRUE(ReadDontLineFile("m001.map"));
  // The name is given in capitals although the file is in lower case; the lookup has to accept
  // that.
  ASSERT_TRUE(ReadLinkedLineFile("M001.MAP"));
  EXPECT_EQ(g_dontLines.linkedCount, 1);
  BuildDontLineGrid();
  EXPECT_FALSE(MarkedCells().empty());

  // A missing file is no fatal error: the call returns false and leaves the counts at zero, so
  // m001's lines do not carry over.
  EXPECT_FALSE(ReadDontLineFile("m002.map"));
  EXPECT_FALSE(ReadLinkedLineFile("m002.map"));
  EXPECT_EQ(g_dontLines.groupCount[0], 0);
  EXPECT_EQ(g_dontLines.linkedCount, 0);
  BuildDontLineGrid();
  EXPECT_TRUE(MarkedCells().empty()) << "the grid of an empty group 0 is empty";
}

TEST_F(DontLineTest, DamagedLineFilesStopWithTheFileNamed) {
  // No records stand behind the count, so 501 must be refused on the number itself, before any
  // line is read.
  root_.Write("DNT/m003.DT_", DontLineBytes({}, {501}));
  EXPECT_NE(FatalMessage([] { ReadDontLineFile("m003.map"); }).find("m003.DT_: group 0 holds 501 lines"),
            std::string::npos);
  // The count promises two lines and the file holds one. Nothing marks the end of a group, so the
  // reader notices when the bytes run out.
  root_.Write("DNT/m004.DT_", DontLineBytes({{{1, 2, 3, 4}}}, {2}));
  EXPECT_NE(FatalMessage([] { ReadDontLineFile("m004.map"); }).find("truncated"), std::string::npos);
  root_.Write("DNT/m005.DN_", Le().u16(101).b);
  EXPECT_NE(FatalMessage([] { ReadLinkedLineFile("m005.map"); }).find("101 linked lines"), std::string::npos);

  // A link naming a line the file does not hold.
  std::vector<uint8_t> line(52, 0);
  line[10] = 1;       // one link at end 0
  line[12] = 3;       // to line 3 of 1
  root_.Write("DNT/m006.DN_", Le().u16(1).append(line).b);
  EXPECT_NE(FatalMessage([] { ReadLinkedLineFile("m006.map"); }).find("names line 3"), std::string::npos);
}

// Found by fuzzing: terms whose minor magnitude exceeds the major one (or
// is negative) let the error of LineYAt grow without end, an overflow over
// a line 65,535 pixels long, and a billion rounds with a major of 1.
TEST_F(DontLineTest, TermsTheStepperCannotWalkAreFatal) {
  // Terms can be walked when 0 <= minor <= major. Every case breaks that: the first two and the
  // last with a minor above the major, the third with a negative one.
  struct Case {
    const char* file;
    int major, minor;
    const char* says;
  } cases[] = {
      {"DNT/m010.DT_", 0, 32767, "m010.DT_: group 0, line 0: terms major 0, minor 32767"},
      {"DNT/m011.DT_", 1, 30000, "m011.DT_: group 0, line 0: terms major 1, minor 30000"},
      {"DNT/m012.DT_", 5, -3, "m012.DT_: group 0, line 0: terms major 5, minor -3"},
      {"DNT/m013.DN_", 2, 40, "m013.DN_: line 0: terms major 2, minor 40"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes;
    size_t major;
    const bool linked = std::string(c.file).ends_with("DN_");
    if (linked) {
      bytes = Le().u16(1).append(std::vector<uint8_t>(52, 0)).b;
      // The major term's place in the file: behind the 2-byte count, at offset 42 of the 52-byte
      // linked record.
      major = 2 + 42;
    } else {
      // Spans the full 16-bit range, the longest line x can express. Its terms are overwritten
      // below, at offset 20 of the 24-byte record behind the group's count.
      bytes = DontLineBytes({{{-32768, 0, 32767, 0}}});
      major = 2 + 20;
    }
    // Both terms are stored low byte first; a minor of -3 becomes 0xFD, 0xFF.
    bytes[major] = static_cast<uint8_t>(c.major);
    bytes[major + 1] = static_cast<uint8_t>(c.major >> 8);
    bytes[major + 2] = static_cast<uint8_t>(c.minor);
    bytes[major + 3] = static_cast<uint8_t>(c.minor >> 8);
    root_.Write(c.file, bytes);
    // Skips the four characters of "DNT/" and takes the next four, so "DNT/m010.DT_" becomes
    // "m010.map".
    const std::string map = std::string(c.file).substr(4, 4) + ".map";
    const std::string message =
        FatalMessage([&] { linked ? ReadLinkedLineFile(map.c_str()) : ReadDontLineFile(map.c_str()); });
    EXPECT_NE(message.find(c.says), std::string::npos) << c.file << ": " << message;
  }
}

TEST_F(DontLineTest, GridMarksTheCellsALinePassesThroughButNotItsLast) {
  struct Case {
    std::vector<int> line;
    std::set<std::pair<int, int>> cells;
  };
  // A cell is 25 pixels wide, so the first line runs from cell 0 to 99 / 25 = 3 and marks 0 to 2.
  // The steep one runs from cell (0, 0) to (1, 4), one row per step, moving to column 1 at row 2.
  // In the last, 1990 / 25 = 79 is the final column of the 80, and what follows is dropped.
  const Case cases[] = {
      {{0, 10, 99, 10}, {{0, 0}, {1, 0}, {2, 0}}},         // not (3, 0)
      {{10, 10, 20, 20}, {}},                              // within one cell
      {{30, 99, 30, 0}, {{1, 3}, {1, 2}, {1, 1}}},         // upwards, not (1, 0)
      {{0, 0, 75, 50}, {{0, 0}, {1, 1}, {2, 1}}},          // shallow: x each step, y when the error allows
      {{0, 0, 25, 100}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}}, // steep
      {{1990, 10, 2100, 10}, {{79, 0}}},                   // cells past the grid are not marked
  };
  for (const Case& c : cases) {
    SetGroup0({c.line});
    // Nothing is reset between the cases, so the rebuild itself has to remove the marks of the
    // line before.
    BuildDontLineGrid();
    EXPECT_EQ(MarkedCells(), c.cells) << c.line[0] << "," << c.line[1] << " to " << c.line[2] << "," << c.line[3];
  }
  EXPECT_EQ(g_dontLines.grid[1 * kGridSide + 3], 0) << "cell (cx, cy) lies at cx * 80 + cy";
  // Both ends fall in cell (1, 3), since 49 / 25 = 1, and a line inside one cell marks nothing.
  // One pixel more, below, puts the end in cell 2 and marks (1, 3) at index 1 * 80 + 3 = 83. With
  // rows first it would be 241.
  SetGroup0({{25, 75, 49, 75}});
  BuildDontLineGrid();
  EXPECT_EQ(g_dontLines.grid[1 * kGridSide + 3], 0);
  SetGroup0({{25, 75, 50, 75}});
  BuildDontLineGrid();
  EXPECT_EQ(g_dontLines.grid[1 * kGridSide + 3], 1);
}

// With two lines, 0 and 1 are the valid indices. An index equal to the count fails just like a
// negative one, with the same message.
TEST_F(DontLineTest, AGroupZeroIndexAtOrBeyondTheCountIsFatal) {
  SetGroup0({{0, 0, 10, 0}, {0, 5, 10, 5}});
  EXPECT_EQ(Group0Line(1).y1, 5);
  const std::string message = K("돈트라인의 갯수보다 비교하려는 값이 더 큽니다.");
  EXPECT_EQ(FatalMessage([] { Group0Line(2); }), message);
  EXPECT_EQ(FatalMessage([] { Group0Line(-1); }), message);
}

TEST_F(DontLineTest, LineYFollowsTheStepperAlongTheLine) {
  // Falls 30 pixels over 50 columns, so 25 steps take off 25 * 30 / 50 = 15. An x left of the line
  // still takes one step, giving 29 and not 30; an x beyond the right end stops at 0.
  const DontLine rising = MakeDontLine(0, 30, 50, 0);
  EXPECT_EQ(LineYAt(rising, -40), 29) << "at least one step";
  EXPECT_EQ(LineYAt(rising, 25), 15);
  EXPECT_EQ(LineYAt(rising, 50), 0);
  EXPECT_EQ(LineYAt(rising, 500), 0) << "no further than the line's end";
  const DontLine flat = MakeDontLine(10, 44, 60, 44);
  EXPECT_EQ(LineYAt(flat, 30), 44);
}

TEST(LineTerms, StepsFromTheSignsAndEqualMagnitudesAreNotSteep) {
  struct Case {
    int x1, y1, x2, y2;
    LineTerms terms;
  };
  // Major is the larger of the two distances and minor the smaller. From (10, 0) to (0, 30) the y
  // distance wins, so steep is 1, xStep is -1 and the terms are 30 and 10. A distance of zero gets
  // a step of +1, as the single point shows.
  const Case cases[] = {
      {0, 0, 10, 10, {0, 1, 1, 10, 10}},
      {10, 0, 0, 30, {1, -1, 1, 30, 10}},
      {0, 5, 20, 0, {0, 1, -1, 20, 5}},
      {3, 3, 3, 3, {0, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    const LineTerms t = MakeLineTerms(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(std::vector<int>({t.steep, t.xStep, t.yStep, t.major, t.minor}),
              std::vector<int>({c.terms.steep, c.terms.xStep, c.terms.yStep, c.terms.major, c.terms.minor}))
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

class LineWriterTest : public DontLineTest {};

TEST_F(LineWriterTest, DontLinesAreWrittenWithTheirTerms) {
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(EncodeDontLineFile({{{0, 0, 40, -100}}, {}, {{1, 1, 2, 2}, {3, 3, 4, 4}}}, bytes, error)) << error;
  // The file has 17 groups, each with a 2-byte count even when empty, and 24 bytes for each of the
  // three lines: 34 + 72 = 106.
  ASSERT_EQ(bytes.size(), 17 * 2 + 3 * 24u);
  // The first record, right behind group 0's count. 0x9C, 0xFF is y2 = -100; the tail holds steep
  // 1, steps 1 and -1, major 100 and minor 40.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 2, bytes.begin() + 26),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 40, 0, 0x9C, 0xFF, 0, 0, 0, 0, 1, 0, 1, 0, 0xFF, 0xFF, 100, 0, 40, 0}));
  root_.Write("DNT/m009.DT_", bytes);
  ASSERT_TRUE(ReadDontLineFile("m009.map"));
  EXPECT_EQ(g_dontLines.groupCount[2], 2);
  EXPECT_EQ(g_dontLines.groups[2][1].x2, 4);

  std::vector<std::vector<LineSegment>> tooMany(1, std::vector<LineSegment>(501));
  EXPECT_FALSE(EncodeDontLineFile(tooMany, bytes, error));
  EXPECT_NE(error.find("501 lines"), std::string::npos) << error;
}

TEST_F(LineWriterTest, LinkedLinesListTheirNeighboursInIndexOrderEndZeroFirst) {
  // Line 0 runs from A to B; 1 from B to A (both its ends meet line 0);
  // 2 from C to B; 3 from B to D. A = (0, 0), B = (30, 40), C = (60, 0), D = (30, 90).
  const std::vector<LineSegment> lines = {{0, 0, 30, 40}, {30, 40, 0, 0}, {60, 0, 30, 40}, {30, 40, 30, 90}};
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(EncodeLinkedLineFile(lines, bytes, error)) << error;
  root_.Write("DNT/m010.DN_", bytes);
  ASSERT_TRUE(ReadLinkedLineFile("m010.map"));
  ASSERT_EQ(g_dontLines.linkedCount, 4);
  const LinkedDontLine& l0 = g_dontLines.linked[0];
  EXPECT_EQ(std::vector<int>({l0.x1, l0.x2, l0.y1, l0.y2}), std::vector<int>({0, 30, 0, 40}));
  EXPECT_EQ(l0.linkCount[0], 1);
  EXPECT_EQ(l0.linkedLine[0][0], 1);
  EXPECT_EQ(l0.linkedEnd[0][0], 1);
  EXPECT_EQ(l0.linkedLine[0][1], -1);
  ASSERT_EQ(l0.linkCount[1], 3);
  EXPECT_EQ(std::vector<int>(l0.linkedLine[1], l0.linkedLine[1] + 5), std::vector<int>({1, 2, 3, -1, -1}));
  EXPECT_EQ(std::vector<int>(l0.linkedEnd[1], l0.linkedEnd[1] + 3), std::vector<int>({0, 1, 0}));
  EXPECT_EQ(l0.lengthSquared, 2500);
  EXPECT_EQ(l0.terms.steep, 1);
  EXPECT_EQ(g_dontLines.linked[3].linkCount[1], 0);
  EXPECT_EQ(g_dontLines.linked[3].lengthSquared, 2500);

  // Six lines meeting at B give end 1 of line 0 five links.
  std::vector<LineSegment> crowded = lines;
  crowded.push_back({30, 40, 100, 100});
  ASSERT_TRUE(EncodeLinkedLineFile(crowded, bytes, error)) << "four links an end are allowed: " << error;
  // Arrives at B with its end 1 and becomes the fifth neighbour, which the writer refuses, naming
  // the line and the end.
  crowded.push_back({-50, 10, 30, 40});
  EXPECT_FALSE(EncodeLinkedLineFile(crowded, bytes, error));
  EXPECT_NE(error.find("line 0 meets 5 lines at end 1"), std::string::npos) << error;
}

}  // namespace
