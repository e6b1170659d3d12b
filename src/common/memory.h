#pragma once
// Zero-filled blocks whose failed allocation stops the program.
#include <cstddef>
#include <source_location>

void* AllocBlock(size_t bytes, const std::source_location& where);
void FreeBlock(void* block);

template <class T>
void AllocChecked(T*& slot, size_t bytes, const std::source_location& where = std::source_location::current()) {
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
