#pragma once
// The second pass: each statement of the source is written as bytecode.
// Forward jumps and calls are left with target 0 and recorded for
// ResolveJumps.
void TranslateStatements();

// Statement compilers for the keywords and the closing brace.
void KeywordStatement(int code);
void CloseBlock();
void SwitchStatement(int code);
