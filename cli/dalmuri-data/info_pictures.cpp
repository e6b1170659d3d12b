// Summaries of the picture formats: banks, PCX pictures, the object
// archive, editor pictures, fonts and palettes.
#include <algorithm>
#include <memory>
#include <set>

#include "cli/dalmuri-data/data_file.h"
#include "cli/dalmuri-data/info.h"
#include "common/bytes.h"
#include "common/fatal.h"
#include "common/format.h"
#include "sprites/animation_os1.h"
#include "sprites/draw.h"
#include "sprites/object_sets.h"
#include "text/fonts.h"

// Decodes the whole bank first, then reads each frame's header out of it. `bank` refers into
// `loaded`, which therefore has to live as long as the loop.
void BankSummary(const InfoFile& file, Summary& s) {
  LoadedBank loaded;
  loaded.Read(file.bytes, file.path);
  const SpriteBank& bank = loaded.bank;
  s.Count("frames", bank.count, "frames");
  for (int i = 0; i < bank.count; ++i) {
    const SpriteFrameHeader h = ReadFrameHeader(bank.frames[i]);
    s.Item(Format("frame %3d", i)).Size(h.width, h.height).Say("hot spot (%d, %d)", h.hotX, h.hotY)
        .Num("hotX", h.hotX).Num("hotY", h.hotY);
  }
}

void PictureSummary(const InfoFile& file, Summary& s) {
  std::vector<uint8_t> pixels;
  // Room for 256 entries of 3 bytes, which the decoder fills along with the pixels.
  uint8_t rgb[768];
  const PictureSize size = DecodeHostPicture(file.bytes, file.path, pixels, rgb);
  s.Size(size.width, size.height).Say("256-colour palette");
  // The pixels are palette indexes, so this counts the distinct indexes in use; two indexes with
  // the same colour count as two.
  s.Count("colours", std::set<uint8_t>(pixels.begin(), pixels.end()).size(), "colours used");
}

// Walks all possible kind numbers and decodes the ones the archive holds, one at a time, so each
// kind's pixels are freed before the next is read.
void ArchiveSummary(const InfoFile& file, Summary& s) {
  ByteReader archive(file.bytes, file.path);
  int kinds = 0;
  for (int kind = kFirstObjectKind; kind <= kLastObjectKind; ++kind) {
    // A negative offset means that the archive has no such kind; it is neither listed nor counted.
    if (KindOffset(archive, kind) < 0) continue;
    ++kinds;
    // ReadObjectKind writes the pixels into memory the caller supplies, so the size is asked for
    // first. Only the number of bytes is reported.
    std::vector<uint8_t> pixels(KindPixelSize(archive, kind));
    ObjectSpriteSet set;
    ReadObjectKind(archive, kind, set, pixels.data());
    Summary& k = s.Item(Format("kind %d", kind));
    k.Num("kind", kind).Count("frames", set.frameCount, "frames");
    k.Count("pixelBytes", static_cast<long long>(pixels.size()), "pixel bytes");
    std::string steps;
    // Each step is added with a leading space, which is why the text below has none after its
    // colon.
    for (int i = 0; i < set.sequenceLength; ++i) steps += Format(" %d", set.sequence[i]);
    k.Say("sequence of %d steps:%s", set.sequenceLength, steps.c_str()).Num("sequenceLength", set.sequenceLength);
    for (int f = 0; f < set.frameCount; ++f) {
      const ObjectFrame& fr = set.frames[f];
      k.Item(Format("frame %2d", f)).Size(fr.width, fr.height).Say("offset (%d, %d)", fr.xOffset, fr.yOffset)
          .Count("bytes", fr.size, "bytes");
    }
  }
  s.Count("kinds", kinds, "kinds");
}

