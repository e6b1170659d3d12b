/*
 * Tries the places for the data in a fixed order and records which one won, since UserFolderFor()
 * decides by that source as well as by the path. Only a bad environment value makes the search
 * fail; a missing share folder falls through to the current one. The environment's values come in
 * as arguments, so nothing here reads them itself.
 */
#include "common/data_folders.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kShareFolder = "../share/dalmuri";

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

}  // namespace

bool FindDataFolder(const DataLookup& lookup, DataFolder& out, std::string& error) {
  if (!lookup.option.empty()) {
    out = {lookup.option, DataSource::Option};
    return true;
  }
  // An empty variable counts as not set.
  if (lookup.environment && *lookup.environment) {
    if (!IsFolder(lookup.environment)) {
      error = std::string("DALMURI_DATA: '") + lookup.environment + "' is not a folder";
      return false;
    }
    out = {lookup.environment, DataSource::Environment};
    return true;
  }
  if (!lookup.program.empty()) {
    // A program at /opt/d/bin/game gives /opt/d/share/dalmuri; the ".." is folded in the text
    // alone, without following links.
    const fs::path share = (fs::path(lookup.program).parent_path() / kShareFolder).lexically_normal();
    if (IsFolder(share)) {
      out = {share.string(), DataSource::Installed};
      return true;
    }
  }
  out = {".", DataSource::WorkingFolder};
  return true;
}

const char* DataSourceName(DataSource source) {
  switch (source) {
    case DataSource::Option: return "--data";
    case DataSource::Environment: return "$DALMURI_DATA";
    case DataSource::Installed: return "installed";
    case DataSource::WorkingFolder: return "current folder";
  }
  return "";
}

std::string UserFolderFor(const DataFolder& data, const char* xdgDataHome, const char* home) {
  // An installed folder is passed over even when it happens to be writable.
  if (data.source != DataSource::Installed && access(data.path.c_str(), W_OK) == 0) return data.path;
  // XDG counts only an absolute $XDG_DATA_HOME; a relative one is ignored.
  if (xdgDataHome && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / "dalmuri").string();
  if (home && *home) return (fs::path(home) / ".local/share/dalmuri").string();
  return data.path;  // nowhere else to go: writes there fail and are reported
}

std::string RunningProgramPath() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? "" : self.string();
}
