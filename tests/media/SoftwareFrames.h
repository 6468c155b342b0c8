#pragma once
// One software renderer drawing frame after frame into its own 768 x 1024 frame, so whatever
// it keeps from one frame to the next (uploads, how SDL copies a picture it has scaled) counts
// when two ways of drawing the same frames are compared.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

class SoftwareFrames {
 public:
  SoftwareFrames() = default;
  ~SoftwareFrames() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  SoftwareFrames(const SoftwareFrames&) = delete;
  SoftwareFrames& operator=(const SoftwareFrames&) = delete;

  eng::render::Renderer& renderer() { return *renderer_; }
  // The scene drawn as the next frame, its bytes.
  std::vector<uint8_t> draw(eng::Scene* scene) {
    renderer_->drawScene(scene, eng::render::designToPixels({768, 1024}), {20, 40, 60, 255});
    SDL_RenderFlush(sdl_);
    const auto* p = static_cast<const uint8_t*>(surface_->pixels);
    return {p, p + surface_->pitch * surface_->h};
  }

 private:
  SDL_Surface* surface_ = eng::render::newFrameSurface(768, 1024);
  SDL_Renderer* sdl_ = SDL_CreateSoftwareRenderer(surface_);
  std::unique_ptr<eng::render::Renderer> renderer_ = std::make_unique<eng::render::Renderer>(sdl_);
};
