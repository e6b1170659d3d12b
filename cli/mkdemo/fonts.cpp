// The demo's fonts, taken from GNU Unifont: "eng.fnt" holds its ASCII
// glyphs; "han.fnt" holds shape sets fitted so that the syllables the game
// composes from them look like Unifont's own precomposed syllables.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/korean.h"
#include "formats/fonts.h"
#include "mkdemo/demo.h"
#include "text/compose.h"
#include "common/hangul_johab.h"

namespace {

constexpr int kPixels = 256;

// The game's syllables: KS X 1001 code, Johab code and Unifont's glyph.
struct Syllable {
  uint8_t lead, trail;
  uint16_t johab;
  UnifontGlyph target;
};

// Every shape glyph of the three kinds, numbered one after the other.
constexpr int kInitialBase = 0;
constexpr int kVowelBase = kInitialBase + kInitialSets * kInitialGlyphs;
constexpr int kFinalBase = kVowelBase + kVowelSets * kVowelGlyphs;
constexpr int kShapeCount = kFinalBase + kFinalSets * kFinalGlyphs;

// Extra ink costs as much as missing ink, except for strict decisions,
// which take a pixel only where nine syllables in ten agree.
constexpr int kCost = 1;
constexpr int kStrictCost = 9;
// Finals sit below the vowels; above this row their pixels would be a
// vowel stroke that Unifont moves down for some finals.
constexpr int kFirstFinalRow = 9;

// With a final, ㄱ and ㅋ share the vowels of the other initials: vowels of
// their own would take in the strokes of the consonant.
constexpr int kSharedVowelSet = 2;
constexpr int kVowelSetWithFinal = 3;

// Initial set 7 serves the compound vowels with a final. Unifont puts the
// consonant high above the bar of ㅝ, ㅞ and ㅟ and lower above ㅘ, ㅙ, ㅚ
// and ㅢ; one shape cannot do both, so the syllables of the first group
// decide and the others follow with a longer stem under the consonant.
constexpr int kCompoundInitialSet = 7;
bool Follows(const SyllableParts& p) {
  return p.initialSet == kCompoundInitialSet && (p.vowel < 15 || p.vowel > 17);
}

struct Model {
  std::vector<std::array<int, 3>> shapes;  // the shapes each syllable overlays, -1 where none
  std::vector<uint8_t> follows;
  std::vector<std::vector<int>> users;  // the syllables of each shape
};

Model BuildModel(const std::vector<Syllable>& syllables) {
  Model m;
  m.users.resize(kShapeCount);
  for (const Syllable& s : syllables) {
    SyllableParts p = SplitJohab(s.johab);
    if (p.vowelSet == kSharedVowelSet) p.vowelSet = kVowelSetWithFinal;
    const int k = static_cast<int>(m.shapes.size());
    m.shapes.push_back({p.initial ? kInitialBase + p.initialSet * kInitialGlyphs + p.initial - 1 : -1,
                        p.vowel ? kVowelBase + p.vowelSet * kVowelGlyphs + p.vowel - 1 : -1,
                        p.final ? kFinalBase + p.finalSet * kFinalGlyphs + p.final - 1 : -1});
    m.follows.push_back(Follows(p));
    for (int shape : m.shapes.back())
      if (shape >= 0) m.users[shape].push_back(k);
  }
  return m;
}

bool CollectSyllables(const Unifont& font, std::vector<Syllable>& out) {
  for (int k = 0; k < kKsSyllableCount; ++k) {
    Syllable s{static_cast<uint8_t>(kKsFirstLead + k / kKsRowLength),
               static_cast<uint8_t>(kKsFirstTrail + k % kKsRowLength), 0, {}};
    s.johab = Cp949ToJohab(s.lead, s.trail);
    const char cp949[3] = {static_cast<char>(s.lead), static_cast<char>(s.trail), 0};
    std::u32string text = DecodeUtf8(Cp949ToUtf8(cp949));
    auto glyph = text.size() == 1 ? font.find(text[0]) : font.end();
    if (glyph == font.end() || glyph->second.width != 16 || !s.johab) {
      std::fprintf(stderr, "mkdemo: unifont has no glyph for KS X 1001 syllable %02X%02X\n", s.lead, s.trail);
      return false;
    }
    s.target = glyph->second;
    out.push_back(s);
  }
  return true;
}

// One pixel position of every shape, chosen so that the overlaid syllables
// agree with Unifont's. Starts from the pixels that all syllables of a
// shape have; then vowels and finals take strict decisions, and at last
// every shape flips where that makes more syllables agree.
struct PixelFit {
  const Model& model;
  int row;
  std::vector<uint8_t> target;  // the pixel in each syllable
  std::vector<uint8_t> on;      // the pixel in each shape
  std::vector<int> cover;       // the shapes of a syllable that have the pixel

  bool MayTake(int shape) const { return shape < kFinalBase || row >= kFirstFinalRow; }

  void Flip(int shape) {
    on[shape] ^= 1;
    for (int s : model.users[shape]) cover[s] += on[shape] ? 1 : -1;
  }

  void Start() {
    on.assign(kShapeCount, 0);
    cover.assign(model.shapes.size(), 0);
    for (int shape = 0; shape < kShapeCount; ++shape) {
      const auto& users = model.users[shape];
      bool all = !users.empty() && MayTake(shape);
      for (int s : users) all = all && target[s];
      if (all) Flip(shape);
    }
  }

