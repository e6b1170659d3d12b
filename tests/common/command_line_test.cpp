// The command-line reader as a small program uses it: what it takes from a
// good line, and how it turns a bad one away.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "common/command_line.h"

namespace {

// The tests below match this text literally, with its square brackets escaped in the patterns, so
// a change here has to be made there too.
const char* kUsage = "usage: tool [--name TEXT] [--count N] [--flag] WORD...\n";

// Runs `words` through a reader the way a program does; returns what it read.
std::string Read(std::vector<std::string> words) {
  // The first slot stands for the program name, as in main. The other pointers lead into `words`,
  // which must not be changed while the reader is in use.
  std::vector<char*> argv = {const_cast<char*>("tool")};
  for (std::string& w : words) argv.push_back(w.data());
  CommandLine line("tool", kUsage, static_cast<int>(argv.size()), argv.data());
  std::string read;
  // Next() moves to the next word, and Value() and Number() use up the one after it, so "--name
  // --count" reads "--count" as the name. The known options have to be tested before IsOption(),
  // which would reject them too. After "--" even "--flag" arrives as a plain word, and a lone "-"
  // is one anywhere.
  while (line.Next()) {
    if (line.Is("--name")) read += "name=" + line.Value() + " ";
    else if (line.Is("--count")) read += "count=" + std::to_string(line.Number(0, 9)) + " ";
    else if (line.Is("--flag")) read += "flag ";
    else if (line.IsOption() || line.Word() == "stop") line.Reject();
    else read += "[" + line.Word() + "] ";
  }
  return read;
}

// The output is compared exactly when status is -1; otherwise it is a regular expression searched
// for in stderr.
struct Case {
  std::vector<std::string> words;
  int status;          // -1: the line is read to its end
  const char* output;  // what was read, or a pattern for stderr
};

TEST(CommandLine, ReadsGoodLinesAndTurnsBadOnesAway) {
  const Case cases[] = {
      {{}, -1, ""},
      {{"--name", "x y", "a", "--count", "7", "-", "--flag"}, -1, "name=x y [a] count=7 [-] flag "},
      {{"--name", "--count"}, -1, "name=--count "},
      {{"a", "--", "--flag", "-h", "-x"}, -1, "[a] [--flag] [-h] [-x] "},
      {{"a", "--name"}, 2, "^tool: --name needs a value\nusage: tool \\[--name"},
      {{"--bogus", "a"}, 2, "^tool: unknown option '--bogus'\nusage:"},
      {{"-x"}, 2, "^tool: unknown option '-x'\n"},
      {{"stop"}, 2, "^tool: unexpected argument 'stop'\n"},
      {{"--count", "10"}, 2, "^tool: --count: '10' is not a number from 0 to 9\nusage:"},
      {{"--count", "-1"}, 2, "'-1' is not a number from 0 to 9"},
      {{"--count", "3x"}, 2, "'3x' is not a number"},
      {{"--count", ""}, 2, "'' is not a number"},
      {{"--count", "99999999999999999999"}, 2, "is not a number from 0 to 9"},
  };
  // A rejected line ends the process, so those cases run in a death test's child process, where
  // the exit status and stderr can be checked.
  for (const Case& c : cases) {
    std::string words;
    for (const std::string& w : c.words) words += " '" + w + "'";
    if (c.status < 0)
      EXPECT_EQ(Read(c.words), c.output) << words;
    else
      EXPECT_EXIT(Read(c.words), ::testing::ExitedWithCode(c.status), c.output) << words;
  }
}

// Help is acted on as soon as it is reached: the unknown option after it is never complained
// about, and the status is 0 rather than 2.
TEST(CommandLine, HelpAnywherePrintsTheUsageToStdout) {
  for (const char* help : {"--help", "-h"}) {
    // stdout goes to stderr, where the death test looks.
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          Read({"a", "--count", "3", help, "--bogus"});
        },
        ::testing::ExitedWithCode(0), "^usage: tool \\[--name TEXT\\] \\[--count N\\] \\[--flag\\] WORD...\n$")
        << help;
  }
}

// Commands of a program with several, each reading the rest of the line.
int RunAdd(CommandLine& line) {
  // The reader already stands past the command's name, and the sum travels back through
  // RunSubCommand as its result. The "N" given to NumberOf is the label its error message starts
  // with.
  int sum = 0;
  while (line.Next())
    if (line.IsOption()) line.Reject();
    else sum += line.NumberOf("N", line.Word(), 0, 50);
  return sum;
}
int RunNothing(CommandLine& line) {
  // A single word is enough to refuse the line, whether it is an option or not.
  if (line.Next()) line.Reject();
  return 0;
}
// The row of null pointers ends the table. A description of several lines carries its own
// indentation, because the usage text indents just the first.
const SubCommand kCommands[] = {
    {"add", "N...", "adds the numbers", RunAdd},
    {"none", "", "does nothing\n      at all", RunNothing},
    {nullptr, nullptr, nullptr, nullptr},
};

int RunTool(std::vector<std::string> words) {
  std::vector<char*> argv = {const_cast<char*>("tool")};
  for (std::string& w : words) argv.push_back(w.data());
  return RunSubCommand("tool", kCommands, static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, SubCommandsReadTheirOwnWordsUnderTheirOwnName) {
  EXPECT_EQ(RunTool({"add", "20", "22"}), 42);
  // A "--" ahead of the command is skipped, and the command is still found.
  EXPECT_EQ(RunTool({"--", "add", "1"}), 1);
  // Errors before a command is chosen speak as "tool" and list all commands; later ones speak as
  // "tool add" or "tool none" and show that command's usage alone.
  const Case cases[] = {
      {{}, 2, "^tool: no command\nusage: tool COMMAND ARGS...\n  tool add N...\n      adds the numbers\n"
              "  tool none\n      does nothing\n      at all\n$"},
      {{"sub"}, 2, "^tool: unknown command 'sub'\nusage: tool COMMAND"},
      {{"--bogus"}, 2, "^tool: unknown option '--bogus'\n"},
      {{"add", "1", "--bogus"}, 2, "^tool add: unknown option '--bogus'\nusage: tool add N...\n      adds the numbers\n$"},
      {{"add", "51"}, 2, "^tool add: N: '51' is not a number from 0 to 50\n"},
      {{"none", "add"}, 2, "^tool none: unexpected argument 'add'\nusage: tool none\n"},
  };
  for (const Case& c : cases) EXPECT_EXIT(RunTool(c.words), ::testing::ExitedWithCode(c.status), c.output);
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        RunTool({"add", "-h"});
      },
      ::testing::ExitedWithCode(0),
              "^usage: tool add N...\n      adds the numbers\n$");
}

}  // namespace
