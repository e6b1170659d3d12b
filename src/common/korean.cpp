/*
 * Runs text through iconv in pieces of up to 256 bytes; if the system lacks the conversion, the
 * text comes back as it was.
 */
#include "common/korean.h"

#include <iconv.h>

#include <map>
#include <memory>

namespace {

std::string Convert(const char* to, const char* from, std::string_view text) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  while (inLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
    out.append(buffer, dst);
    // E2BIG only means the buffer is full: the next round goes on from where `in` stopped.
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      out += '?';  // an unconvertible or cut sequence: skip one byte
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Utf8ToCp949(std::string_view utf8) { return Convert("CP949", "UTF-8", utf8); }

std::string Cp949ToUtf8(std::string_view cp949) { return Convert("UTF-8", "CP949", cp949); }

const char* K(const char* utf8) {
  static std::map<std::string, std::unique_ptr<std::string>> cache;
  auto& slot = cache[utf8];
  // Converted on the first use of a text; the entry is never changed or erased, so its c_str()
  // stays good.
  if (!slot) slot = std::make_unique<std::string>(Utf8ToCp949(utf8));
  return slot->c_str();
}
