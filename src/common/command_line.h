#pragma once
// The command line of the game and of the tools, read one word at a time.
// Every program answers --help and -h with its usage on stdout, --version
// with its name and the game's version, and every
// mistake with "PROGRAM: PROBLEM" and the usage on stderr, exit status 2.
// A word "--" ends the options: every word after it is an operand.
#include <functional>
#include <string>
#include <utility>

class CommandLine {
 public:
  // Reads argv[1] onwards; `program` names the program in messages.
  CommandLine(std::string program, std::string usage, int argc, char** argv);

  // A line --version prints after the program's name and version.
  void SetVersionNote(std::function<std::string()> note) { versionNote_ = std::move(note); }

  // Moves to the next word; false after the last.
  bool Next();
  const std::string& Word() const { return word_; }
  // An option is a word starting with '-' that is not "-" and not after "--".
  bool IsOption() const;
  bool Is(const char* option) const { return IsOption() && word_ == option; }
  // The word after the current option, which it takes as its value.
  std::string Value();
  // The option's value as a whole number from `min` to `max`.
  int Number(int min, int max, const char* what = "number");
  // `text` (named `name` in the message) as a whole number from `min` to `max`.
  int NumberOf(const std::string& name, const std::string& text, int min, int max,
               const char* what = "number") const;

  // The words after the current one, read as a command line of their own.
  CommandLine Rest(std::string program, std::string usage) const;

  // "unknown option" or "unexpected argument" for the current word.
  [[noreturn]] void Reject() const;
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  std::string program_;
  std::string usage_;
  int argc_;
  char** argv_;
  int next_ = 1;
  bool operands_ = false;
  std::string word_;
  std::function<std::string()> versionNote_;
};

// A whole number from `min` to `max`, the whole of `text`.
bool ParseNumber(const std::string& text, int min, int max, int& out);

// A program of several commands: "PROGRAM COMMAND ARGS...".
struct SubCommand {
  const char* name;
  const char* usage;  // the words after the name
  const char* about;  // may span lines, each indented six spaces
  int (*run)(CommandLine& line);
};

// Runs the command named by the first word (in `commands`, ended by a null
// name) on the words after it, its messages naming "PROGRAM COMMAND" and its
// own usage.
int RunSubCommand(const char* program, const SubCommand* commands, int argc, char** argv);
