#pragma once
// Little-endian fields read and written one by one. The reader never reads
// past its data: running short is a fatal error naming the file.
#include <cstdint>
#include <string>
#include <vector>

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
  void Read(void* out, size_t n);
  void Skip(size_t n);
  void Seek(size_t pos);

  size_t Pos() const { return pos_; }
  size_t Size() const { return size_; }
  size_t Remaining() const { return size_ - pos_; }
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
