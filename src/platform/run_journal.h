#pragma once
// The run journal behind --record and --replay: everything the game learns
// from outside (key, mouse and window messages at each poll of the
// backend, every reading of the clock, the answer of every message box) in
// the order it learnt it. The game itself is deterministic, so feeding the
// same answers in the same order repeats the run frame for frame, on either
// backend.
//
// File: "DALMURI-RUN" and a format byte, then records, each a tag byte and
// unsigned LEB128 numbers:
//   'T' delta count     `count` clock readings, each `delta` ms after the last
//   'P' count           `count` polls of the backend that brought nothing
//   'E' n               one poll that brought n messages, which follow:
//   'K' vk down         a key went down (1) or up (0)
//   'M' kind param x y  a window or mouse message
//   'Q' code            the quit message
//   'A' active          the window was activated (1) or deactivated (0)
//   'B' answer          a message box was answered OK/Yes (1) or No (0)
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

constexpr uint8_t kJournalFormat = 1;

enum class JournalMode { Off, Recording, Replaying };

// One message of a poll as the journal keeps it.
struct JournalEvent {
  uint8_t tag;  // 'K', 'M', 'Q' or 'A'
  int a = 0, b = 0, c = 0, d = 0;
};

struct RunJournal {
  JournalMode mode = JournalMode::Off;
  std::string file;
  FILE* out = nullptr;
  // Recording: the run of equal records not yet written.
  uint8_t runTag = 0;  // 'T', 'P' or 0
  uint32_t runDelta = 0;
  uint32_t runCount = 0;
  uint32_t lastTicks = 0;
  // Replaying: the whole file, the reading position and the open run.
  std::vector<uint8_t> bytes;
  size_t pos = 0;
  bool ended = false;  // the file is used up (or stopped matching): input is live
};

// Opens a journal to write; false with `error` when the file cannot be made.
bool StartJournalRecording(RunJournal& j, const std::string& file, std::string& error);
// Reads a journal to play; false with `error` when it is missing or not a journal.
bool StartJournalReplay(RunJournal& j, const std::string& file, std::string& error);
// The same for a recording already in memory; `file` names it in messages.
bool ReplayJournalBytes(RunJournal& j, std::vector<uint8_t> bytes, const std::string& file, std::string& error);
// Writes what is pending and closes the file.
void FinishJournal(RunJournal& j);

// Recording.
void JournalTicks(RunJournal& j, uint32_t now);
void JournalPoll(RunJournal& j, const std::vector<JournalEvent>& events);
void JournalAnswer(RunJournal& j, bool answer);

// Replaying. Each returns false once the journal is used up or the run asks
// for something other than what comes next; `why` then says which, and the
// journal is ended.
bool ReplayTicks(RunJournal& j, uint32_t& now, std::string& why);
bool ReplayPoll(RunJournal& j, std::vector<JournalEvent>& events, std::string& why);
bool ReplayAnswer(RunJournal& j, bool& answer, std::string& why);

}  // namespace platform
