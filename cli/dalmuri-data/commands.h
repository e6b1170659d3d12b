#pragma once
// The subcommands of dalmuri-data; each lives in its own file.
#include "common/command_line.h"

int RunInfo(CommandLine& line);
int RunCheck(CommandLine& line);
int RunExport(CommandLine& line);
int RunImportBank(CommandLine& line);
int RunImportCharacter(CommandLine& line);
int RunImportPicture(CommandLine& line);
int RunImportKind(CommandLine& line);
int RunRenderText(CommandLine& line);
int RunRenderMap(CommandLine& line);
