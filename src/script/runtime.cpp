#include "script/runtime.h"

#include "script/compiler_state.h"

ScriptState g_script;

void InitScriptRuntime() {
  AllocCompilerBuffers();
  InstallEmptyImage();
}

void ReleaseScriptRuntime() {
  FreeScriptImage();
  FreeCompilerBuffers();
}

void ResetScriptRuntime() {
  ReleaseScriptRuntime();
  g_script = ScriptState{};
}
