#pragma once
// The compiled script of the current map: code bytes and the entry offsets
// of its @ blocks, loaded from a map bundle, a compiled file or the compiler.
// Reads a script section (code size, entry count, entry offsets, code) and
// makes it the current image. A section that does not fit its data, has
// more than 100 entries or an entry outside the code is a FatalError naming
// the file.
#include <cstdint>

#include "common/bytes.h"
#include "zs/image.h"

void LoadScriptSection(ByteReader& in);
// The same from a compiled file (a missing file is fatal).
void LoadCompiledScript(const char* path);
// Makes the compiler's last output the current image.
void InstallCompiledImage();
// Replaces the image with one that has no code and no entries.
void InstallEmptyImage();
void FreeScriptImage();
