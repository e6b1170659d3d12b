/*
 * Polls the keyboard into shared tables of presses, held keys and key words, and can write them to
 * a file or read them back. ResetInput installs the default bindings that PollEditorKeys looks up,
 * so it comes first. The recording mode must be set before OpenKeyRecording, which picks the file
 * direction from it. A recorded editor poll is a 256-byte edge record followed by 34 bytes of
 * words, and playback must read them in that order.
 */
#include "input/input.h"

#include <cstring>
#include <vector>

#include "common/bytes.h"
#include "common/files.h"
#include "common/paths.h"
#include "platform/vk.h"

InputState g_input;

namespace {

// Entry i is the key for word i. The binding tables have 20 slots, and those past these 14 stay 0.
const uint8_t kPrimary[14] = {vk::kLeft, vk::kRight, vk::kUp, vk::kDown, 103, 104, 105,
                              100,       101,        102,     vk::kReturn, 97, 98, 99};
const uint8_t kSecondary[14] = {vk::kLeft, vk::kRight, vk::kUp, vk::kDown, 'Q', 'W', 'E',
                                'A',       'S',        'F',     vk::kShift, 'Z', 'X', 'C'};

bool Down(int key) { return platform::AsyncKeyState(key) != 0; }

// One key's edge: pressed when it goes down while not held before.
void PollEdge(int key) {
  // The press stays set after the key is released, until a reader clears it, so a short tap is not
  // lost between reads. The held flag keeps a key that stays down from counting again.
  if (Down(key)) {
    if (!g_input.held[key]) {
      g_input.pressed[key] = 1;
      g_input.held[key] = 1;
    }
  } else {
    g_input.held[key] = 0;
  }
}

void WriteRecord(const void* data, size_t n) {
  if (g_input.recordFile) std::fwrite(data, 1, n, g_input.recordFile);
}

bool ReadRecord(void* data, size_t n) {
  return g_input.recordFile && std::fread(data, 1, n, g_input.recordFile) == n;
}

void WriteWords() {
  uint8_t bytes[kKeyWords * 2];
  for (int i = 0; i < kKeyWords; ++i) StoreU16(bytes + i * 2, static_cast<uint16_t>(g_input.words[i]));
  WriteRecord(bytes, sizeof bytes);
}

void ReadWords() {
  // Read into a local buffer first, so that a short record cannot leave the words half updated.
  uint8_t bytes[kKeyWords * 2];
  if (!ReadRecord(bytes, sizeof bytes)) return;  // past the end: input stays frozen
  for (int i = 0; i < kKeyWords; ++i) g_input.words[i] = LoadI16(bytes + i * 2);
}

}  // namespace

// The squares skip 25: word 3 gives 16, word 4 gives 36 and word 16 gives 324.
int16_t KeyWordValue(int i) { return static_cast<int16_t>(i < 4 ? (i + 1) * (i + 1) : (i + 2) * (i + 2)); }

void ResetInput() {
  // Must come before the state is overwritten, which would lose the open file's handle.
  CloseKeyRecording();
  g_input = InputState{};
  std::memcpy(g_input.primaryKeys, kPrimary, sizeof kPrimary);
  std::memcpy(g_input.secondaryKeys, kSecondary, sizeof kSecondary);
}

void PollKeyEdges() {
  if (g_input.recordingMode == kKeyModePlayback) {
    uint8_t record[256];
    if (ReadRecord(record, sizeof record)) {
      // The record holds 255 press bytes and then the held state of the space key, in the order
      // the recording branch below writes them.
      std::memcpy(g_input.pressed, record, 255);
      g_input.held[vk::kSpace] = record[255];
    }
    return;
  }
  // Stops at 254 because the pressed table has 255 entries, one fewer than the held table.
  for (int key = 0; key < 255; ++key) PollEdge(key);
  if (g_input.recordingMode == kKeyModeRecording) {
    WriteRecord(g_input.pressed, 255);
    WriteRecord(&g_input.held[vk::kSpace], 1);
  }
}

