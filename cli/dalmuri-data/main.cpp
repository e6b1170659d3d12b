// dalmuri-data: look into the game's data files, export them to PNG and
// import pictures, using the game's own loaders.
#include <cstdio>
#include <string>

#include "cli/dalmuri-data/commands.h"
#include "common/fatal.h"
#include "common/korean.h"

int main(int argc, char** argv) {
  // A damaged file stops the game with a message; here it ends the command.
  ThrowOnFatal(true);
  try {
    return RunSubCommand("dalmuri-data", kDataCommands, argc, argv);
  } catch (const FatalException& e) {
    // Name the file the command was given when the message does not.
    std::string text = Cp949ToUtf8(e.message);
    if (argc > 2 && text.find(argv[2]) == std::string::npos) text = std::string(argv[2]) + ": " + text;
    std::fprintf(stderr, "dalmuri-data: %s\n", text.c_str());
    return 1;
  }
}
