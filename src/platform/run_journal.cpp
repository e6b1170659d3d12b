/*
 * Writes and reads back the journal of a run. While recording, equal clock steps and empty polls
 * gather in an open run, which goes to the file when something else comes or the journal is
 * finished. While replaying, the whole file sits in memory and Next opens a record or stays in the
 * open run, from which the Replay functions take one item a call. The first mismatch, damage or
 * end of data sets `ended`, and from then on replay calls fail.
 */
#include "platform/run_journal.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace platform {
namespace {

constexpr char kMagic[] = "DALMURI-RUN";
// Leaves out the closing zero, so 11 bytes are written and compared.
constexpr size_t kMagicSize = sizeof kMagic - 1;

// Low seven bits first, with the top bit set while more follow: 300 goes out as 0xAC 0x02. Testing
// at the end of the loop gives 0 its one byte.
void PutNumber(FILE* f, uint32_t n) {
  do {
    uint8_t byte = n & 0x7f;
    n >>= 7;
    std::fputc(n ? byte | 0x80 : byte, f);
  } while (n);
}

void PutRecord(FILE* f, uint8_t tag, std::initializer_list<uint32_t> numbers) {
  std::fputc(tag, f);
  for (uint32_t n : numbers) PutNumber(f, n);
}

// Does nothing to the file when no run is open (tag 0). It must come before any other record is
// written, or the order of events would change.
void FlushRun(RunJournal& j) {
  if (j.runTag == 'T') PutRecord(j.out, 'T', {j.runDelta, j.runCount});
  if (j.runTag == 'P') PutRecord(j.out, 'P', {j.runCount});
  j.runTag = 0;
  j.runCount = 0;
}

// Extends the open run of `tag` records or starts a new one.
void Extend(RunJournal& j, uint8_t tag, uint32_t delta) {
  // A new delta breaks a run as a new tag does: steps of 16, 16, 16 and 17 ms become T 16 3, then
  // an open run of 17.
  if (j.runTag != tag || j.runDelta != delta) {
    FlushRun(j);
    j.runTag = tag;
    j.runDelta = delta;
  }
  ++j.runCount;
}

bool GetNumber(RunJournal& j, uint32_t& n) {
  n = 0;
  // Shifts 0 to 28 allow five bytes, enough for 32 bits; a fifth byte that still asks for more is
  // refused.
  for (int shift = 0; shift < 35; shift += 7) {
    if (j.pos >= j.bytes.size()) return false;
    const uint8_t byte = j.bytes[j.pos++];
    n |= static_cast<uint32_t>(byte & 0x7f) << shift;
    if (!(byte & 0x80)) return true;
  }
  return false;
}

const char* TagName(uint8_t tag) {
  switch (tag) {
    case 'T': return "a clock reading";
    case 'P': case 'E': return "a poll for input";
    case 'B': return "a message box answer";
    default: return "a damaged record";
  }
}

// A replayed poll asks for 'E', but a recorded poll that brought nothing answers it as well.
bool Fits(uint8_t tag, uint8_t found) { return found == tag || (tag == 'E' && found == 'P'); }

// The false result lets callers end the replay and return in one statement.
bool Stop(RunJournal& j, std::string& why, std::string reason) {
  why = std::move(reason);
  j.ended = true;
  return false;
}

bool Damaged(RunJournal& j, std::string& why) { return Stop(j, why, "the recording is cut short or damaged here"); }

bool Diverged(RunJournal& j, uint8_t tag, uint8_t found, std::string& why) {
  return Stop(j, why,
              std::string("the run asks for ") + TagName(tag) + " where the recording has " + TagName(found) +
                  " (recorded with other data, options or another version?)");
}

// Opens the next record of `tag`, or continues the open run of it. A record
// of another kind means the run has left the recorded one.
bool Next(RunJournal& j, uint8_t tag, std::string& why) {
  // `why` is left alone here, so the reason is given once, by the call that ended the journal.
  if (j.ended) return false;
  // The caller takes its item off runCount, so the count still stands for what is left of the run.
  if (j.runCount > 0) return Fits(tag, j.runTag) || Diverged(j, tag, j.runTag, why);
  if (j.pos >= j.bytes.size()) return Stop(j, why, "the recording ends here");
  const uint8_t found = j.bytes[j.pos++];
  if (!Fits(tag, found)) return Diverged(j, tag, found, why);
  j.runTag = found;
  // 'E' and 'B' carry no repeat count of their own and stand for one item.
  j.runCount = 1;
  bool ok = true;
  if (found == 'T') ok = GetNumber(j, j.runDelta) && GetNumber(j, j.runCount);
  if (found == 'P') ok = GetNumber(j, j.runCount);
  // A count of 0 would wrap round when the caller takes one away.
  if (!ok || j.runCount == 0) return Damaged(j, why);
  return true;
}

}  // namespace

