#pragma once
// The start-up settings: fifteen numbers in the order of "INIT.txt", and the
// few values that live beside them.
#include <cstdint>
#include <string>

struct Settings {
  int32_t windowMode = 0;
  int32_t invincibleHero = 0;
  int32_t skipVisuals = 0;
  int32_t soundOn = 1;
  int32_t effectsOn = 1;
  int32_t dataFromVolume = 1;
  int32_t useCompiledScripts = 1;
  int32_t dontBoxEnable = 10;
  int32_t eventNumber = 1;
  int32_t gameMakingMode = 0;
  int32_t mapNumber = 1;
  int32_t eventSection = 0;
  int32_t oneHitKills = 0;
  int32_t scriptEditor = 0;
  int32_t recordKeys = 0;
};
constexpr int kSettingCount = 15;

// Setting i (0..14) in file order.
int32_t& SettingAt(Settings& s, int index);

struct SettingsState {
  Settings values;
  uint8_t moviesAnd16Bit = 0;
  int activeDisplayMode = 0;  // 0 full screen, 1 windowed
  char volumeLetter = 'D';
  uint8_t cancelled = 0;
  // The development front end: when on, the settings are read from `file`
  // (empty: "INIT.txt" in the user's folder).
  bool frontEnd = false;
  std::string file;
  bool showDialog = false;  // the settings dialog before the window
};
extern SettingsState g_settings;

// The defaults of program start, front end off.
void ResetSettings();

// Defaults, then (front end on) the values of the settings file if it exists.
void LoadSettings();
constexpr const char* kSettingsFile = "INIT.txt";

// Writes "INIT.txt" in the user's folder, in game-making mode only; silent on failure.
void SaveSettings();

// Reads up to fifteen "%d" values in order; values not read keep what they had.
void ReadSettingsText(const std::string& text, Settings& s);
std::string WriteSettingsText(const Settings& s);
