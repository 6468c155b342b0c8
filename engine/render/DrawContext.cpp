#include "engine/render/DrawContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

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

// The four corners of a quad (top-left, top-right, bottom-right, bottom-left of the picture
// as drawn), in target pixels.
struct Quad {
  SDL_Vertex v[4];
};

Quad makeQuad(const AffineTransform& m, Rect dest, float u0, float v0, float u1, float v1,
              SDL_Color color) {
  // Node space is y up: the top edge of the destination shows the top row of the picture.
  const Vec2 corners[4] = {{dest.minX(), dest.maxY()}, {dest.maxX(), dest.maxY()},
                           {dest.maxX(), dest.minY()}, {dest.minX(), dest.minY()}};
  const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  Quad q;
  for (int i = 0; i < 4; ++i) {
    Vec2 p = m.apply(corners[i]);
    q.v[i].position = {p.x, p.y};
    q.v[i].color = color;
    q.v[i].tex_coord = {uv[i][0], uv[i][1]};
  }
  return q;
}

// Whether the quad draws its texels one to one onto the target, left to right and top to
// bottom as they are stored (neither scaled nor mirrored). Only then is the cut quad exactly
// the same picture as the whole: a scaled or mirrored copy steps through the texels from
// where it starts, so starting elsewhere rounds differently.
bool texelForPixel(Rect src, const Quad& q) {
  const float dx = q.v[1].position.x - q.v[0].position.x;
  const float dy = q.v[3].position.y - q.v[0].position.y;
  return dx == src.size.width && dy == src.size.height &&
         q.v[0].tex_coord.x < q.v[1].tex_coord.x && q.v[0].tex_coord.y < q.v[3].tex_coord.y;
}

void drawQuad(SDL_Renderer* sdl, SDL_Texture* tex, const Quad& q) {
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl, tex, q.v, 4, indices, 6);
}

void quad(SDL_Renderer* sdl, SDL_Texture* tex, const AffineTransform& m, Rect dest, float u0,
          float v0, float u1, float v1, SDL_Color color) {
  drawQuad(sdl, tex, makeQuad(m, dest, u0, v0, u1, v1, color));
}

// A texture coordinate that lands exactly on texel edge `texel` when the renderer multiplies
// it by the picture's size (software rendering turns coordinates into whole texels by
// truncating); nullopt when no float near texel / size does.
std::optional<float> exactCoordinate(float texel, float size) {
  float u = texel / size;
  for (int i = 0; i < 4; ++i) u = std::nextafter(u, -1.0f);
  for (int i = 0; i < 9; ++i, u = std::nextafter(u, 2.0f))
    if (u * size == texel) return u;
  return std::nullopt;
}

// One axis of a straight quad: texel edges a and b (a at the vertices drawn at pixel pa, b at
// pb) cut down to [lo, hi]. The pixel positions move with the texels so that each texel
// still lands where it did; a side that is not cut keeps its exact coordinates. False when
// nothing is left, or when the new coordinates could not be made exact (the quad is then
// drawn as it was).
struct AxisCut {
  float pa, pb, ua, ub;
  bool empty = false;
};
std::optional<AxisCut> cutAxis(float a, float b, float pa, float pb, float ua, float ub, float lo,
                               float hi, float size) {
  const float na = std::clamp(a, lo, hi), nb = std::clamp(b, lo, hi);
  AxisCut cut{pa, pb, ua, ub};
  if (na == nb) {
    cut.empty = true;
    return cut;
  }
  const float perTexel = (pb - pa) / (b - a);
  if (na != a) {
    auto u = exactCoordinate(na, size);
    if (!u) return std::nullopt;
    cut.pa = pa + (na - a) * perTexel;
    cut.ua = *u;
  }
  if (nb != b) {
    auto u = exactCoordinate(nb, size);
    if (!u) return std::nullopt;
    cut.pb = pb - (b - nb) * perTexel;
    cut.ub = *u;
  }
  return cut;
}

// SDL's software renderer draws a straight quad (its corners on one rectangle, not turned or
// mirrored) as a copy of the texels between its top-left and bottom-right corners onto the
// rectangle between them. A scaled one is handed to the renderer's own stretch, which gives
// the same pixels without SDL's temporary per draw; true when it drew it.
bool drawStretched(DrawContext& ctx, Texture* texture, const Quad& q, BlendMode blend) {
  const SDL_Vertex* v = q.v;  // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left
  const SDL_FPoint a = v[0].position, b = v[2].position;
  if (!(a.x == v[3].position.x && a.y == v[1].position.y && b.x == v[1].position.x &&
        b.y == v[3].position.y && a.x < b.x && a.y < b.y))
    return false;
  const SDL_FPoint ua = v[0].tex_coord, ub = v[2].tex_coord;
  if (!(ua.x >= 0 && ua.y >= 0 && ub.x <= 1 && ub.y <= 1 && ua.x < ub.x && ua.y < ub.y)) return false;
  const int texw = texture->width(), texh = texture->height();
  SDL_Rect from;  // truncated as SDL does, in its order of operations
  from.x = static_cast<int>(ua.x * texw);
  from.y = static_cast<int>(ua.y * texh);
  from.w = static_cast<int>(ub.x * texw - from.x);
  from.h = static_cast<int>(ub.y * texh - from.y);
  const SDL_FRect at{a.x, a.y, b.x - a.x, b.y - a.y};
  const SDL_Color c = v[0].color;
  return ctx.renderer->drawStretched(texture, from, at, Color4B{c.r, c.g, c.b, c.a}, blend);
}

