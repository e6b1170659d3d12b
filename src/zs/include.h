#pragma once
// The include directive, #include "FILE": the statements of FILE (a path
// relative to the including file) stand in place of the directive.

// Called after "#include" with the file name still to read. The first pass
// reads the file and keeps its text after the source; the second pass
// takes the kept texts in the same order.
void IncludeFile(bool firstPass);
