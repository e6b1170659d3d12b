#pragma once
// Paths of data files and working-folder files, built as the game's
// Windows-style strings and mapped onto the file system by one resolver.
#include <string>

constexpr int kPathSize = 260;
using PathBuffer = char[kPathSize];

// DataPath directories.
constexpr const char* kDirCdData = "\\..\\CDDATA\\";
constexpr const char* kDirCdChar = "\\..\\CDCHAR\\";
constexpr const char* kDirSound = "\\..\\SOUND\\";
constexpr const char* kDirVisual = "\\..\\VISUAL\\";
constexpr const char* kDirMap = "\\..\\MAP\\";

// A data-file path: "D\..\CDDATA\G.pal" (volume form) or ".\CD..\CDDATA\G.pal".
void DataPath(PathBuffer& out, const char* directory, const char* fileName);
void DataPathF(PathBuffer& out, const char* directory, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// A working-folder path: directory followed by the file name.
void LocalPath(PathBuffer& out, const char* directory, const char* fileName);
void LocalPathF(PathBuffer& out, const char* directory, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The working folder, which is also the root of the data tree.
void SetDataRoot(const std::string& root);
const std::string& DataRoot();

// A file of the user's writable folder, where the game keeps what it writes
// for the player (saves, "INIT.txt", the key map and recording,
// screenshots): the folder set by SetUserFolder, else the data root. The
// host path is absolute, so that it passes ResolvePath as it stands; the
// name is matched without regard to case like every game path.
std::string UserFilePath(const char* name);
void SetUserFolder(const std::string& folder);

// Maps a game path onto the file system: both DataPath forms name
// <root>/<DIR>/<file>, other relative paths are relative to the root, every
// component is matched without regard to case, and ".." never leaves the root.
// A path starting with '/' is a host path and is used as it stands.
std::string ResolvePath(const char* path);
