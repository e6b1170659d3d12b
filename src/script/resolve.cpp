/*
 * Once all labels and blocks are recorded, looks up each jump and call by name and patches the
 * target's offset into the code, which lets a script refer to names defined further on.
 */
#include "script/resolve.h"

#include "script/compile_errors.h"
#include "script/compiler_state.h"
#include "script/emit.h"
#include "script/lexer.h"
#include "script/symbols.h"

namespace {

void Resolve(const NameTable& fixups, const NameTable& targets, int error) {
  for (int32_t i = 0; i < fixups.count; ++i) {
    const NameEntry& f = fixups.entries[i];
    int32_t t = FindName(targets, f.name);
    if (t < 0) {
      // Sets the missing name as the token text before the error is raised; CompileFail must not
      // return, as t is -1 here.
      SetTokenText(f.name);
      CompileFail(error);
    }
    PatchInt32(f.value, targets.entries[t].value);
  }
}

}  // namespace

void ResolveJumps() {
  CompilerState& c = g_compiler;
  Resolve(c.jumps, c.labels, kErrLabelNotFound);
  Resolve(c.calls, c.blocks, kErrFunctionNotFound);
  c.entryCount = c.blocks.count;
  // Entry slot i is block i.
  for (int32_t i = 0; i < c.entryCount; ++i) c.entries[i] = c.blocks.entries[i].value;
}
