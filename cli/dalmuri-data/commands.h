#pragma once
// The subcommands of dalmuri-data; each lives in its own file.
#include "common/command_line.h"

extern const SubCommand kDataCommands[];

int RunInfo(CommandLine& line);
int RunExport(CommandLine& line);
int RunImportBank(CommandLine& line);
