// Summaries of saves, the settings file, key recordings, sounds and movies.
#include <climits>

#include "cli/dalmuri-data/avi_header.h"
#include "cli/dalmuri-data/info.h"
#include "common/fatal.h"
#include "common/format.h"
#include "common/paths.h"
#include "common/settings.h"
#include "sound/wave_file.h"
#include "ui/saves.h"

// The header, the counts and "whole", or the first problem; the map the
// save starts from is looked for in the file's data tree.
void SaveSummary(const InfoFile& file, FileSummary& out) {
  // `check` receives what CheckSaveFile finds: the header and the two counts that are printed
  // below.
  SaveFileCheck check;
  // This must come before CheckSaveMap, which is given only the header and looks for the save's
  // map in the data tree set here.
  SetDataRoot(file.dataRoot);
  // The && runs the map check only once the file check has passed, so out.problem holds the first
  // problem and is not overwritten by a later one.
  const bool whole = CheckSaveFile(file.bytes, check, out.problem) && CheckSaveMap(check.header, out.problem);
  const SlotHeader& h = check.header;
  const PlayTimeShown t = ShowPlayTime(h.playTime);
  Summary& s = out.top;
  s.Count("bytes", static_cast<long long>(file.bytes.size()), "bytes");
  // These figures are written whatever the checks returned, from the values that reached
  // `check.header`, so a damaged save is still described next to its problem.
  s.Item("").Say("play time %d:%02d:%02d (%u ms)", t.hours, t.minutes, t.seconds, h.playTime).Num("playTime", h.playTime)
      .Say("map %d", h.mapNumber).Num("map", h.mapNumber).Say("phase %d", h.phase).Num("phase", h.phase)
      .Say("hero form %d", h.heroForm).Num("heroForm", h.heroForm);
  s.Item("").Count("actors", check.actorCount, "actors").Count("objects", check.objectCount, "map objects");
  if (whole) s.Item("").Say("whole");
}

void SettingsSummary(const InfoFile& file, Summary& s) {
  // Entry i labels the setting that SettingAt reaches with index i, so the order of the names has
  // to follow SettingAt's numbering.
  static const char* const kNames[kSettingCount] = {
      "WindowMode",         "InvincibleHero", "SkipVisuals", "SoundOn",        "EffectsOn",
      "DataFromVolume",     "UseCompiledScripts", "DontBoxEnable", "EventNumber", "GameMakingMode",
      "MapNumber",          "EventSection",   "OneHitKills", "ScriptEditor",   "RecordKeys"};
  // Values the file does not give keep the sentinel, as the game keeps its defaults.
  Settings values;
  // Every field is overwritten before parsing, so a value the text does set can be told apart even
  // when it equals the default.
  for (int i = 0; i < kSettingCount; ++i) SettingAt(values, i) = INT32_MIN;
  ReadSettingsText(std::string(file.bytes.begin(), file.bytes.end()), values);
  Settings defaults;
  int read = 0;
  // A setting that still holds the sentinel is shown with the value of a freshly constructed
  // Settings and marked as a default; only the others add to `read`.
  for (int i = 0; i < kSettingCount; ++i) {
    const bool given = SettingAt(values, i) != INT32_MIN;
    read += given;
    const int32_t v = given ? SettingAt(values, i) : SettingAt(defaults, i);
    s.Item(kNames[i]).Say("%d%s", v, given ? "" : " (default)").Num("value", v);
  }
  s.Count("values", read, "of 15 values given");
}