bool drawOpaquePart(DrawContext& ctx, Texture* texture, Rect src, Quad& q, BlendMode blend) {
  // A texel-for-pixel copy (never mirrored): the texels of src inside the opaque box land
  // where they did, taken from an upload of the box alone.
  if (!ctx.renderer) return false;
  const Texture::PixelBox& box = texture->opaqueBounds();
  const float left = std::max(src.minX(), float(box.x)), right = std::min(src.maxX(), float(box.x + box.w));
  const float top = std::max(src.minY(), float(box.y)), bottom = std::min(src.maxY(), float(box.y + box.h));
  if (left >= right || top >= bottom) return true;  // nothing opaque in src
  auto u0 = exactCoordinate(left - box.x, box.w), u1 = exactCoordinate(right - box.x, box.w);
  auto v0 = exactCoordinate(top - box.y, box.h), v1 = exactCoordinate(bottom - box.y, box.h);
  if (!u0 || !u1 || !v0 || !v1) return false;
  SDL_Vertex* v = q.v;  // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left
  const float x0 = v[0].position.x + (left - src.minX()), x1 = v[1].position.x - (src.maxX() - right);
  const float y0 = v[0].position.y + (top - src.minY()), y1 = v[3].position.y - (src.maxY() - bottom);
  v[0].position = {x0, y0};
  v[1].position = {x1, y0};
  v[2].position = {x1, y1};
  v[3].position = {x0, y1};
  v[0].tex_coord = {*u0, *v0};
  v[1].tex_coord = {*u1, *v0};
  v[2].tex_coord = {*u1, *v1};
  v[3].tex_coord = {*u0, *v1};
  SDL_Texture* t = ctx.renderer->uploadOpaquePart(texture);
  if (!t) return true;
  SDL_SetTextureBlendMode(t, sdlBlend(blend));
  drawQuad(ctx.sdl, t, q);
  return true;
}

}  // namespace

void DrawContext::drawTexture(Texture* texture, Rect src, Rect dest,
                              const AffineTransform& toWorld, Color4B tint, uint8_t opacity,
                              BlendMode blend, bool flipX, bool flipY) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
  uint8_t alpha = static_cast<uint8_t>((tint.a * opacity + 127) / 255);
  if (alpha == 0 || dest.size.width == 0 || dest.size.height == 0) return;
  const AffineTransform m = view * toWorld;
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  float u0 = src.minX() / w, u1 = src.maxX() / w, v0 = src.minY() / h, v1 = src.maxY() / h;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  Quad q = makeQuad(m, dest, u0, v0, u1, v1, SDL_Color{tint.r, tint.g, tint.b, alpha});
  // Under a cover a straight copy is left out; so is any copy of a picture SDL has already
  // scaled. SDL's first scaled copy of a picture changes how it copies that picture ever
  // after, so that one (and any draw it might be) is still made, hidden as it is.
  if (underCover && renderer && (texelForPixel(src, q) || renderer->scaledBySdl(texture))) return;
  // The picture's fully transparent margins are left out of the quad where it is drawn
  // straight (never turned or sheared) and blended. Unscaled, every texel still lands on the
  // pixel it did, so the frame is the same, only cheaper. Scaled, only a GPU gets the cut quad
  // (it samples by position, so the pixels left are the same), with a texel of margin kept
  // for its smoothing; the software renderer's scaled copy would round differently.
  const Texture::PixelBox& box = texture->opaqueBounds();
  const bool trimmed = box.w != texture->width() || box.h != texture->height();
  const bool exact = trimmed && texelForPixel(src, q);
  const bool gpu = renderer && !renderer->isSoftware();
  if (trimmed && blend != BlendMode::None && m.b == 0 && m.c == 0 && (exact || gpu)) {
    if (box.w <= 0 || box.h <= 0) return;
    if (exact && !gpu && drawOpaquePart(*this, texture, src, q, blend)) return;
    SDL_Vertex* v = q.v;  // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left
    const float left = flipX ? src.maxX() : src.minX(), right = flipX ? src.minX() : src.maxX();
    const float top = flipY ? src.maxY() : src.minY(), bottom = flipY ? src.minY() : src.maxY();
    const int margin = exact ? 0 : 1;
    auto x = cutAxis(left, right, v[0].position.x, v[1].position.x, v[0].tex_coord.x,
                     v[1].tex_coord.x, float(std::max(0, box.x - margin)),
                     float(std::min(texture->width(), box.x + box.w + margin)), w);
    auto y = cutAxis(top, bottom, v[0].position.y, v[3].position.y, v[0].tex_coord.y,
                     v[3].tex_coord.y, float(std::max(0, box.y - margin)),
                     float(std::min(texture->height(), box.y + box.h + margin)), h);
    if ((x && x->empty) || (y && y->empty)) return;  // nothing opaque in src
    if (x) {
      v[0].position.x = v[3].position.x = x->pa;
      v[1].position.x = v[2].position.x = x->pb;
      v[0].tex_coord.x = v[3].tex_coord.x = x->ua;
      v[1].tex_coord.x = v[2].tex_coord.x = x->ub;
    }
    if (y) {
      v[0].position.y = v[1].position.y = y->pa;
      v[3].position.y = v[2].position.y = y->pb;
      v[0].tex_coord.y = v[1].tex_coord.y = y->ua;
      v[3].tex_coord.y = v[2].tex_coord.y = y->ub;
    }
  }
  if (renderer && renderer->isSoftware() && blend != BlendMode::None &&
      drawStretched(*this, texture, q, blend))
    return;
  SDL_Texture* t = upload(texture);
  if (!t) return;
  SDL_SetTextureBlendMode(t, sdlBlend(blend));
  drawQuad(sdl, t, q);
}

void DrawContext::fillRect(Rect dest, const AffineTransform& toWorld, Color4B color,
                           uint8_t opacity) {
  if (underCover) return;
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
