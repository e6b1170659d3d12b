// Recordings of --replay: whatever the bytes, the replay reads only inside
// them, and once it has stopped it stays stopped.
#include <string>
#include <vector>

#include "platform/run_journal.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded([&] {
    platform::RunJournal j;
    std::string error;
    if (!platform::ReplayJournalBytes(j, std::vector<uint8_t>(data, data + size), "fuzz.run", error)) return;
    std::vector<platform::JournalEvent> events;
    std::string why;
    uint32_t now = 0;
    bool answer = false;
    // Ask in a fixed rhythm: a poll, three clock readings, now and then a box.
    for (int k = 0; k < 2000; ++k) {
      const bool going = k % 97 == 96 ? platform::ReplayAnswer(j, answer, why)
                         : k % 4 == 0 ? platform::ReplayPoll(j, events, why)
                                      : platform::ReplayTicks(j, now, why);
      if (j.pos > j.bytes.size()) __builtin_trap();
      if (!going && !j.ended) __builtin_trap();
    }
  });
  return 0;
}