// Records of 256 bytes (a poll) and 290 (an editor poll), with no header.
void KeyRecordingSummary(const InfoFile& file, Summary& s) {
  // Nothing in the bytes marks the kind of a record, so the mix has to be worked out from the file
  // size alone.
  const size_t size = file.bytes.size();
  long long polls = -1, editorPolls = 0;
  // Takes the smallest number of editor polls that leaves a multiple of 256. For 802 bytes, 0
  // editor polls leave 802, which is 34 over; 1 leaves 512, so the result is 2 polls and 1 editor
  // poll. An empty file gives 0 and 0. The split is not unique for long files: 128 editor polls
  // take 37120 bytes, as do 145 plain ones, and the plain reading wins.
  for (size_t editor = 0; editor * 290 <= size; ++editor)
    if ((size - editor * 290) % 256 == 0) {
      polls = static_cast<long long>((size - editor * 290) / 256);
      editorPolls = static_cast<long long>(editor);
      break;
    }
  // `polls` keeps its starting -1 only when no mix of the two record sizes adds up to the file
  // size.
  if (polls < 0)
    FatalError("%s: %zu bytes end inside a record (records are 256 or 290 bytes)", file.path.c_str(), size);
  // The figure called "polls" is the total of both kinds; the editor polls are then repeated on
  // their own when there are some.
  s.Count("bytes", static_cast<long long>(size), "bytes").Count("polls", polls + editorPolls, "polls");
  if (editorPolls) s.Count("editorPolls", editorPolls, "editor polls");
}

void WaveSummary(const InfoFile& file, Summary& s) {
  WaveFormat f;
  std::string problem;
  if (!CheckWaveFile(file.bytes.data(), file.bytes.size(), f, problem))
    FatalError("%s: %s", file.path.c_str(), problem.c_str());
  // Format tag 3 is the WAVE code for floating-point samples; other tags that CheckWaveFile lets
  // through are shown as PCM.
  s.Say(f.formatTag == 3 ? "float" : "PCM").Num("formatTag", f.formatTag);
  s.Count("channels", f.channels, f.channels == 1 ? "channel" : "channels");
  s.Say("%u Hz", f.sampleRate).Num("sampleRate", f.sampleRate).Count("bits", f.bitsPerSample, "bits");
  // One frame is a sample for each channel: 2 channels of 16 bits make 4 bytes.
  const size_t frameBytes = static_cast<size_t>(f.channels) * f.bitsPerSample / 8;
  // Whole frames are counted first, then turned into milliseconds: 176400 bytes in frames of 4 at
  // 44100 Hz are 44100 frames, or 1000 ms, shown as "1.000 s". A zero frame size or sample rate
  // gives 0 instead of a division by zero.
  const long long ms = frameBytes && f.sampleRate ? static_cast<long long>(f.dataSize / frameBytes * 1000 / f.sampleRate) : 0;
  s.Say("%lld.%03lld s", ms / 1000, ms % 1000).Num("milliseconds", ms);
}

void MovieSummary(const InfoFile& file, Summary& s) {
  ByteReader in(file.bytes, file.path);
  const AviHeader h = ReadAviHeader(in);
  s.Size(h.width, h.height).Count("frames", h.totalFrames, "frames");
  // The header stores the time of a frame, so the rate is its inverse: 40000 microseconds give
  // 25.00 frames a second. Zero would divide by zero, so the rate is left out.
  if (h.microsecondsPerFrame)
    s.Say("%.2f frames a second", 1e6 / h.microsecondsPerFrame).Num("microsecondsPerFrame", h.microsecondsPerFrame);
  s.Count("streams", static_cast<long long>(h.streams.size()), "streams");
  if (!h.hasMovieData) s.Say("no movie data");
  for (size_t i = 0; i < h.streams.size(); ++i) {
    const AviStream& st = h.streams[i];
    Summary& item = s.Item(Format("stream %zu", i)).Say("%s", st.type.c_str()).Str("type", st.type);
    // Codec and picture size are shown for video streams only, channels, rate and bits for audio
    // streams only; a stream of another type gets just its type and length.
    if (st.type == "vids") item.Say("%s", st.codec.c_str()).Str("codec", st.codec).Size(st.width, st.height);
    if (st.type == "auds")
      item.Count("channels", st.channels, "channels").Say("%u Hz", st.sampleRate).Num("sampleRate", st.sampleRate)
          .Count("bits", st.bitsPerSample, "bits");
    item.Count("length", st.length, "units long");
  }
}
