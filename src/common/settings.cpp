/*
 * Holds the settings in one global and converts them to and from plain numbers. Reading and
 * writing share SettingAt, so they cannot disagree about the order. Loading starts from the
 * defaults and lays the file's numbers over them.
 */
#include "common/settings.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/files.h"
#include "common/paths.h"

SettingsState g_settings;

int32_t& SettingAt(Settings& s, int index) {
  // The position in this table is the position in the file: inserting a field in the middle would
  // shift the meaning of existing files.
  static int32_t Settings::*const kFields[kSettingCount] = {
      &Settings::windowMode,     &Settings::invincibleHero, &Settings::skipVisuals,
      &Settings::soundOn,        &Settings::effectsOn,      &Settings::dataFromVolume,
      &Settings::useCompiledScripts, &Settings::dontBoxEnable, &Settings::eventNumber,
      &Settings::gameMakingMode, &Settings::mapNumber,      &Settings::eventSection,
      &Settings::oneHitKills,    &Settings::scriptEditor,   &Settings::recordKeys,
  };
  return s.*kFields[index];
}

void ReadSettingsText(const std::string& text, Settings& s) {
  const char* p = text.c_str();
  for (int i = 0; i < kSettingCount; ++i) {
    int value = 0;
    int used = 0;
    // %n stores the characters consumed and is not counted in the result, so success is 1. The
    // first non-number ends the reading.
    if (std::sscanf(p, "%d%n", &value, &used) != 1) return;
    SettingAt(s, i) = value;
    p += used;
  }
}

std::string WriteSettingsText(const Settings& s) {
  std::string out;
  // SettingAt hands out a mutable reference, so the const settings are copied first.
  Settings copy = s;
  for (int i = 0; i < kSettingCount; ++i) out += std::to_string(SettingAt(copy, i)) + "\n";
  return out;
}

void LoadSettings() {
  g_settings.values = Settings{};
  if (!g_settings.frontEnd) return;
  std::vector<uint8_t> bytes;
  const std::string file = g_settings.file.empty() ? UserFilePath(kSettingsFile) : g_settings.file;
  if (ReadWholeIfExists(file.c_str(), bytes))
    ReadSettingsText(std::string(bytes.begin(), bytes.end()), g_settings.values);
}

void SaveSettings() {
  if (g_settings.values.gameMakingMode == 0) return;
  FILE* f = std::fopen(UserFilePath(kSettingsFile).c_str(), "w");
  if (!f) return;
  std::string text = WriteSettingsText(g_settings.values);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

void ResetSettings() { g_settings = SettingsState{}; }
