/*
 * Keeps names in an array in order of arrival, with a hash index beside it for lookups. An index
 * cell holds the entry number plus 1, so 0 means free and FindName gets -1 for an unknown name.
 */
#include "script/symbols.h"

#include <cstring>

#include "script/compile_errors.h"

namespace {

uint32_t Hash(const char* name) {
  uint32_t h = 2166136261u;
  for (const char* p = name; *p; ++p) h = (h ^ static_cast<uint8_t>(*p)) * 16777619u;
  return h;
}

// The slot that holds `name`, or the free slot where it would go.
int32_t Slot(const NameTable& table, const char* name) {
  // The mask reaches every cell only if kIndexSize is a power of two.
  uint32_t slot = Hash(name) & (kIndexSize - 1);
  // Probes cell by cell and wraps round; an unknown name ends the loop only at a free cell, so the
  // index must never fill up.
  while (table.index[slot] && std::strcmp(table.entries[table.index[slot] - 1].name, name) != 0)
    slot = (slot + 1) & (kIndexSize - 1);
  return static_cast<int32_t>(slot);
}

}  // namespace

int32_t FindName(const NameTable& table, const char* name) {
  return table.index[Slot(table, name)] - 1;
}

int32_t AddName(NameTable& table, const char* name, int32_t value) {
  if (std::strlen(name) >= kNameSize) CompileFail(kErrTokenTooLong);
  if (table.count >= kTableCapacity) CompileFail(kErrTooManyNames);
  int32_t n = table.count++;
  NameEntry& e = table.entries[n];
  std::strcpy(e.name, name);
  e.value = value;
  int32_t slot = Slot(table, name);
  // A repeated name gets its own entry, but the index stays on the first one.
  if (!table.index[slot]) table.index[slot] = n + 1;
  return n;
}
