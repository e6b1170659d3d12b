#pragma once
// Call-site names for the messages of the checked services: the source
// module (file name without folder and extension) and the line.
#include <source_location>
#include <string>

inline std::string ModuleName(const std::source_location& where) {
  std::string file = where.file_name();
  size_t slash = file.find_last_of("/\\");
  if (slash != std::string::npos) file.erase(0, slash + 1);
  size_t dot = file.find('.');
  if (dot != std::string::npos) file.erase(dot);
  return file;
}