void EditorPictureSummary(const InfoFile& file, Summary& s) {
  EditorPicture picture;
  ByteReader in(file.bytes, file.path);
  ReadEditorPicture(in, picture);
  s.Say("8 directions");
  // The number of directions is fixed, so each one gets an item, whatever its size.
  for (int d = 0; d < kDirections; ++d) {
    const EditorPictureFrame& f = picture.directions[d];
    s.Item(Format("direction %d", d)).Size(f.width, f.height).Say("foot (%u, %u)", f.xOffset, f.yOffset)
        .Num("footX", f.xOffset).Num("footY", f.yOffset);
  }
}

namespace {

// Counts the glyphs that have at least one non-zero byte; a glyph of zeros only counts as blank.
// The glyphs must lie one after another, `count` times `bytes` in all. Both font summaries use it.
int DrawnGlyphs(const uint8_t* glyphs, int count, int bytes) {
  int drawn = 0;
  for (int i = 0; i < count; ++i) {
    const uint8_t* g = glyphs + static_cast<size_t>(i) * bytes;
    // any_of gives a bool, which adds 1 for a drawn glyph and 0 for a blank one.
    drawn += std::any_of(g, g + bytes, [](uint8_t b) { return b != 0; });
  }
  return drawn;
}

}  // namespace

void HangulFontSummary(const InfoFile& file, Summary& s) {
  // The font is held on the heap and is freed on return as well as when the reader ends with an
  // exception.
  auto font = std::make_unique<HangulFont>();
  ByteReader in(file.bytes, file.path);
  ReadHangulFont(in, *font);
  s.Say("16 x 16 glyphs");
  // Each row points at the first byte of a three-dimensional table (set, glyph, byte), so that
  // DrawnGlyphs can walk all its sets as one run of sets times glyphsPerSet glyphs.
  const struct {
    const char* name;
    const uint8_t* glyphs;
    int sets, glyphsPerSet;
  } groups[] = {
      {"initial consonants", &font->initial[0][0][0], kInitialSets, kInitialGlyphs},
      {"vowels", &font->vowel[0][0][0], kVowelSets, kVowelGlyphs},
      {"final consonants", &font->final[0][0][0], kFinalSets, kFinalGlyphs},
  };
  for (const auto& g : groups)
    s.Item(g.name).Say("%d sets of %d", g.sets, g.glyphsPerSet).Num("sets", g.sets).Num("glyphs", g.glyphsPerSet)
        .Count("drawn", DrawnGlyphs(g.glyphs, g.sets * g.glyphsPerSet, kGlyph16Bytes), "drawn");
}

void AsciiFontSummary(const InfoFile& file, Summary& s) {
  uint8_t glyphs[kAsciiGlyphs][kGlyph8Bytes];
  ByteReader in(file.bytes, file.path);
  ReadAsciiFont(in, glyphs);
  // The last code is the first plus the count less one, as both ends are included.
  s.Count("glyphs", kAsciiGlyphs, "glyphs of 8 x 16").Say("codes %d to %d", kAsciiFirst, kAsciiFirst + kAsciiGlyphs - 1);
  s.Count("drawn", DrawnGlyphs(&glyphs[0][0], kAsciiGlyphs, kGlyph8Bytes), "drawn");
}

// "G.pal" gives the game entries 128..255 and "mini.pal" all 256; both are
// 768 bytes, as the game requires.
void PaletteSummary(const InfoFile& file, Summary& s) {
  // The loop below reads three bytes for each of 256 entries, up to offset 767, so the exact size
  // has to be settled before it.
  if (file.bytes.size() != 768)
    FatalError("%s: %zu bytes, a palette has 768", file.path.c_str(), file.bytes.size());
  std::set<uint32_t> colours;
  for (int i = 0; i < 256; ++i) {
    const uint8_t* c = file.bytes.data() + 3 * i;
    // The three bytes are packed into one number, so equal colours collapse in the set: 1, 2, 3
    // becomes 0x010203 wherever it occurs.
    colours.insert(static_cast<uint32_t>(c[0] << 16 | c[1] << 8 | c[2]));
  }
  s.Count("entries", 256, "entries").Count("colours", colours.size(), "different colours");
}
