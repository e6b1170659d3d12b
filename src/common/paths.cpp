/*
 * Builds backslash-separated game paths in fixed buffers and turns such strings into host paths.
 * DataPath and LocalPath just assemble text; the disk is consulted when ResolvePath splits a
 * string and matches its parts one folder at a time. The root and user folder kept here steer the
 * result, so they have to be set before paths are resolved.
 */
#include "common/paths.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

#include "common/fatal.h"
#include "common/format.h"
#include "common/settings.h"

namespace {

std::string g_root = ".";
std::string g_user;  // "": the data root

// The three parts may total at most 259 characters, which leaves room for the terminator; anything
// longer goes to FatalError instead of being cut.
void Join(PathBuffer& out, const char* first, const char* second, const char* third) {
  std::memset(out, 0, kPathSize);
  size_t length = std::strlen(first) + std::strlen(second) + std::strlen(third);
  if (length >= kPathSize) FatalError("too long [%s %d]\n", "sub00", __LINE__);
  std::snprintf(out, kPathSize, "%s%s%s", first, second, third);
}

void DataPathInto(PathBuffer& out, const char* directory, const char* fileName) {
  if (g_settings.values.dataFromVolume == 1) {
    char volume[2] = {g_settings.volumeLetter, 0};
    Join(out, volume, directory, fileName);
  } else {
    // Skipping the first character drops the leading backslash, so "\..\MAP\" becomes
    // ".\CD..\MAP\"; the directory must therefore not be empty.
    Join(out, ".\\CD", directory + 1, fileName);
  }
}

// The entry of `dir` named `name` regardless of case (the exact name first).
std::string MatchEntry(const std::string& dir, const std::string& name) {
  struct stat st;
  if (stat((dir + "/" + name).c_str(), &st) == 0) return name;
  DIR* d = opendir(dir.c_str());
  if (!d) return name;
  // Without a match the name comes back as given, so a file yet to be created still gets a path.
  std::string found = name;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

}  // namespace

void DataPath(PathBuffer& out, const char* directory, const char* fileName) {
  DataPathInto(out, directory, fileName);
}

void DataPathF(PathBuffer& out, const char* directory, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string name = FormatArgs(format, args);
  va_end(args);
  DataPathInto(out, directory, name.c_str());
}

void LocalPath(PathBuffer& out, const char* directory, const char* fileName) {
  Join(out, directory, fileName, "");
}

void LocalPathF(PathBuffer& out, const char* directory, const char* format, ...) {
  va_list args;
  va_start(args, format);
  Join(out, directory, FormatArgs(format, args).c_str(), "");
  va_end(args);
}

// With an empty root, ResolvePath's results would start with "/" and land at the top of the host
// file system.
void SetDataRoot(const std::string& root) { g_root = root.empty() ? "." : root; }

const std::string& DataRoot() { return g_root; }

void SetUserFolder(const std::string& folder) { g_user = folder; }

std::string UserFilePath(const char* name) {
  const std::filesystem::path folder = std::filesystem::absolute(g_user.empty() ? g_root : g_user).lexically_normal();
  return (folder / MatchEntry(folder.string(), name)).lexically_normal().string();
}

// "D\..\CDDATA\G.pal" loses its first four characters and ".\CD..\CDDATA\G.pal" its first six, so
// both leave the parts CDDATA and G.pal.
std::string ResolvePath(const char* path) {
  std::string p = path;
  if (!p.empty() && p[0] == '/') return p;
  // Both DataPath forms stand for the data root itself.
  if (p.size() >= 4 && std::isalpha(static_cast<unsigned char>(p[0])) && p.compare(1, 3, "\\..") == 0)
    p.erase(0, 4);
  else if (p.compare(0, 6, ".\\CD..") == 0)
    p.erase(0, 6);
  std::vector<std::string> parts;
  std::string part;
  // Runs one step past the last character so that the final part is stored although no separator
  // follows it.
  for (size_t i = 0; i <= p.size(); ++i) {
    if (i == p.size() || p[i] == '\\' || p[i] == '/') {
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      part.clear();
    } else {
      part += p[i];
    }
  }
  std::string resolved = g_root;
  // The match looks in the folder resolved so far, so a parent's real spelling is settled before
  // its child is looked up.
  for (const std::string& name : parts) resolved += "/" + MatchEntry(resolved, name);
  return resolved;
}
