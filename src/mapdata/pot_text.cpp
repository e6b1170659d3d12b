// The text form of a POT file: the editor's lines, and the sections the
// bundle packer adds. Every section is a marker at the start of a line, a
// count line, a column header line and one record a line.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>
#include <strings.h>

#include "common/format.h"
#include "common/korean.h"
#include "mapdata/pot.h"

namespace {

constexpr const char* kRule = ";----------------------------------------------\n";
constexpr const char* kCharHeader =
    "   type     charno  directno     anino      x1      y1      d1      d2      d3      d4      d5\n";
constexpr const char* kEventHeader =
    "   type     x1      y1      x2      y2      x3      y3      x4      y4   EnterX  EnterY     d3      d4      d5\n";
constexpr const char* kObjectHeader = "  state    kind   shape      x       y\n";
constexpr const char* kFlagsHeader = "  cycle  passers  template\n";

// One field of a record: its name and the values it may take.
struct Field {
  const char* name;
  long low;
  long high;
};

constexpr long kI16Low = -32768, kI16High = 32767;
// Listed in column order, which StoreRecord relies on when it picks values by index. The limits
// also keep each value inside the type it is cast to there: at most 255 for the bytes, 16-bit
// limits for charno, x1 and y1.
constexpr Field kCharFields[] = {{"type", 0, 255},         {"charno", 0, kI16High},        {"directno", 0, 7},
                                 {"anino", 0, 255},        {"x1", kI16Low, kI16High},      {"y1", kI16Low, kI16High}};
constexpr Field kEventFields[] = {{"type", kI16Low, kI16High}, {"x1", kI16Low, kI16High},     {"y1", kI16Low, kI16High},
                                  {"x2", kI16Low, kI16High},   {"y2", kI16Low, kI16High},     {"x3", kI16Low, kI16High},
                                  {"y3", kI16Low, kI16High},   {"x4", kI16Low, kI16High},     {"y4", kI16Low, kI16High},
                                  {"EnterX", kI16Low, kI16High}, {"EnterY", kI16Low, kI16High}};
constexpr Field kObjectFields[] = {{"state", 0, 255},
                                   {"kind", kFirstObjectKind, kLastObjectKind},
                                   {"shape", 0, 2},
                                   {"x", kI16Low, kI16High},
                                   {"y", kI16Low, kI16High}};
constexpr Field kFlagsFields[] = {{"cycle", 0, 1}, {"passers", 0, 1}, {"template", 0, kMapCharacters}};

enum class Section { Char, Event, Object, Flags };

struct SectionInfo {
  Section section;
  const char* marker;
  const Field* fields;
  int fieldCount;
  int ignoredColumns;  // the d columns: may follow, carry nothing
  int capacity;
};

// fieldCount has to match the length of the table named beside it, since ReadRecord runs over the
// fields by that count. ReadPot uses a row's position here as the index into its seen flags.
constexpr SectionInfo kSections[] = {
    {Section::Char, "#[CHAR]", kCharFields, 6, 5, kMapCharacters},
    {Section::Event, "#[EVENT]", kEventFields, 11, 3, kEventBoxes},
    {Section::Object, "#[OBJECT]", kObjectFields, 5, 0, kMapObjects},
    {Section::Flags, "#[FLAGS]", kFlagsFields, 3, 0, 1},
};

// The text, line by line, with the number of the line being read.
struct Reader {
  std::vector<std::string> lines;
  // Index of the next line, and so also the 1-based number of the line just read: after lines[0]
  // it is 1.
  size_t next = 0;
  std::string file;
  std::string error;

