#pragma once
// Korean text is CP949 bytes at run time, as the data stores it; the sources
// are UTF-8. These are the only conversions between the two.
// Bytes that cannot be converted become '?'.
#include <string>
#include <string_view>

std::string Utf8ToCp949(std::string_view utf8);
std::string Cp949ToUtf8(std::string_view cp949);

// A program text written in UTF-8 in the source, as CP949 bytes. Converted
// once; the returned pointer stays valid for the whole run.
const char* K(const char* utf8);
