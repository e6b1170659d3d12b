#pragma once
// The subcommands of dalmuri-data; each lives in its own file.

struct DataCommand {
  const char* name;
  const char* usage;  // the arguments after the name
  const char* about;
  int (*run)(int argc, char** argv);  // argv[0] is the subcommand's name
};

extern const DataCommand kDataCommands[];

int RunInfo(int argc, char** argv);
int RunExport(int argc, char** argv);
int RunImportBank(int argc, char** argv);
