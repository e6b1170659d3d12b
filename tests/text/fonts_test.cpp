// CP949 syllables to Johab, splitting a Johab code, the choice of shape sets,
// composition and the font files.
#include <iconv.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "common/bytes.h"
#include "common/fatal.h"
#include "common/korean.h"
#include "common/paths.h"
#include "formats/fonts.h"
#include "tests/text/text_fixture.h"
#include "text/compose.h"
#include "text/fonts.h"
#include "common/hangul_johab.h"

namespace fs = std::filesystem;

namespace {

uint16_t JohabOf(const char* utf8) {
  std::string ks = Ks(utf8);
  return ks.size() != 2 ? 0 : Cp949ToJohab(static_cast<uint8_t>(ks[0]), static_cast<uint8_t>(ks[1]));
}

TEST(KsJohab, KnownCodesAndTheEndsOfTheRange) {
  EXPECT_EQ(JohabOf("가"), 0x8861);
  EXPECT_EQ(Cp949ToJohab(0xB0, 0xA1), 0x8861);
  EXPECT_EQ(Cp949ToJohab(0xC8, 0xFE), 0xD3B7);  // 힝, the last syllable
  EXPECT_EQ(Cp949ToJohab(0xAF, 0xFE), 0);
  EXPECT_EQ(Cp949ToJohab(0xC9, 0xA1), 0);
  EXPECT_EQ(Cp949ToJohab(0xB0, 0xFF), 0);
  EXPECT_EQ(Cp949ToJohab(0xA1, 0xA1), 0);  // a symbol
  EXPECT_EQ(Cp949ToJohab(0xCA, 0xA1), 0);  // a Hanja
}

// The codes the fonts composed from before the extension came in: CP949
// straight to Johab. Every KS X 1001 syllable keeps its code, so it draws
// exactly as it did.
TEST(KsJohab, EveryKsSyllableKeepsTheCodeItDrewWith) {
  iconv_t cd = iconv_open("JOHAB", "CP949");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int k = 0; k < kKsSyllableCount; ++k) {
    const uint8_t lead = static_cast<uint8_t>(kKsFirstLead + k / kKsRowLength);
    const uint8_t trail = static_cast<uint8_t>(kKsFirstTrail + k % kKsRowLength);
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    unsigned char out[2];
    char* src = in;
    char* dst = reinterpret_cast<char*>(out);
    size_t srcLeft = 2, dstLeft = 2;
    ASSERT_NE(iconv(cd, &src, &srcLeft, &dst, &dstLeft), static_cast<size_t>(-1)) << k;
    EXPECT_EQ(Cp949ToJohab(lead, trail), out[0] << 8 | out[1]) << std::hex << int{lead} << int{trail};
  }
  iconv_close(cd);
}

// CP949's extension: the syllables KS X 1001 lacks, and the codes around
// them that are not syllables.
TEST(Cp949Johab, ExtensionSyllablesAndTheirNeighbours) {
  struct Case {
    uint8_t lead, trail;
    const char* syllable;  // "" where the pair is no syllable
  } cases[] = {
      {0x81, 0x41, "갂"}, {0x94, 0xEE, "뷁"}, {0x8C, 0x63, "똠"}, {0xC1, 0x64, "햏"},
      {0xB0, 0xA0, "컿"}, {0xC6, 0x52, "힣"},  // the last of the extension
      {0x81, 0x40, ""},   {0x81, 0x5B, ""},   {0x81, 0x7B, ""},   {0xC6, 0x53, ""},
      {0xC7, 0x41, ""},   {0x80, 0x41, ""},   {0xA4, 0xA1, ""},  // ㄱ, a jamo
  };
  for (const Case& c : cases) {
    const uint16_t want = *c.syllable ? JohabOf(c.syllable) : 0;
    if (*c.syllable) {
      ASSERT_EQ(Ks(c.syllable), std::string({static_cast<char>(c.lead), static_cast<char>(c.trail)})) << c.syllable;
      ASSERT_NE(want, 0) << c.syllable;
    }
    EXPECT_EQ(Cp949ToJohab(c.lead, c.trail), want) << std::hex << int{c.lead} << " " << int{c.trail};
  }
}

std::string Utf8Of(char32_t c) {
  return {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}

// All 11,172 modern syllables have a code whose parts are the syllable's.
TEST(Cp949Johab, EveryModernSyllableSplitsIntoItsParts) {
  std::set<uint16_t> seen;
  for (int k = 0; k < kHangulSyllableCount; ++k) {
    const std::string cp949 = Utf8ToCp949(Utf8Of(0xAC00 + k));
    ASSERT_EQ(cp949.size(), 2u) << k;
    const uint16_t johab = Cp949ToJohab(static_cast<uint8_t>(cp949[0]), static_cast<uint8_t>(cp949[1]));
    const SyllableParts p = SplitJohab(johab);
    EXPECT_EQ(p.initial, k / 588 + 1) << k;
    EXPECT_EQ(p.vowel, k % 588 / 28 + 1) << k;
    EXPECT_EQ(p.final, k % 28) << k;
    seen.insert(johab);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kHangulSyllableCount));
}

