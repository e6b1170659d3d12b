#pragma once
// Running one of the project's programs from a test: its exit status and
// what it wrote to stdout and stderr.
// The whole of a file ("" when it cannot be read).
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

inline std::string ReadText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct ProgramRun {
  int status;  // the exit status; -1 when the program did not exit
  std::string out;
  std::string err;
};

// Runs a command line through the shell; its output passes through files
// in the folder `scratch`.
inline ProgramRun RunProgram(const std::string& commandLine, const std::string& scratch) {
  const std::string out = scratch + "/out.txt", err = scratch + "/err.txt";
  const int status = std::system((commandLine + " >'" + out + "' 2>'" + err + "'").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
}