bool StartJournalRecording(RunJournal& j, const std::string& file, std::string& error) {
  // The reset forgets `out` without closing it, so finish a journal that is still recording first.
  j = RunJournal{};
  j.out = std::fopen(file.c_str(), "wb");
  if (!j.out) {
    error = "cannot write '" + file + "': " + std::strerror(errno);
    return false;
  }
  j.mode = JournalMode::Recording;
  j.file = file;
  std::fwrite(kMagic, 1, kMagicSize, j.out);
  std::fputc(kJournalFormat, j.out);
  return true;
}

bool StartJournalReplay(RunJournal& j, const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read '" + file + "'";
    return false;
  }
  return ReplayJournalBytes(j, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), file, error);
}

bool ReplayJournalBytes(RunJournal& j, std::vector<uint8_t> bytes, const std::string& file, std::string& error) {
  j = RunJournal{};
  j.bytes = std::move(bytes);
  if (j.bytes.size() < kMagicSize + 1 || std::memcmp(j.bytes.data(), kMagic, kMagicSize) != 0) {
    error = "'" + file + "' is not a recording of this game (made with --record)";
    return false;
  }
  if (j.bytes[kMagicSize] != kJournalFormat) {
    error = "'" + file + "' was recorded by another version of the game (format " +
            std::to_string(j.bytes[kMagicSize]) + ", this one plays " + std::to_string(kJournalFormat) + ")";
    return false;
  }
  j.mode = JournalMode::Replaying;
  j.file = file;
  j.pos = kMagicSize + 1;
  return true;
}

void FinishJournal(RunJournal& j) {
  if (j.out) {
    // Without this the last run of clock readings or polls would be missing from the file.
    FlushRun(j);
    std::fclose(j.out);
  }
  j = RunJournal{};
}

void JournalTicks(RunJournal& j, uint32_t now) {
  // Unsigned subtraction survives the clock's wrap: from 0xFFFFFFFB to 5 is a delta of 10. The
  // first delta counts from 0.
  Extend(j, 'T', now - j.lastTicks);
  j.lastTicks = now;
}

void JournalPoll(RunJournal& j, const std::vector<JournalEvent>& events) {
  if (events.empty()) return Extend(j, 'P', 0);
  FlushRun(j);
  PutRecord(j.out, 'E', {static_cast<uint32_t>(events.size())});
  for (const JournalEvent& e : events) {
    std::fputc(e.tag, j.out);
    if (e.tag == 'M') {
      // Negative values pass as their unsigned 32-bit pattern, and the replay casts them back.
      for (int n : {e.a, e.b, e.c, e.d}) PutNumber(j.out, static_cast<uint32_t>(n));
    } else {
      PutNumber(j.out, static_cast<uint32_t>(e.a));
      if (e.tag == 'K') PutNumber(j.out, static_cast<uint32_t>(e.b));
    }
  }
}

void JournalAnswer(RunJournal& j, bool answer) {
  FlushRun(j);
  PutRecord(j.out, 'B', {answer ? 1u : 0u});
}

bool ReplayTicks(RunJournal& j, uint32_t& now, std::string& why) {
  if (!Next(j, 'T', why)) return false;
  --j.runCount;
  j.lastTicks += j.runDelta;
  now = j.lastTicks;
  return true;
}

bool ReplayPoll(RunJournal& j, std::vector<JournalEvent>& events, std::string& why) {
  events.clear();
  if (!Next(j, 'E', why)) return false;
  --j.runCount;
  // An empty poll has nothing more to read; for 'E' the reading position now stands at the message
  // count.
  if (j.runTag == 'P') return true;
  uint32_t count = 0;
  if (!GetNumber(j, count)) return Damaged(j, why);
  for (uint32_t i = 0; i < count; ++i) {
    if (j.pos >= j.bytes.size()) return Damaged(j, why);
    JournalEvent e{j.bytes[j.pos++]};
    uint32_t n[4] = {};
    // Must match what JournalPoll writes for each tag; an unknown tag gives 0 and ends the replay.
    const int numbers = e.tag == 'M' ? 4 : e.tag == 'K' ? 2 : (e.tag == 'Q' || e.tag == 'A') ? 1 : 0;
    if (numbers == 0) return Damaged(j, why);
    for (int k = 0; k < numbers; ++k)
      if (!GetNumber(j, n[k])) return Damaged(j, why);
    e.a = static_cast<int>(n[0]), e.b = static_cast<int>(n[1]), e.c = static_cast<int>(n[2]), e.d = static_cast<int>(n[3]);
    events.push_back(e);
  }
  return true;
}

bool ReplayAnswer(RunJournal& j, bool& answer, std::string& why) {
  if (!Next(j, 'B', why)) return false;
  // Closes the one-item record, so the next request reads a new tag.
  j.runCount = 0;
  uint32_t n = 0;
  if (!GetNumber(j, n)) return Damaged(j, why);
  answer = n != 0;
  return true;
}

}  // namespace platform
