#pragma once
// Script files as the lexer reads them: CP949 bytes.
#include <cstdint>
#include <string>
#include <vector>

// Drops a final end-of-file mark (byte 26) and converts a UTF-8 text (one
// with a byte-order mark, or valid UTF-8 with non-ASCII characters) to CP949.
std::string PrepareSourceText(const std::vector<uint8_t>& bytes);
