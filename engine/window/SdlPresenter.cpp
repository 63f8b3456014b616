#include "engine/window/SdlPresenter.h"

#include <SDL.h>

namespace Engine::Window {

SdlPresenter::~SdlPresenter() {
  Detach();
}

void SdlPresenter::Detach() {
  if (_texture != nullptr) {
    SDL_DestroyTexture(_texture);
    _texture = nullptr;
  }
  _renderer = nullptr;
}

void SdlPresenter::Present() {
  if (_renderer == nullptr) { return; }
  const Render::Surface& frame = Frame();
  if (frame.Empty()) { return; }
  if (_texture == nullptr || _textureWidth != frame.Width() || _textureHeight != frame.Height()) {
    if (_texture != nullptr) { SDL_DestroyTexture(_texture); }
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.Width(),
                                 frame.Height());
    _textureWidth = frame.Width();
    _textureHeight = frame.Height();
    if (_texture == nullptr) { return; }
  }
  // Opaque frame: the alpha channel is already 255 everywhere the clear colour reached.
  SDL_UpdateTexture(_texture, nullptr, frame.Data(), frame.Width() * 4);
  Represent();
}

void SdlPresenter::Represent() {
  if (_renderer == nullptr || _texture == nullptr) { return; }
  SDL_RenderClear(_renderer);
  SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
  SDL_RenderPresent(_renderer);
}

}  // namespace Engine::Window
