// Opening a file in a text editor for the game maker, as the desktop opens
// a file: the program is started with the file as its one argument (no
// shell reads the name) and left running beside the game.
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

#include "platform/platform.h"

extern char** environ;

namespace platform {

namespace {

// Editors started earlier that have closed since.
void ReapClosedEditors(std::vector<pid_t>& running) {
  std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool OpenInTextEditor(const std::string& file, bool ownEditor) {
  static std::vector<pid_t> running;
  ReapClosedEditors(running);
  const char* visual = std::getenv("VISUAL");
  std::string program = ownEditor && visual && *visual ? visual : "xdg-open";
  std::string argument = file;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  running.push_back(pid);
  return true;
}

}  // namespace platform