void PollPlayKeys() {
  int16_t* w = g_input.words;
  // Words 0 to 3 are not cleared here; the release table below zeroes them once their arrow key is
  // up.
  for (int i = 4; i <= 13; ++i) w[i] = 0;
  if (Down(vk::kLeft)) w[0] = 1;
  if (Down(vk::kRight)) w[1] = 4;
  if (Down(vk::kUp)) w[2] = 9;
  if (Down(vk::kDown)) w[3] = 16;
  // Word 11 holds 1 here, not the 169 that KeyWordValue(11) would give.
  if (Down(vk::kShift)) w[11] = 1;
  if (Down(vk::kControl)) w[4] = 36;
  if (Down(vk::kMenu)) w[5] = 49;
  struct Release {
    int word;
    int key;
  };
  static const Release kReleases[] = {{0, vk::kLeft}, {1, vk::kRight}, {2, vk::kUp}, {3, vk::kDown},
                                      {4, vk::kControl}, {5, vk::kMenu}, {6, 'E'}, {7, 'R'},
                                      {8, 'T'}, {9, 'A'}, {11, vk::kShift}, {12, 'S'},
                                      {13, 'D'}, {14, 'F'}, {15, 'G'}};
  for (const Release& r : kReleases)
    if (!Down(r.key)) w[r.word] = 0;
}

void PollEditorKeys() {
  if (Down('1')) g_input.editorToggle = 1;
  if (Down('2')) g_input.editorToggle = 0;
  // Has to run before the words: live mode derives them from the held table, and in a recording
  // the edge record precedes them.
  PollKeyEdges();
  int16_t* w = g_input.words;
  switch (g_input.recordingMode) {
    case kKeyModePlayback:
      ReadWords();
      break;
    case kKeyModeRecording:
      // Recorded words come from the primary bindings alone; words 14 to 16 have none and are
      // written as 0.
      for (int i = 0; i < kKeyWords; ++i)
        w[i] = (i < 14 && Down(g_input.primaryKeys[i])) ? KeyWordValue(i) : 0;
      WriteWords();
      break;
    default:
      // Live mode updates words 0 to 3 and word 10; the others keep their earlier values.
      for (int i = 0; i < 4; ++i) {
        PollEdge(g_input.primaryKeys[i]);
        PollEdge(g_input.secondaryKeys[i]);
        bool held = g_input.held[g_input.primaryKeys[i]] || g_input.held[g_input.secondaryKeys[i]];
        w[i] = held ? KeyWordValue(i) : 0;
      }
      w[10] = (g_input.held[g_input.primaryKeys[10]] || g_input.held[g_input.secondaryKeys[10]]) ? 144 : 0;
      break;
  }
}

void ClearKeyPresses() { std::memset(g_input.pressed, 0, sizeof g_input.pressed); }

// The first reader consumes the press, so a second call returns false until the key goes down
// again. The key must be in 0..254.
bool TakePress(int key) {
  if (!g_input.pressed[key]) return false;
  g_input.pressed[key] = 0;
  return true;
}

// The held table is left alone, so a key already marked as held does not become a new press after
// the flush.
void FlushKeys() {
  for (int key = 0; key < 256; ++key) platform::AsyncKeyState(key);
  ClearKeyPresses();
}

// The keypad always reports its number codes on this platform (see the
// backends), which is what switching Num Lock on achieves.
void ForceNumLock() {}

void TrackMouse(const platform::Message& m, bool windowActive) {
  if (!windowActive) return;
  using K = platform::MessageKind;
  switch (m.kind) {
    case K::MouseMove:
      g_input.mouseX = static_cast<int16_t>(m.x);
      g_input.mouseY = static_cast<int16_t>(m.y);
      break;
    case K::LButtonDown: g_input.mouseLeft = 1; break;
    case K::LButtonUp: g_input.mouseLeft = 0; break;
    case K::RButtonDown: g_input.mouseRight = 1; break;
    case K::RButtonUp: g_input.mouseRight = 0; break;
    default: break;
  }
}

// A missing file, a missing second line or text that is not a number gives live mode. Other
// numbers are returned as read; one that is no known mode opens no file and polls as live.
int ReadKeySaveMode() {
  std::vector<uint8_t> bytes;
  if (!ReadWholeIfExists(UserFilePath("KeySave.txt").c_str(), bytes)) return kKeyModeLive;
  std::string text(bytes.begin(), bytes.end());
  size_t lineEnd = text.find('\n');
  if (lineEnd == std::string::npos) return kKeyModeLive;
  int mode = kKeyModeLive;
  std::sscanf(text.c_str() + lineEnd + 1, "%d", &mode);
  return mode;
}

void OpenKeyRecording(const char* path) {
  CloseKeyRecording();
  if (g_input.recordingMode == kKeyModePlayback) g_input.recordFile = OpenChecked(path, "rb");
  if (g_input.recordingMode == kKeyModeRecording) g_input.recordFile = OpenChecked(path, "wb");
}

void CloseKeyRecording() { CloseIfOpen(g_input.recordFile); }
