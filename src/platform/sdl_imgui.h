#pragma once
// Dear ImGui on an SDL window and renderer: the game-making tools' menu bar
// and dialogs. One context at a time, made with the window it draws on.
#include <SDL.h>

#include "platform/platform.h"

namespace platform {

class ImGuiLayer {
 public:
  ImGuiLayer() = default;
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;
  ~ImGuiLayer() { Stop(); }

  // Makes the context and loads the Hangul font (the default font when it
  // is missing, said on stderr).
  void Start(SDL_Window* window, SDL_Renderer* renderer);
  void Stop();
  bool Running() const { return running_; }

  // The height of the menu bar in window pixels.
  int MenuBarHeight() const;
  // Hands an event to ImGui; true when ImGui takes it (a click on a menu or a
  // dialog, a key typed into a field) and the game must not see it.
  bool Consume(const SDL_Event& e);
  // Draws the tools' UI for this frame over what the renderer holds.
  void Draw(ToolsUi ui);

 private:
  bool running_ = false;
};

}  // namespace platform
