#include "script/compile_driver.h"

#include <cstdio>
#include <string>

#include "common/fatal.h"
#include "common/files.h"
#include "common/korean.h"
#include "common/paths.h"
#include "common/settings.h"
#include "common/variables.h"
#include "platform/platform.h"
#include "script/image.h"
#include "script/runtime.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"
#include "zs/compiler_state.h"

namespace {

constexpr const char* kScriptDir = ".\\SCRIPT\\";

// The file name after the last backslash, in capitals (both bytes of a
// double-byte character are left as they are).
std::string ShownName(const std::string& path) {
  size_t slash = path.find_last_of('\\');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (size_t i = 0; i < name.size(); ++i) {
    uint8_t c = static_cast<uint8_t>(name[i]);
    if (c >= 0x81) ++i;
    else if (c >= 'a' && c <= 'z') name[i] = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

// The compiled file of the source, which an error makes stale.
void RemoveCompiledFile(const std::string& sourcePath) {
  size_t dot = sourcePath.find_last_of('.');
  size_t slash = sourcePath.find_last_of("\\/");
  std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? sourcePath.substr(0, dot)
                                                                                              : sourcePath;
  std::remove(ResolvePath((stem + ".ZSC").c_str()).c_str());
}

bool AskYesNo(const char* titleUtf8, const std::string& cp949Text) {
  return platform::MessageBox(titleUtf8, Cp949ToUtf8(cp949Text).c_str(), platform::Buttons::YesNo,
                              platform::Icon::Information);
}

// "Yes" opens the file that holds the error (the script or a file it
// includes) in the text editor of the ScriptEditor setting.
void ShowCompileError(const std::string& sourcePath) {
  const CompileErrorRecord& e = g_compiler.error;
  RemoveCompiledFile(sourcePath);
  // Lines count from 1 here, as in zsc and every text editor.
  std::string text = std::string(CompileErrorMessage(e.number)) + ": " + std::to_string(e.line + 1) + " line: '" +
                     e.token + "'\n\n ' " + ShownName(e.file) + K(" '를 열까요?");
  if (AskYesNo("Script Compile Error", text) &&
      !platform::OpenInTextEditor(ResolvePath(e.file.c_str()), g_settings.values.scriptEditor == 1))
    InfoBox("'%s': no text editor could be started", e.file.c_str());
}

}  // namespace

bool CompileScript(const char* sourcePath) {
  PathBuffer declPath;
  LocalPath(declPath, kScriptDir, "Zs.Dat");
  for (;;) {
    std::vector<uint8_t> declarations = ReadWholeChecked(declPath);
    std::vector<uint8_t> source = ReadWholeChecked(sourcePath);
    if (CompileScriptText(declarations, declPath, source, sourcePath)) {
      g_script.stopFlag = true;
      return true;
    }
    ShowCompileError(sourcePath);
    if (!AskYesNo("확인", "'" + ShownName(sourcePath) + K("'를 다시 로드 합니다."))) return false;
  }
}

int LoadScriptFile(int map) {
  std::snprintf(g_script.currentScriptName, sizeof g_script.currentScriptName, "Bn%03d%03d.z", map, MapPhase(map));
  PathBuffer path;
  LocalPath(path, kScriptDir, g_script.currentScriptName);
  int setting = g_settings.values.useCompiledScripts;
  if (setting == 0) {
    if (CompileScript(path))
      InstallCompiledImage();
    else
      InstallEmptyImage();
  } else if (setting == 1) {
    LoadCompiledScript((std::string(path) + "sc").c_str());
  }
  g_script.stopFlag = true;
  return 1;
}
