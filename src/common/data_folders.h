#pragma once
// Where the game finds its data and where it keeps the player's own files.
//
// The data: --data, else $DALMURI_DATA, else the share folder of an
// installed game next to the program (<prefix>/bin/../share/dalmuri, so a
// staged or moved installation works), else the current folder.
//
// The player's files (saves, "INIT.txt", the key map and recording,
// screenshots) stay beside the data when that folder can be written and is
// not an installed one; otherwise they go to $XDG_DATA_HOME/dalmuri
// (~/.local/share/dalmuri when it is not set).
#include <string>

enum class DataSource { Option, Environment, Installed, WorkingFolder };

struct DataFolder {
  std::string path;
  DataSource source = DataSource::WorkingFolder;
};

// What the lookup reads from outside, so that tests can give it.
struct DataLookup {
  std::string option;       // --data, "" when not given
  const char* environment;  // $DALMURI_DATA, null when not set
  std::string program;      // the running program's own path
};

// False with `error` when $DALMURI_DATA names no folder (a folder the
// player asked for by name is never passed over silently).
bool FindDataFolder(const DataLookup& lookup, DataFolder& out, std::string& error);

// "--data", "$DALMURI_DATA", "installed", "current folder".
const char* DataSourceName(DataSource source);

// The player's folder for `data`: with $XDG_DATA_HOME and $HOME as given
// (either may be null).
std::string UserFolderFor(const DataFolder& data, const char* xdgDataHome, const char* home);

// The path of the running program (/proc/self/exe), "" when unknown.
std::string RunningProgramPath();
