#pragma once
// Call-site names for the messages of the checked services: the source
// module (file name without folder and extension) and the line.
#include <string>

// Where a checked service was called from; a default argument of
// SourcePlace::Here() names the caller's place.
struct SourcePlace {
  const char* file;
  int line;
  static constexpr SourcePlace Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }
};

inline std::string ModuleName(const SourcePlace& where) {
  std::string file = where.file;
  size_t slash = file.find_last_of("/\\");
  if (slash != std::string::npos) file.erase(0, slash + 1);
  size_t dot = file.find('.');
  if (dot != std::string::npos) file.erase(dot);
  return file;
}
