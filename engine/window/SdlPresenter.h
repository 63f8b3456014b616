#pragma once

// Shows the software-drawn frame in the SDL window: uploads it to a streaming texture of the same
// size and presents it (vsync when the driver offers it). Only drawn frames are uploaded.

#include "engine/render/SoftwareRenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::Window {

class SdlPresenter : public Render::SoftwareRenderBackend {
 public:
  explicit SdlPresenter(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~SdlPresenter() override;

  // The window went away: stop presenting.
  void Detach();
  // Shows the last frame again (after the window was uncovered).
  void Represent();

 protected:
  void Present() override;

 private:
  SDL_Renderer* _renderer;
  SDL_Texture* _texture = nullptr;
  int _textureWidth = 0;
  int _textureHeight = 0;
};

}  // namespace Engine::Window
