// dalmuri-data info FILE...: what each file is and holds, read through the
// game's own readers; a damaged file is reported as the game would report it.
#include <cstdio>
#include <string>

#include "cli/dalmuri-data/commands.h"
#include "cli/dalmuri-data/data_file.h"
#include "cli/dalmuri-data/info.h"
#include "common/fatal.h"
#include "common/korean.h"

namespace {

// Ties a format to the procedure that fills its part of the summary.
struct PartSummariser {
  DataFormat format;
  void (*summarise)(const InfoFile&, Summary&);
};

// Searched in order by SummariseFile. Saves are not listed because their procedure takes the whole
// FileSummary, a different signature. A format with neither a row here nor a case of its own would
// leave the summary empty without any message.
const PartSummariser kSummarisers[] = {
    {DataFormat::Bank, BankSummary},
    {DataFormat::Picture, PictureSummary},
    {DataFormat::ObjectArchive, ArchiveSummary},
    {DataFormat::EditorPicture, EditorPictureSummary},
    {DataFormat::HangulFont, HangulFontSummary},
    {DataFormat::AsciiFont, AsciiFontSummary},
    {DataFormat::Palette, PaletteSummary},
    {DataFormat::Map, MapSummary},
    {DataFormat::Bundle, BundleSummary},
    {DataFormat::DontLines, DontLinesSummary},
    {DataFormat::LinkedLines, LinkedLinesSummary},
    {DataFormat::TextPot, TextPotSummary},
    {DataFormat::BinaryPot, BinaryPotSummary},
    {DataFormat::AnimationIndex, AnimationIndexSummary},
    {DataFormat::AnimationImages, AnimationImagesSummary},
    {DataFormat::CharacterActions, CharacterActionsSummary},
    {DataFormat::ZsSource, ZsSourceSummary},
    {DataFormat::CompiledScript, CompiledScriptSummary},
    {DataFormat::Declarations, DeclarationsSummary},
    {DataFormat::Settings, SettingsSummary},
    {DataFormat::KeyRecording, KeyRecordingSummary},
    {DataFormat::Wave, WaveSummary},
    {DataFormat::Movie, MovieSummary},
};

struct InfoOptions {
  DataFormat type = DataFormat::Unknown;  // Unknown: recognise each file
  std::string data;
  bool json = false;
  std::vector<std::string> paths;
};

// One file: false when it is damaged, of no known format or unreadable.
bool InfoOne(const InfoOptions& o, const std::string& path, FileSummary& out) {
  // Set before anything can fail, so a summary with a problem still carries its path.
  out.path = path;
  InfoFile file;
  file.path = path;
  if (!ReadHostFile(path, file.bytes)) {
    out.problem = path + ": cannot read the file";
    return false;
  }
  file.dataRoot = o.data.empty() ? DataRootOf(path) : o.data;
  // A type given by the user overrides recognition, so a file can be read as a format it would not
  // be taken for.
  const DataFormat format = o.type != DataFormat::Unknown ? o.type : RecogniseFormat(path, file.bytes);
  if (format == DataFormat::Unknown) {
    out.problem = path + ": of no known format (" + std::to_string(file.bytes.size()) + " bytes)";
    return false;
  }
  // Set ahead of the reading, so that a damaged file still tells what it was read as.
  out.format = FormatName(format);
  try {
    SummariseFile(format, file, out);
  } catch (const FatalException& e) {
    // The reader's message names the file; name it when it does not.
    std::string text = Cp949ToUtf8(e.message);
    // rfind from position 0 tests only whether the text begins with the path. For "a.dat", the
    // message "a.dat: too short" stays as it is and "too short" becomes "a.dat: too short".
    out.problem = text.rfind(path, 0) == 0 ? text : path + ": " + text;
    // Drops the parts filled in before the reader gave up.
    out.top = {};
    return false;
  }
  // `read` and the result differ on purpose: a file that reads but has a problem is still printed
  // as a summary, while the result counts it as not whole.
  out.read = true;
  return out.problem.empty();
}

}  // namespace

void SummariseFile(DataFormat format, const InfoFile& file, FileSummary& out) {
  if (format == DataFormat::Save) return SaveSummary(file, out);
  for (const PartSummariser& s : kSummarisers)
    if (s.format == format) return s.summarise(file, out.top);
}

int RunInfo(CommandLine& line) {
  InfoOptions o;
  while (line.Next()) {
    if (line.Is("--type")) {
      const std::string word = line.Value();
      o.type = FormatByWord(word);
      if (o.type == DataFormat::Unknown) line.Fail("unknown type '" + word + "' (" + FormatWords() + ")");
    } else if (line.Is("--data")) {
      o.data = line.Value();
    } else if (line.Is("--json")) {
      o.json = true;
    } else if (line.IsOption()) {
      line.Reject();
    } else {
      o.paths.push_back(line.Word());
    }
  }
  if (o.paths.empty()) line.Fail("give FILE");
  bool allWhole = true;
  // The brackets appear only for several files; a single one gives a bare JSON object.
  if (o.json && o.paths.size() > 1) std::printf("[\n");
  for (size_t i = 0; i < o.paths.size(); ++i) {
    FileSummary s;
    // Called on a line of its own and not behind `allWhole &&`, so that files after a bad one are
    // still examined. One file that is not whole makes the exit code 1.
    const bool whole = InfoOne(o, o.paths[i], s);
    allWhole = allWhole && whole;
    if (o.json) {
      std::printf("%s%s\n", SummaryJson(s).c_str(), i + 1 < o.paths.size() ? "," : "");
    } else if (s.read) {
      PrintSummaryText(s);
    } else {
      std::fprintf(stderr, "dalmuri-data: %s\n", s.problem.c_str());
    }
  }
  if (o.json && o.paths.size() > 1) std::printf("]\n");
  return allWhole ? 0 : 1;
}
