#pragma once
// Opening and reading files so that a missing data file stops the program
// with a message naming it.
// Opens a game path ("rb", "wb", "rt", "wt"); a failure is fatal:
// " File Open Error '<path>' [<module>][<line>]".
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/source.h"

FILE* OpenChecked(const char* path, const char* mode,
                  const SourcePlace& where = SourcePlace::Here());
// Opens a game path; null on failure.
FILE* OpenResolved(const char* path, const char* mode);
void CloseIfOpen(FILE*& file);
// The editor's open: asks "<path> file open error." with Yes (retry) and No.
FILE* OpenWithRetry(const char* path, const char* mode);

// Whether a game path names a file that is there.
bool GameFileExists(const char* path);

// The whole file, opened with OpenChecked.
std::vector<uint8_t> ReadWholeChecked(const char* path,
                                      const SourcePlace& where = SourcePlace::Here());
// The same into `into`, which keeps its memory from one read to the next:
// the loaders that run at every map change take no new memory.
void ReadWholeChecked(const char* path, std::vector<uint8_t>& into,
                      const SourcePlace& where = SourcePlace::Here());
// The whole file into `out` (its memory reused) if it can be opened.
bool ReadWholeIfExists(const char* path, std::vector<uint8_t>& out);
// A host file named as the system names it (the tools' own paths, not the
// game's): false when it cannot be opened or read.
bool ReadHostFile(const std::string& path, std::vector<uint8_t>& out);

// Zero-filled blocks whose failed allocation stops the program.
void* AllocBlock(size_t bytes, const SourcePlace& where);
void FreeBlock(void* block);

template <class T>
void AllocChecked(T*& slot, size_t bytes, const SourcePlace& where = SourcePlace::Here()) {
  slot = nullptr;
  slot = static_cast<T*>(AllocBlock(bytes, where));
}

// Frees the block in the slot, if any, and empties the slot.
template <class T>
void FreeChecked(T*& slot) {
  if (!slot) return;
  FreeBlock(const_cast<void*>(static_cast<const void*>(slot)));
  slot = nullptr;
}
