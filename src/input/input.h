#pragma once
// Polled keyboard input: the key-pressed and key-held tables, the key words,
// key recording and playback, and the mouse for the editor.
#include <cstdint>
#include <cstdio>

#include "platform/platform.h"

constexpr int kKeyWords = 17;
constexpr int kKeyModeLive = 0;
constexpr int kKeyModePlayback = 1;
constexpr int kKeyModeRecording = 2;

struct InputState {
  uint8_t pressed[255] = {};  // set on the poll a key goes down; readers clear it
  uint8_t held[256] = {};
  int16_t words[kKeyWords] = {};
  uint8_t primaryKeys[20] = {};
  uint8_t secondaryKeys[20] = {};
  int recordingMode = kKeyModeLive;
  FILE* recordFile = nullptr;
  int16_t mouseX = 0;
  int16_t mouseY = 0;
  uint8_t mouseLeft = 0;
  uint8_t mouseRight = 0;
  uint8_t editorToggle = 0;
};
extern InputState g_input;

// The value word i holds while its key is down: 1, 4, 9, 16, 36, 49, ..., 324.
int16_t KeyWordValue(int i);

// Empty tables, default key bindings, live input.
void ResetInput();
void PollKeyEdges();
void PollPlayKeys();
void PollEditorKeys();
void ClearKeyPresses();
// Whether the key's pressed entry is set; the reader clears it.
bool TakePress(int key);
void FlushKeys();
void ForceNumLock();
void TrackMouse(const platform::Message& message, bool windowActive);

// Reads the mode from "KeySave.txt" (first line skipped, then one number).
int ReadKeySaveMode();
// Opens the recording file for the current mode (playback reads, recording writes).
void OpenKeyRecording(const char* path);
void CloseKeyRecording();
