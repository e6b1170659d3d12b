#pragma once
// Little-endian fields read and written one by one. The reader never reads
// past its data: running short is a fatal error naming the file.
// Little-endian values at a place the caller has checked.
#include <cstdint>
#include <string>
#include <vector>

inline uint16_t LoadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline int16_t LoadI16(const uint8_t* p) { return static_cast<int16_t>(LoadU16(p)); }
inline uint32_t LoadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t LoadI32(const uint8_t* p) { return static_cast<int32_t>(LoadU32(p)); }
inline void StoreU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void StoreU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size, std::string name)
      : data_(data), size_(size), name_(std::move(name)) {}
  ByteReader(const std::vector<uint8_t>& bytes, std::string name)
      : ByteReader(bytes.data(), bytes.size(), std::move(name)) {}

  uint8_t U8();
  uint16_t U16();
  int16_t I16();
  uint32_t U32();
  int32_t I32();
  // `n` bytes in place; the pointer stays valid as long as the data.
  const uint8_t* Bytes(size_t n);
  // A table of `count` u16 values, checked once for the whole table.
  void U16s(uint16_t* out, size_t count);
  void Read(void* out, size_t n);
  void Skip(size_t n);
  void Seek(size_t pos);

  size_t Pos() const { return pos_; }
  size_t Size() const { return size_; }
  size_t Remaining() const { return size_ - pos_; }
  // The unread bytes (Remaining() of them), for decoders that walk them
  // themselves and then Skip what they used.
  const uint8_t* Rest() const { return data_ + pos_; }
  const std::string& Name() const { return name_; }

  // A fatal error that names the file: "<name>: <what>".
  [[noreturn]] void Fail(const char* format, ...) const __attribute__((format(printf, 2, 3)));

 private:
  void Need(size_t n) const;

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  std::string name_;
};

class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v);
  void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
  void U32(uint32_t v);
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void Bytes(const void* data, size_t n);
  void Zeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); }
  // Overwrites a u32 written earlier (sizes and offsets known later).
  void PatchU32(size_t at, uint32_t v);

  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Data() const { return bytes_; }
  std::vector<uint8_t>& Data() { return bytes_; }
  // Writes the bytes to a host file; false on failure.
  bool Save(const std::string& file) const;

 private:
  std::vector<uint8_t> bytes_;
};