  // How much better the syllables agree after flipping `shape`.
  int Gain(int shape, int cost) const {
    const bool vowel = shape >= kVowelBase && shape < kFinalBase;
    int gain = 0;
    for (int s : model.users[shape]) {
      if (cover[s] != on[shape]) continue;  // another shape decides this syllable
      if (model.follows[s] && shape < kVowelBase) continue;
      const int extraInk = model.follows[s] && vowel ? kStrictCost : cost;
      const int value = target[s] ? 1 : -extraInk;  // of the pixel being set
      gain += on[shape] ? -value : value;
    }
    return gain;
  }

  void Improve(int first, int cost) {
    for (bool changed = true; changed;) {
      changed = false;
      for (int shape = first; shape < kShapeCount; ++shape)
        if ((on[shape] || MayTake(shape)) && Gain(shape, cost) > 0) {
          Flip(shape);
          changed = true;
        }
    }
  }
};

uint8_t* ShapeGlyph(HangulFont& font, int shape) {
  if (shape < kVowelBase) return font.initial[shape / kInitialGlyphs][shape % kInitialGlyphs];
  if (shape < kFinalBase) {
    int v = shape - kVowelBase;
    return font.vowel[v / kVowelGlyphs][v % kVowelGlyphs];
  }
  int f = shape - kFinalBase;
  return font.final[f / kFinalGlyphs][f % kFinalGlyphs];
}

// Shapes no KS X 1001 syllable uses (some finals under some vowels, as in
// 뷁 and 햏) take the same jamo's shape of the first set that has one, so
// that the syllables CP949 adds still show every part. The fitted shapes,
// and so the KS X 1001 syllables, are left as they are.
void BorrowUnusedShapes(const Model& model, HangulFont& font) {
  struct Kind {
    int base, sets, glyphs;
  };
  const Kind kinds[] = {{kInitialBase, kInitialSets, kInitialGlyphs},
                        {kVowelBase, kVowelSets, kVowelGlyphs},
                        {kFinalBase, kFinalSets, kFinalGlyphs}};
  for (const Kind& k : kinds)
    for (int shape = k.base; shape < k.base + k.sets * k.glyphs; ++shape) {
      if (!model.users[shape].empty()) continue;
      for (int donor = k.base + (shape - k.base) % k.glyphs; donor < k.base + k.sets * k.glyphs; donor += k.glyphs)
        if (!model.users[donor].empty()) {
          std::memcpy(ShapeGlyph(font, shape), ShapeGlyph(font, donor), kGlyph16Bytes);
          break;
        }
    }
}

void FitHangul(const std::vector<Syllable>& syllables, HangulFont& font) {
  const Model model = BuildModel(syllables);
  font = HangulFont{};
  for (int pixel = 0; pixel < kPixels; ++pixel) {
    const int x = pixel % 16, y = pixel / 16;
    PixelFit fit{model, y, {}, {}, {}};
    for (const Syllable& s : syllables) fit.target.push_back(s.target.Pixel(x, y));
    fit.Start();
    fit.Improve(kVowelBase, kStrictCost);
    fit.Improve(kInitialBase, kCost);
    for (int shape = 0; shape < kShapeCount; ++shape)
      if (fit.on[shape]) ShapeGlyph(font, shape)[y * 2 + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
  }
  BorrowUnusedShapes(model, font);
  std::memcpy(font.vowel[kSharedVowelSet], font.vowel[kVowelSetWithFinal], sizeof font.vowel[kSharedVowelSet]);
}

// Share of pixels on which the game's composition equals Unifont's glyph.
double MatchShare(const std::vector<Syllable>& syllables) {
  long equal = 0;
  for (const Syllable& s : syllables) {
    const uint8_t* glyph = ComposeSyllable(s.johab);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) equal += ((glyph[y * 2 + x / 8] >> (7 - x % 8)) & 1) == s.target.Pixel(x, y);
  }
  return static_cast<double>(equal) / (static_cast<double>(syllables.size()) * kPixels);
}

bool MakeAscii(const Demo& demo) {
  uint8_t glyphs[kAsciiGlyphs][kGlyph8Bytes] = {};
  for (int n = 0; n < kAsciiGlyphs; ++n) {
    auto glyph = demo.unifont.find(static_cast<uint32_t>(kAsciiFirst + n));
    if (glyph == demo.unifont.end()) continue;
    for (int y = 0; y < 16; ++y) glyphs[n][y] = static_cast<uint8_t>(glyph->second.rows[y] >> 8);
  }
  return WriteDemoFile(demo, "CDDATA/eng.fnt", EncodeAsciiFont(glyphs));
}

bool MakeHangul(const Demo& demo) {
  std::vector<Syllable> syllables;
  if (!CollectSyllables(demo.unifont, syllables)) return false;
  HangulFont font;
  FitHangul(syllables, font);
  std::vector<uint8_t> bytes = EncodeHangulFont(font);
  // Measure through the game's own loader and composition.
  ByteReader reader(bytes, "han.fnt");
  ReadHangulFont(reader, g_fonts.hangul);
  std::printf("mkdemo: han.fnt: the %zu composed syllables match unifont on %.2f%% of pixels\n", syllables.size(),
              100.0 * MatchShare(syllables));
  return WriteDemoFile(demo, "CDDATA/han.fnt", bytes);
}

}  // namespace

bool MakeFonts(const Demo& demo) { return MakeAscii(demo) && MakeHangul(demo); }
