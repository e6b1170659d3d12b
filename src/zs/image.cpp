/*
 * Reads and writes the compiled section in one layout, so a change to the order or width of a
 * field in one function needs the same change in the other.
 */
#include "zs/image.h"

#include "zs/compiler_state.h"

ScriptSection ReadScriptSection(ByteReader& in) {
  ScriptSection s;
  s.codeSize = in.I32();
  s.entryCount = in.I32();
  // Must come before the loop, which fills an array of fixed size.
  if (s.entryCount < 0 || s.entryCount > kMaxEntries)
    in.Fail("script entry count %d is outside 0..%d", s.entryCount, kMaxEntries);
  for (int32_t i = 0; i < s.entryCount; ++i) s.entries[i] = in.I32();
  if (s.codeSize < 0 || static_cast<size_t>(s.codeSize) > in.Remaining())
    in.Fail("script code size %d does not fit the %zu bytes left", s.codeSize, in.Remaining());
  // Offsets can be judged only once the code size is known to be valid. With a size of 0, any
  // entry fails.
  for (int32_t i = 0; i < s.entryCount; ++i)
    if (s.entries[i] < 0 || s.entries[i] >= s.codeSize)
      in.Fail("script entry %d offset %d lies outside the code", i, s.entries[i]);
  s.code = in.Bytes(s.codeSize);
  return s;
}

std::vector<uint8_t> CompiledScriptBytes() {
  const CompilerState& c = g_compiler;
  ByteWriter out;
  out.I32(c.codeSize);
  out.I32(c.entryCount);
  for (int32_t i = 0; i < c.entryCount; ++i) out.I32(c.entries[i]);
  out.Bytes(c.code, c.codeSize);
  return out.Data();
}
