#pragma once
// Reading back the sound log of a test: its operations without their frames.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

inline std::string TestSoundLogPath() {
  return (std::filesystem::temp_directory_path() / ("dalmuri-sound-" + std::to_string(::getpid()) + ".log")).string();
}

inline std::vector<std::string> SoundLogOperations(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> ops;
  for (std::string line; std::getline(in, line);) ops.push_back(line.substr(line.find(' ') + 1));
  return ops;
}
