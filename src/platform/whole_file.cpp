// Replacing a file so that a crash, a kill or a full disk midway leaves
// either the old file or the new one, never a part of either.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/platform.h"

namespace platform {

namespace {

bool Failed(std::string& error, const std::string& what, int code) {
  error = what + ": " + std::strerror(code);
  return false;
}

// The rename itself reaches the disk when the folder is flushed; a folder
// that cannot be opened for that has still been renamed in.
void FlushFolder(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool WriteFlushed(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return Failed(error, "cannot create " + path, errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 &&
                       fsync(fileno(f)) == 0;
  const int code = errno;
  if (std::fclose(f) != 0 && written) return Failed(error, "cannot write " + path, errno);
  if (!written) return Failed(error, "cannot write " + path, code);
  return true;
}

}  // namespace

bool ReplaceFileWhole(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  const std::string temporary = path + ".tmp";
  if (!WriteFlushed(temporary, bytes, error)) {
    unlink(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    return Failed(error, "cannot rename " + temporary + " to " + path, code);
  }
  FlushFolder(path);
  return true;
}

}  // namespace platform
