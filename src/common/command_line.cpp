/*
 * Walks argv with one cursor, next_, which stands just past the current word. Next() steps it and
 * answers the help and version words itself, while Value() takes a further word, so an option's
 * value does not come up again as a word. Mistakes found by the class end in Fail(), which does
 * not return, so callers need no error path. RunSubCommand() reads one word as the command and
 * hands the remainder to a fresh CommandLine.
 */
#include "common/command_line.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <utility>

CommandLine::CommandLine(std::string program, std::string usage, int argc, char** argv)
    : program_(std::move(program)), usage_(std::move(usage)), argc_(argc), argv_(argv) {}

bool CommandLine::Next() {
  if (next_ >= argc_) return false;
  word_ = argv_[next_++];
  if (operands_) return true;
  if (word_ == "--") {
    operands_ = true;
    // operands_ is set first, so this call hands back the next word untouched: a second "--" or a
    // "--help" is then a plain operand.
    return Next();
  }
  if (word_ == "--version") {
    std::printf("%s %s\n", program_.c_str(), DALMURI_VERSION);
    if (versionNote_) std::printf("%s\n", versionNote_().c_str());
    std::exit(0);
  }
  if (word_ == "--help" || word_ == "-h") {
    std::fputs(usage_.c_str(), stdout);
    std::exit(0);
  }
  return true;
}

bool CommandLine::IsOption() const { return !operands_ && word_.size() > 1 && word_[0] == '-'; }

// Takes the next word even if it starts with '-', and leaves word_ on the option so that messages
// can still name it.
std::string CommandLine::Value() {
  if (next_ >= argc_) Fail(word_ + " needs a value");
  return argv_[next_++];
}

int CommandLine::Number(int min, int max, const char* what) {
  const std::string option = word_;
  return NumberOf(option, Value(), min, max, what);
}

int CommandLine::NumberOf(const std::string& name, const std::string& text, int min, int max,
                          const char* what) const {
  int n = 0;
  if (!ParseNumber(text, min, max, n))
    Fail(name + ": '" + text + "' is not a " + what + " from " + std::to_string(min) + " to " + std::to_string(max));
  return n;
}

CommandLine CommandLine::Rest(std::string program, std::string usage) const {
  // The current word takes the place of argv[0]: for `prog run a b` with next_ at 2, argc becomes
  // 3 and the new line starts at `a`.
  return CommandLine(std::move(program), std::move(usage), argc_ - next_ + 1, argv_ + next_ - 1);
}

void CommandLine::Reject() const {
  Fail((IsOption() ? "unknown option '" : "unexpected argument '") + word_ + "'");
}

void CommandLine::Fail(const std::string& problem) const {
  std::fprintf(stderr, "%s: %s\n%s", program_.c_str(), problem.c_str(), usage_.c_str());
  std::exit(2);
}

bool ParseNumber(const std::string& text, int min, int max, int& out) {
  const char* end = text.data() + text.size();
  long long n = 0;
  auto [stop, error] = std::from_chars(text.data(), end, n);
  // Parsing as long long lets 3000000000 fail the range test instead of being cut by the cast;
  // `stop != end` turns away "12x". `out` is untouched on failure.
  if (error != std::errc() || stop != end || n < min || n > max) return false;
  out = static_cast<int>(n);
  return true;
}

namespace {

std::string CommandUsage(const char* program, const SubCommand& c, const char* lead) {
  const std::string words = *c.usage ? std::string(" ") + c.usage : "";
  return std::string(lead) + program + " " + c.name + words + "\n      " + c.about + "\n";
}

}  // namespace

int RunSubCommand(const char* program, const SubCommand* commands, int argc, char** argv) {
  std::string usage = std::string("usage: ") + program + " COMMAND ARGS...\n";
  for (const SubCommand* c = commands; c->name; ++c) usage += CommandUsage(program, *c, "  ");
  CommandLine line(program, usage, argc, argv);
  if (!line.Next()) line.Fail("no command");
  for (const SubCommand* c = commands; c->name; ++c) {
    if (line.IsOption() || line.Word() != c->name) continue;
    CommandLine rest = line.Rest(std::string(program) + " " + c->name, CommandUsage(program, *c, "usage: "));
    return c->run(rest);
  }
  line.Fail((line.IsOption() ? "unknown option '" : "unknown command '") + line.Word() + "'");
}
