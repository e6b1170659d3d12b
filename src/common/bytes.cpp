/*
 * Turns byte buffers into fields and back, in little-endian order whatever the host uses. In the
 * reader, U8 and Bytes check through Need before they advance, and the other field reads are built
 * on Bytes; a failed check does not return. The writer appends to a growing vector, in which sizes
 * can be patched before Save.
 */
#include "common/bytes.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/fatal.h"
#include "common/format.h"

void ByteReader::Fail(const char* format, ...) const {
  va_list args;
  va_start(args, format);
  const std::string what = FormatArgs(format, args);
  va_end(args);
  FatalError("%s: %.200s", name_.c_str(), what.c_str());
}

void ByteReader::Need(size_t n) const {
  // Compares with what is left instead of adding n to pos_, which might wrap round. This relies on
  // pos_ never exceeding size_, which Seek and Bytes uphold.
  if (n > size_ - pos_)
    Fail("damaged or truncated: %zu bytes needed at offset %zu, the file has %zu", n, pos_, size_);
}

uint8_t ByteReader::U8() {
  Need(1);
  return data_[pos_++];
}

uint16_t ByteReader::U16() {
  return LoadU16(Bytes(2));
}

int16_t ByteReader::I16() { return static_cast<int16_t>(U16()); }

uint32_t ByteReader::U32() {
  return LoadU32(Bytes(4));
}

int32_t ByteReader::I32() { return static_cast<int32_t>(U32()); }

const uint8_t* ByteReader::Bytes(size_t n) {
  Need(n);
  const uint8_t* p = data_ + pos_;
  pos_ += n;
  return p;
}

void ByteReader::U16s(uint16_t* out, size_t count) {
  if (count > Remaining() / 2)  // checked by count: twice a damaged count may wrap round
    Fail("damaged or truncated: a table of %zu u16 values at offset %zu, the file has %zu", count, pos_, size_);
  const uint8_t* p = Bytes(2 * count);
  for (size_t i = 0; i < count; ++i) out[i] = LoadU16(p + 2 * i);
}

void ByteReader::Read(void* out, size_t n) {
  // An empty read skips memcpy, which may not be given a null pointer even for zero bytes.
  if (n) std::memcpy(out, Bytes(n), n);
}

void ByteReader::Skip(size_t n) { Bytes(n); }

void ByteReader::Seek(size_t pos) {
  // The end itself is allowed; nothing can be read from there.
  if (pos > size_) Fail("offset %zu lies past the end (%zu bytes)", pos, size_);
  pos_ = pos;
}

void ByteWriter::U16(uint16_t v) {
  // Grows first and takes data() afterwards, because resizing may move the buffer.
  bytes_.resize(bytes_.size() + 2);
  StoreU16(bytes_.data() + bytes_.size() - 2, v);
}

void ByteWriter::U32(uint32_t v) {
  bytes_.resize(bytes_.size() + 4);
  StoreU32(bytes_.data() + bytes_.size() - 4, v);
}

// `data` must not point into this writer's own bytes, since inserting may move them.
void ByteWriter::Bytes(const void* data, size_t n) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + n);
}

// The four bytes at `at` must have been written already; this does not grow the buffer.
void ByteWriter::PatchU32(size_t at, uint32_t v) { StoreU32(bytes_.data() + at, v); }

bool ByteWriter::Save(const std::string& file) const {
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes_.data(), 1, bytes_.size(), f) == bytes_.size();
  // Closes the file even after a short write, and counts a failed close as failure because
  // buffered bytes may only be written then.
  return std::fclose(f) == 0 && ok;
}
