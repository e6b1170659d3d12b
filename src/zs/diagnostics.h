#pragma once
// What a compilation has to tell a game maker, as a list: the error with
// the note after it, or the warnings. zsc prints them; other tools may
// show them their own way.
#include <functional>
#include <string>
#include <vector>

#include "zs/compiler_state.h"

struct Diagnostic {
  enum Kind { Error, Note, Warning } kind;
  SourcePoint at;  // line from 0, column from 1
  std::string text;  // UTF-8
};

// The diagnostics of the last compilation; `failed` when it stopped on an error.
std::vector<Diagnostic> CompileDiagnostics(bool failed);
// "FILE:LINE:COL: error: TEXT" (note, warning), the line counted from 1.
std::string FormatDiagnostic(const Diagnostic& d);

// Map scripts are "Bn<map><phase>.z"; other ".z" files are included by them.
bool IsMapScriptName(const std::string& fileName);

// "Zs.Dat" in `folder`, whatever the case of its name (that name when none is there).
std::string DeclarationsBeside(const std::string& folder);

struct CheckSummary {
  int scripts = 0;
  int failed = 0;  // scripts with an error
  int warnings = 0;
};
// Compiles every map script below `folder` (sorted by path) with the
// declarations file `declarations`, or else the "Zs.Dat" beside each
// script, and hands every diagnostic to `report`. A declarations file that
// cannot be read is an error of each script that needs it.
CheckSummary CheckScriptFolder(const std::string& folder, const std::string& declarations,
                               const std::function<void(const Diagnostic&)>& report);
