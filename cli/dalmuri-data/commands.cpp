#include "cli/dalmuri-data/commands.h"

// Each command's entry point, defined in its own file.

const DataCommand kDataCommands[] = {
    {nullptr, nullptr, nullptr, nullptr},
};
