// dalmuri-data: look into the game's data files, export them to PNG and
// import pictures, using the game's own loaders.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/dalmuri-data/commands.h"
#include "common/fatal.h"
#include "common/korean.h"

namespace {

void Usage(FILE* out) {
  std::fprintf(out, "usage: dalmuri-data COMMAND ARGS...\n");
  for (const DataCommand* c = kDataCommands; c->name; ++c)
    std::fprintf(out, "  %s %s\n      %s\n", c->name, c->usage, c->about);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    Usage(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  for (const DataCommand* c = kDataCommands; c->name; ++c) {
    if (std::strcmp(argv[1], c->name) != 0) continue;
    // A damaged file stops the game with a message; here it ends the command.
    ThrowOnFatal(true);
    try {
      return c->run(argc - 1, argv + 1);
    } catch (const FatalException& e) {
      // Name the file the command was given when the message does not.
      std::string text = Cp949ToUtf8(e.message);
      if (argc > 2 && text.find(argv[2]) == std::string::npos) text = std::string(argv[2]) + ": " + text;
      std::fprintf(stderr, "dalmuri-data: %s\n", text.c_str());
      return 1;
    }
  }
  std::fprintf(stderr, "dalmuri-data: unknown command '%s'\n", argv[1]);
  Usage(stderr);
  return 2;
}
