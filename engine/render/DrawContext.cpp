#include "engine/render/DrawContext.h"

#include <SDL.h>

#include "engine/render/Renderer.h"

namespace eng {
namespace {

SDL_BlendMode sdlBlend(BlendMode b) {
  switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

void quad(SDL_Renderer* sdl, SDL_Texture* tex, const AffineTransform& m, Rect dest, float u0,
          float v0, float u1, float v1, SDL_Color color) {
  // Node space is y up: the top edge of the destination shows the top row of the picture.
  const Vec2 corners[4] = {{dest.minX(), dest.maxY()}, {dest.maxX(), dest.maxY()},
                           {dest.maxX(), dest.minY()}, {dest.minX(), dest.minY()}};
  const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = m.apply(corners[i]);
    v[i].position = {p.x, p.y};
    v[i].color = color;
    v[i].tex_coord = {uv[i][0], uv[i][1]};
  }
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl, tex, v, 4, indices, 6);
}

}  // namespace

void DrawContext::drawTexture(Texture* texture, Rect src, Rect dest,
                              const AffineTransform& toWorld, Color4B tint, uint8_t opacity,
                              BlendMode blend, bool flipX, bool flipY) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
  uint8_t alpha = static_cast<uint8_t>((tint.a * opacity + 127) / 255);
  if (alpha == 0 || dest.size.width == 0 || dest.size.height == 0) return;
  SDL_Texture* t = upload(texture);
  if (!t) return;
  SDL_SetTextureBlendMode(t, sdlBlend(blend));
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  float u0 = src.minX() / w, u1 = src.maxX() / w, v0 = src.minY() / h, v1 = src.maxY() / h;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  quad(sdl, t, view * toWorld, dest, u0, v0, u1, v1, SDL_Color{tint.r, tint.g, tint.b, alpha});
}

void DrawContext::fillRect(Rect dest, const AffineTransform& toWorld, Color4B color,
                           uint8_t opacity) {
  uint8_t alpha = static_cast<uint8_t>((color.a * opacity + 127) / 255);
  if (alpha == 0) return;
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  quad(sdl, nullptr, view * toWorld, dest, 0, 0, 1, 1, SDL_Color{color.r, color.g, color.b, alpha});
}

void DrawContext::drawChildrenOf(Node* node) {
  if (renderer) renderer->drawTree(*this, node, false);
}

SDL_Texture* DrawContext::upload(Texture* texture) {
  return renderer ? renderer->upload(texture) : nullptr;
}

}  // namespace eng
