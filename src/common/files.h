#pragma once
// Opening and reading files so that a missing data file stops the program
// with a message naming it.
#include <cstdint>
#include <cstdio>
#include <source_location>
#include <vector>

// Opens a game path ("rb", "wb", "rt", "wt"); a failure is fatal:
// " File Open Error '<path>' [<module>][<line>]".
FILE* OpenChecked(const char* path, const char* mode,
                  const std::source_location& where = std::source_location::current());
// Opens a game path; null on failure.
FILE* OpenResolved(const char* path, const char* mode);
void CloseIfOpen(FILE*& file);
// The editor's open: asks "<path> file open error." with Yes (retry) and No.
FILE* OpenWithRetry(const char* path, const char* mode);

// The whole file, opened with OpenChecked.
std::vector<uint8_t> ReadWholeChecked(const char* path,
                                      const std::source_location& where = std::source_location::current());
// The whole file if it can be opened.
bool ReadWholeIfExists(const char* path, std::vector<uint8_t>& out);