// Every entry, split into its parts, names the same consonants and vowel as
// the syllable's Unicode code point.
TEST(KsJohab, EveryEntryAgreesWithUnicode) {
  std::set<uint16_t> seen;
  for (int k = 0; k < kKsSyllableCount; ++k) {
    const char ks[3] = {static_cast<char>(0xB0 + k / 94), static_cast<char>(0xA1 + k % 94), 0};
    std::string utf8 = Cp949ToUtf8(ks);
    ASSERT_EQ(utf8.size(), 3u) << k;
    const int cp = ((utf8[0] & 0x0F) << 12 | (utf8[1] & 0x3F) << 6 | (utf8[2] & 0x3F)) - 0xAC00;
    const uint16_t johab = Cp949ToJohab(static_cast<uint8_t>(ks[0]), static_cast<uint8_t>(ks[1]));
    SyllableParts p = SplitJohab(johab);
    EXPECT_EQ(p.initial, cp / 588 + 1) << k;
    EXPECT_EQ(p.vowel, cp % 588 / 28 + 1) << k;
    EXPECT_EQ(p.final, cp % 28) << k;
    seen.insert(johab);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kKsSyllableCount));
}

uint16_t Fields(int initial, int vowel, int final) {
  return static_cast<uint16_t>(0x8000 | initial << 10 | vowel << 5 | final);
}

TEST(SplitJohab, FiveBitCodesMapToGlyphIndexes) {
  struct Case {
    int code, index;
  };
  for (Case c : {Case{0, 0}, {1, 0}, {2, 1}, {12, 11}, {20, 19}, {21, 0}, {31, 0}})
    EXPECT_EQ(SplitJohab(Fields(c.code, 3, 1)).initial, c.index) << "initial code " << c.code;
  for (Case c : {Case{0, 0}, {2, 0}, {3, 1}, {7, 5}, {8, 0}, {9, 0}, {10, 6}, {15, 11}, {16, 0}, {17, 0},
                 {18, 12}, {23, 17}, {24, 0}, {25, 0}, {26, 18}, {29, 21}, {30, 0}, {31, 0}})
    EXPECT_EQ(SplitJohab(Fields(2, c.code, 1)).vowel, c.index) << "vowel code " << c.code;
  for (Case c : {Case{0, 0}, {1, 0}, {2, 1}, {17, 16}, {18, 0}, {19, 17}, {29, 27}, {30, 0}, {31, 0}})
    EXPECT_EQ(SplitJohab(Fields(2, 3, c.code)).final, c.index) << "final code " << c.code;
}

// Glyphs that name themselves: an initial puts set + 1 and its index in
// bytes 0 and 1 of the composition, a vowel in bytes 2 and 3, a final in 4 and 5.
void UseMarkerFonts() {
  ResetFonts();
  HangulFont& f = g_fonts.hangul;
  for (int s = 0; s < kInitialSets; ++s)
    for (int k = 0; k < kInitialGlyphs; ++k) f.initial[s][k][0] = static_cast<uint8_t>(s + 1), f.initial[s][k][1] = static_cast<uint8_t>(k + 1);
  for (int s = 0; s < kVowelSets; ++s)
    for (int k = 0; k < kVowelGlyphs; ++k) f.vowel[s][k][2] = static_cast<uint8_t>(s + 1), f.vowel[s][k][3] = static_cast<uint8_t>(k + 1);
  for (int s = 0; s < kFinalSets; ++s)
    for (int k = 0; k < kFinalGlyphs; ++k) f.final[s][k][4] = static_cast<uint8_t>(s + 1), f.final[s][k][5] = static_cast<uint8_t>(k + 1);
}

TEST(ComposeSyllable, ChoosesTheShapeSets) {
  UseMarkerFonts();
  struct Case {
    const char* syllable;
    int initialSet, initial, vowelSet, vowel, finalSet, final;  // sets -1 when the part is absent
  };
  const Case cases[] = {
      {"각", 5, 1, 2, 1, 0, 1},     // a final: initial from sets 5..7, vowel from 2..3
      {"가", 0, 1, 0, 1, -1, 0},    // and nothing of the final is left in the buffer
      {"난", 5, 3, 3, 1, 0, 4},
      {"얘", 0, 12, 1, 4, -1, 0},
      {"흐", 1, 19, 1, 19, -1, 0},
      {"뮤", 2, 7, 1, 18, -1, 0},
      {"와", 3, 12, 1, 10, -1, 0},
      {"퀴", 4, 16, 0, 17, -1, 0},  // ㅋ takes vowel set 0 like ㄱ
      {"굴", 6, 1, 2, 14, 3, 8},
      {"좋", 6, 13, 3, 9, 3, 27},
      {"괜", 7, 1, 2, 11, 2, 4},
      {"웬", 7, 12, 3, 16, 2, 4},
      {"읽", 5, 12, 3, 21, 1, 9},
      {"힝", 5, 19, 3, 21, 1, 21},
      {"밥", 5, 8, 3, 1, 0, 17},
  };
  for (const Case& c : cases) {
    const uint8_t* g = ComposeSyllable(JohabOf(c.syllable));
    EXPECT_EQ(g, g_fonts.composition);
    EXPECT_EQ(g[0] - 1, c.initialSet) << c.syllable;
    EXPECT_EQ(g[1], c.initial) << c.syllable;
    EXPECT_EQ(g[2] - 1, c.vowelSet) << c.syllable;
    EXPECT_EQ(g[3], c.vowel) << c.syllable;
    EXPECT_EQ(g[4] - 1, c.finalSet) << c.syllable;
    EXPECT_EQ(g[5], c.final) << c.syllable;
  }
}

