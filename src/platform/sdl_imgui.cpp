/*
 * Runs Dear ImGui over the game's window, from making its context to drawing each frame. Start
 * builds the context, the font and the two backends, and Stop takes them down; running_ records
 * which state holds, and the other calls do nothing without it. Events go through Consume as they
 * arrive, and Draw then builds and renders one whole frame from them.
 */
#include "platform/sdl_imgui.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cstdio>
#include <filesystem>

namespace platform {
namespace {

constexpr const char* kHangulFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
constexpr float kFontPixels = 15.0f;

void LoadFont(ImGuiIO& io) {
  // The file is tested first because ImGui asserts on a font file it cannot open. The Korean glyph
  // ranges must be asked for, as the default ranges cover only Latin.
  if (std::filesystem::is_regular_file(kHangulFont) &&
      io.Fonts->AddFontFromFileTTF(kHangulFont, kFontPixels, nullptr, io.Fonts->GetGlyphRangesKorean()))
    return;
  std::fprintf(stderr,
               "dalmuri: the Hangul font %s is missing (Debian package fonts-nanum); "
               "the menu and dialogs show Korean text as '?'\n",
               kHangulFont);
  io.Fonts->AddFontDefault();
}

}  // namespace

void ImGuiLayer::Start(SDL_Window* window, SDL_Renderer* renderer) {
  // Starting again replaces the old context instead of leaking it.
  Stop();
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // dialogs open where the game puts them
  ImGui::StyleColorsDark();
  LoadFont(io);
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  ImGui_ImplSDLRenderer_Init(renderer);
  running_ = true;
}

void ImGuiLayer::Stop() {
  if (!running_) return;
  // The backends go before the context, since they keep their data in it. The renderer must still
  // exist, because its font texture is destroyed here.
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  running_ = false;
}

int ImGuiLayer::MenuBarHeight() const {
  if (!running_) return 0;
  const ImGuiIO& io = ImGui::GetIO();
  // The first font is the one LoadFont added. With 15 pixel text and a vertical padding of 3 the
  // bar is 15 + 2 * 3 = 21 pixels high.
  return static_cast<int>(io.Fonts->Fonts[0]->FontSize + ImGui::GetStyle().FramePadding.y * 2);
}

bool ImGuiLayer::Consume(const SDL_Event& e) {
  if (!running_) return false;
  // ImGui sees the event even when the game gets it too. The capture flags read below were worked
  // out at the last NewFrame, so they describe the previous frame's windows.
  ImGui_ImplSDL2_ProcessEvent(&e);
  const ImGuiIO& io = ImGui::GetIO();
  switch (e.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

void ImGuiLayer::Draw(ToolsUi ui) {
  if (!running_) return;
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  // Without a callback the frame is still begun and rendered, just empty.
  if (ui) ui();
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace platform
