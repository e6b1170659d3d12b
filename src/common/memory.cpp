/*
 * Hands out zeroed blocks from calloc and treats a failed allocation as fatal.
 */
#include "common/memory.h"

#include <cstdlib>

#include "common/fatal.h"
#include "common/source.h"

void* AllocBlock(size_t bytes, const std::source_location& where) {
  // calloc may return null for zero bytes, which would look like a failure, so one byte is asked
  // for.
  void* block = std::calloc(bytes ? bytes : 1, 1);
  if (!block)
    FatalError("%s FILE %d LINE --> %d size alloc error.\n", ModuleName(where).c_str(),
               static_cast<int>(where.line()), static_cast<int>(bytes));
  return block;
}

void FreeBlock(void* block) { std::free(block); }