TEST(ComposeSyllable, OverlaysTheThreeParts) {
  ResetFonts();
  HangulFont& f = g_fonts.hangul;
  f.initial[5][0][0] = 0xF0;  // ㄱ, with a final
  f.vowel[2][0][0] = 0x0C;    // ㅏ after ㄱ, with a final
  f.final[0][0][0] = 0x81;    // ㄱ as a final after ㅏ
  f.final[0][0][31] = 0x01;
  const uint8_t* g = ComposeSyllable(JohabOf("각"));
  EXPECT_EQ(g[0], 0xFD);
  EXPECT_EQ(g[31], 0x01);
  for (int k = 1; k < 31; ++k) EXPECT_EQ(g[k], 0) << k;
  g = ComposeSyllable(0x8441);  // no initial, no vowel, no final
  for (int k = 0; k < kGlyph16Bytes; ++k) EXPECT_EQ(g[k], 0) << k;
}

class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ThrowOnFatal(true);
    root_ = fs::temp_directory_path() / ("dalmuri_fonts_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "CDDATA");
    SetDataRoot(root_.string());
    for (int s = 0; s < kInitialSets; ++s)
      for (int k = 0; k < kInitialGlyphs; ++k) font_.initial[s][k][s % 32] = static_cast<uint8_t>(k + 1);
    for (int s = 0; s < kVowelSets; ++s)
      for (int k = 0; k < kVowelGlyphs; ++k) font_.vowel[s][k][31 - s] = static_cast<uint8_t>(k + 100);
    for (int s = 0; s < kFinalSets; ++s)
      for (int k = 0; k < kFinalGlyphs; ++k) font_.final[s][k][10 + s] = static_cast<uint8_t>(k + 200);
    for (int n = 0; n < kAsciiGlyphs; ++n) ascii_[n][n % 16] = static_cast<uint8_t>(n + 1);
  }
  void TearDown() override {
    fs::remove_all(root_);
    SetDataRoot(".");
    ResetFonts();
    ThrowOnFatal(false);
  }
  void Write(const char* name, const std::vector<uint8_t>& bytes) {
    ByteWriter w;
    w.Bytes(bytes.data(), bytes.size());
    ASSERT_TRUE(w.Save((root_ / "CDDATA" / name).string()));
  }
  std::string LoadError() {
    try {
      LoadFonts("han.fnt", "eng.fnt");
    } catch (const FatalException& e) {
      return e.message;
    }
    return "";
  }

  fs::path root_;
  HangulFont font_ = {};
  uint8_t ascii_[kAsciiGlyphs][kGlyph8Bytes] = {};
};

TEST_F(FontFileTest, WrittenFontsLoadBackGlyphForGlyph) {
  std::vector<uint8_t> han = EncodeHangulFont(font_);
  ASSERT_EQ(han.size(), kHangulFontSize);
  // The empty glyph in front of each set is skipped, whatever it holds.
  for (size_t block : {size_t{0}, size_t{7 * 640}, size_t{8 * 640}, size_t{8 * 640 + 3 * 704}, size_t{8 * 640 + 4 * 704 + 3 * 896}})
    std::memset(han.data() + block, 0xFF, kGlyph16Bytes);
  Write("han.fnt", han);
  std::vector<uint8_t> eng = EncodeAsciiFont(ascii_);
  eng.resize(eng.size() + 40, 0xEE);  // only the first 1,536 bytes are read
  Write("ENG.FNT", eng);
  EXPECT_EQ(LoadError(), "");
  EXPECT_EQ(std::memcmp(&g_fonts.hangul, &font_, sizeof font_), 0);
  EXPECT_EQ(std::memcmp(g_fonts.ascii, ascii_, sizeof ascii_), 0);
}

TEST_F(FontFileTest, MissingOrShortFilesAreFatalAndNameTheFile) {
  EXPECT_NE(LoadError().find("han.fnt"), std::string::npos);
  std::vector<uint8_t> han = EncodeHangulFont(font_);
  han.pop_back();
  Write("han.fnt", han);
  Write("eng.fnt", EncodeAsciiFont(ascii_));
  EXPECT_NE(LoadError().find("han.fnt"), std::string::npos);
  han.push_back(0);
  Write("han.fnt", han);
  std::vector<uint8_t> eng = EncodeAsciiFont(ascii_);
  eng.resize(kAsciiFontSize - 1);
  Write("eng.fnt", eng);
  std::string error = LoadError();
  EXPECT_NE(error.find("eng.fnt"), std::string::npos) << error;
  EXPECT_NE(error.find("truncated"), std::string::npos) << error;
}

}  // namespace
