#pragma once
// The bundle packer's work, shared by dalmuri-pack and mkdemo: text POT
// files in, map bundles and binary POT files out.
// A host file; false with "cannot read FILE".
#include <cstdint>
#include <string>
#include <vector>

#include "mapdata/pot.h"

bool ReadHostFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
// A text POT file; false with "FILE:LINE: problem".
bool ReadTextPotFile(const std::string& path, PotData& pot, std::string& error);
// A binary POT file; false with "FILE: problem".
bool ReadBinaryPotFile(const std::string& path, PotData& pot, std::string& error);
// Compiles the ZS source with the declarations and puts the compiled script
// after the POT's sections; false with the compiler's "FILE:LINE: error".
bool PackBundle(const PotData& pot, const std::string& scriptPath, const std::string& declPath,
                std::vector<uint8_t>& bundle, std::string& error);