  // Returns false so that a caller can report and give up in one statement. The format argument
  // counts as the third because the hidden object pointer is the first.
  bool Fail(size_t line, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    va_list args;
    va_start(args, format);
    error = file + ":" + std::to_string(line) + ": " + FormatArgs(format, args);
    va_end(args);
    return false;
  }
  // The next line that is neither blank nor a comment; false at the end.
  bool NextContent(std::string& out, size_t& number) {
    while (next < lines.size()) {
      const std::string& l = lines[next++];
      size_t start = l.find_first_not_of(" \t");
      if (start == std::string::npos || l[start] == ';') continue;
      // Leading blanks go, so callers can look at the first character to recognise a marker;
      // trailing ones stay. At the end of the text neither output is touched, and the caller's
      // line number keeps its earlier value.
      out = l.substr(start);
      number = next;
      return true;
    }
    return false;
  }
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Whitespace-separated decimal numbers; false at anything else.
bool ParseNumbers(const std::string& line, std::vector<long>& out) {
  out.clear();
  std::istringstream in(line);
  for (std::string token; in >> token;) {
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old value would fail a good number.
    errno = 0;
    long v = std::strtol(token.c_str(), &end, 10);
    if (*end || errno) return false;
    out.push_back(v);
  }
  return true;
}

// Finds the table row for a marker line, or null. Case does not matter and blanks may follow, so
// #[char] passes, but other text after the bracket does not.
const SectionInfo* MarkerOf(const std::string& line) {
  for (const SectionInfo& s : kSections) {
    size_t n = std::strlen(s.marker);
    if (strncasecmp(line.c_str(), s.marker, n) == 0 && line.find_first_not_of(" \t", n) == std::string::npos) return &s;
  }
  return nullptr;
}

// Casts without checking: the values must have passed ReadRecord's range test, and v must hold at
// least the section's fieldCount values. Ignored columns are not looked at.
void StoreRecord(Section section, const std::vector<long>& v, PotData& pot) {
  auto i16 = [&](int k) { return static_cast<int16_t>(v[k]); };
  auto u8 = [&](int k) { return static_cast<uint8_t>(v[k]); };
  switch (section) {
    case Section::Char: {
      CharacterPlacement p;
      p.invisible = u8(0);
      p.charId = i16(1);
      p.dir = u8(2);
      p.anim = u8(3);
      p.x = i16(4);
      p.y = i16(5);
      pot.placements.push_back(p);
      break;
    }
    case Section::Event: {
      EventBox e;
      e.type = i16(0);
      for (int c = 0; c < 4; ++c) {
        // The pairs start after the type: corner 0 takes v[1] and v[2], corner 3 takes v[7] and
        // v[8].
        e.cornerX[c] = i16(1 + 2 * c);
        e.cornerY[c] = i16(2 + 2 * c);
      }
      e.enterX = i16(9);
      e.enterY = i16(10);
      pot.events.push_back(e);
      break;
    }
    case Section::Object: {
      MapObjectPlacement o;
      o.state = u8(0);
      o.kind = i16(1);
      o.shape = u8(2);
      o.x = i16(3);
      o.y = i16(4);
      pot.objects.push_back(o);
      break;
    }
    case Section::Flags:
      // Set by the record and not by the marker, so a #[FLAGS] section with count 0 still leaves
      // the passers to be derived.
      pot.hasFlags = true;
      pot.colourCycling = u8(0);
      pot.passers = u8(1);
      pot.passerTemplate = static_cast<uint32_t>(v[2]);
      break;
  }
}

bool ReadRecord(Reader& r, const SectionInfo& s, const std::string& line, size_t number, PotData& pot) {
  std::vector<long> v;
  if (!ParseNumbers(line, v)) return r.Fail(number, "%s record: only whole numbers are allowed", s.marker);
  // A #[CHAR] record may have 6 to 11 numbers, an #[EVENT] record 11 to 14. The extra ones must be
  // whole numbers, but no range is checked for them.
  const int most = s.fieldCount + s.ignoredColumns;
  if (static_cast<int>(v.size()) < s.fieldCount || static_cast<int>(v.size()) > most)
    return r.Fail(number, "%s record: %zu numbers, expected %d to %d", s.marker, v.size(), s.fieldCount, most);
  for (int k = 0; k < s.fieldCount; ++k)
    if (v[k] < s.fields[k].low || v[k] > s.fields[k].high)
      return r.Fail(number, "%s record: %s %ld lies outside %ld..%ld", s.marker, s.fields[k].name, v[k],
                    s.fields[k].low, s.fields[k].high);
  StoreRecord(s.section, v, pot);
  return true;
}

// Reads the count, an optional header and then exactly that many records. Surplus records are left
// for ReadPot, which rejects them as unexpected lines.
bool ReadSection(Reader& r, const SectionInfo& s, size_t markerLine, PotData& pot) {
  std::string line;
  size_t number = markerLine;
  std::vector<long> count;
  if (!r.NextContent(line, number) || !ParseNumbers(line, count) || count.size() != 1)
    return r.Fail(number, "%s must be followed by its record count", s.marker);
  if (count[0] < 0 || count[0] > s.capacity)
    return r.Fail(number, "%s count %ld lies outside 0..%d", s.marker, count[0], s.capacity);
  // The column header: skipped unless the line is already a record or the next marker.
  const size_t header = r.next;
  std::vector<long> numbers;
  // Looks one line ahead and steps back when that line is still needed: a record goes to the loop
  // below, a marker after a count of 0 goes to ReadPot. Any other line, whatever its words, is
  // taken as the header.
  if (r.NextContent(line, number) && (line[0] == '#' || (ParseNumbers(line, numbers) && !numbers.empty())))
    r.next = header;
  for (long k = 0; k < count[0]; ++k) {
    if (!r.NextContent(line, number) || line[0] == '#')
      return r.Fail(r.next, "%s announces %ld records, %ld found", s.marker, count[0], k);
    if (!ReadRecord(r, s, line, number, pot)) return false;
  }
  return true;
}

// The map file name line, then the sections, each at most once.
bool ReadPot(Reader& r, PotData& pot) {
  bool seen[std::size(kSections)] = {};
  std::string line;
  size_t number = 0;
  while (r.NextContent(line, number)) {
    const SectionInfo* s = MarkerOf(line);
    const bool inSections = std::find(std::begin(seen), std::end(seen), true) != std::end(seen);
    // The file name is taken once, and only before the first section; a leading # is refused so
    // that a misspelt marker is reported and not stored as the name. A text without a name line is
    // accepted.
    if (!s && !inSections && pot.mapFileName.empty() && line[0] != '#') {
      pot.mapFileName = line.substr(0, line.find_last_not_of(" \t") + 1);
      continue;
    }
    if (!s) return r.Fail(number, "unexpected line '%.40s' (sections: #[CHAR], #[EVENT], #[OBJECT], #[FLAGS])", line.c_str());
    if (seen[s - kSections]) return r.Fail(number, "a second %s section", s->marker);
    seen[s - kSections] = true;
    if (!ReadSection(r, *s, number, pot)) return false;
  }
  return true;
}

}  // namespace

// Produces what DecodeTextPot takes back: the banner lines start with ; and are skipped as
// comments, and the column headers hold words, so ReadSection passes over them.
std::string EncodeTextPot(const PotData& pot) {
  std::string out;
  for (const char* line : {kRule, ";\n", K(";      달무리  Script 파일 \n"), ";\n", ";      Ver. 1998. 7. 3. \n", ";\n", kRule, "\n"})
    out += line;
  out += Format("%s\n", pot.mapFileName.c_str());
  out += Format("\n#[CHAR]\n%3d\n", static_cast<int>(pot.placements.size()));
  out += kCharHeader;
  for (const CharacterPlacement& p : pot.placements)
    out += Format("    %3d        %3d       %3d       %3d    %4d    %4d    %4d    %4d    %4d    %4d    %4d\n", p.invisible,
           p.charId, p.dir, p.anim, p.x, p.y, 0, 0, 0, 0, 0);
  out += Format("\n\n#[EVENT]\n%3d\n", static_cast<int>(pot.events.size()));
  out += kEventHeader;
  for (const EventBox& e : pot.events)
    out += Format("    %3d   %4d    %4d    %4d    %4d    %4d    %4d    %4d    %4d    %4d    %4d    %4d    %4d    %4d\n",
           e.type, e.cornerX[0], e.cornerY[0], e.cornerX[1], e.cornerY[1], e.cornerX[2], e.cornerY[2], e.cornerX[3],
           e.cornerY[3], e.enterX, e.enterY, 0, 0, 0);
  if (!pot.objects.empty()) {
    out += Format("\n\n#[OBJECT]\n%3d\n", static_cast<int>(pot.objects.size()));
    out += kObjectHeader;
    for (const MapObjectPlacement& o : pot.objects)
      out += Format("    %3d     %3d     %3d    %4d    %4d\n", o.state, o.kind, o.shape, o.x, o.y);
  }
  // Colour cycling appears nowhere else in the text, so without this section it reads back as 0
  // and the passers are derived again.
  if (pot.hasFlags) {
    out += Format("\n\n#[FLAGS]\n%3d\n", 1);
    out += kFlagsHeader;
    out += Format("    %3d      %3d       %3d\n", pot.colourCycling, pot.passers, pot.passerTemplate);
  }
  return out;
}

bool DecodeTextPot(const std::string& text, const std::string& fileName, PotData& pot, std::string& error) {
  // Cleared first, so nothing of an earlier pot mixes in. After a failure pot holds whatever was
  // read before the bad line and is incomplete.
  pot = {};
  Reader r{SplitLines(text), 0, fileName, {}};
  if (!ReadPot(r, pot)) {
    error = r.error;
    return false;
  }
  // Runs after the whole text is read, since the sections may come in any order and the derivation
  // needs the placements.
  if (!pot.hasFlags) DerivePassers(pot);
  return true;
}
