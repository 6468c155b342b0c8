#include "engine/media/PaintCanvas.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

uint64_t key(int tx, int ty) {
  return (uint64_t(uint32_t(tx)) << 32) | uint32_t(ty);
}

int floorDiv(int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

}  // namespace

PaintCanvas::Tile& PaintCanvas::tile(int tx, int ty) {
  auto it = index_.find(key(tx, ty));
  if (it != index_.end()) return tiles_[it->second];
  Tile t;
  t.tx = tx;
  t.ty = ty;
  t.pixels = std::make_shared<Texture>("paint", kTile, kTile);
  index_[key(tx, ty)] = tiles_.size();
  tiles_.push_back(std::move(t));
  return tiles_.back();
}

void PaintCanvas::dot(Vec2 c, float radius, Color4F color) {
  ++dots_;
  if (radius <= 0 || color.a <= 0) return;
  const float sr = std::clamp(color.r, 0.0f, 1.0f) * 255, sg = std::clamp(color.g, 0.0f, 1.0f) * 255,
              sb = std::clamp(color.b, 0.0f, 1.0f) * 255, alpha = std::clamp(color.a, 0.0f, 1.0f);
  // Canvas pixel (x, y) covers [x, x+1) x [y, y+1) of node space, y up.
  const int x0 = static_cast<int>(std::floor(c.x - radius - 1));
  const int x1 = static_cast<int>(std::ceil(c.x + radius + 1));
  const int y0 = static_cast<int>(std::floor(c.y - radius - 1));
  const int y1 = static_cast<int>(std::ceil(c.y + radius + 1));
  for (int ty = floorDiv(y0, kTile); ty <= floorDiv(y1, kTile); ++ty) {
    for (int tx = floorDiv(x0, kTile); tx <= floorDiv(x1, kTile); ++tx) {
      const int bx0 = std::max(x0, tx * kTile), bx1 = std::min(x1, tx * kTile + kTile - 1);
      const int by0 = std::max(y0, ty * kTile), by1 = std::min(y1, ty * kTile + kTile - 1);
      Tile* t = nullptr;
      uint8_t* base = nullptr;
      int pitch = 0;
      bool changed = false;
      for (int y = by0; y <= by1; ++y) {
        const float dy = y + 0.5f - c.y;
        // Only pixels within a pixel more than the soft edge's reach can take paint, and those
        // a pixel further in than the soft edge are surely fully covered; both bounds keep a
        // pixel of margin, so every pixel in between still takes the exact test below and the
        // result is what testing every pixel of the box gives.
        const float outer2 = (radius + 1.5f) * (radius + 1.5f) - dy * dy;
        if (outer2 <= 0) continue;
        const float outer = std::sqrt(outer2);
        const int xa = std::max(bx0, static_cast<int>(std::floor(c.x - outer - 0.5f)));
        const int xb = std::min(bx1, static_cast<int>(std::ceil(c.x + outer - 0.5f)));
        int ia = xb + 1, ib = xb;  // the fully covered run, empty unless found
        if (const float inner2 = (radius - 1.5f) * (radius - 1.5f) - dy * dy;
            radius > 1.5f && inner2 > 0) {
          const float inner = std::sqrt(inner2);
          ia = std::max(xa, static_cast<int>(std::ceil(c.x - inner - 0.5f)));
          ib = std::min(xb, static_cast<int>(std::floor(c.x + inner - 0.5f)));
          if (ia > ib) ia = xb + 1, ib = xb;
        }
        const int row = kTile - 1 - (y - ty * kTile);
        for (int x = xa; x <= xb; ++x) {
          float cover = 1;
          if (x < ia || x > ib) {
            const float dx = x + 0.5f - c.x;
            // One pixel of soft edge keeps the dots round at any size.
            cover = std::clamp(radius + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            if (cover <= 0) continue;
          }
          if (!t) {
            t = &tile(tx, ty);
            base = t->pixels->pixels();
            pitch = t->pixels->pitch();
          }
          uint8_t* p = base + row * pitch + (x - tx * kTile) * 4;
          if (x >= ia && x <= ib && alpha >= 1) {
            // Fully covered by an opaque colour: the blend below comes to the colour itself.
            const uint8_t r8 = static_cast<uint8_t>(sr + 0.5f), g8 = static_cast<uint8_t>(sg + 0.5f),
                          b8 = static_cast<uint8_t>(sb + 0.5f);
            for (; x <= ib; ++x, p += 4) p[0] = r8, p[1] = g8, p[2] = b8, p[3] = 255;
            --x;
            changed = true;
            continue;
          }
          const float sa = alpha * cover;
          const float da = p[3] / 255.0f;
          const float oa = sa + da * (1 - sa);
          if (oa <= 0) continue;
          const float keep = da * (1 - sa);
          p[0] = static_cast<uint8_t>((sr * sa + p[0] * keep) / oa + 0.5f);
          p[1] = static_cast<uint8_t>((sg * sa + p[1] * keep) / oa + 0.5f);
          p[2] = static_cast<uint8_t>((sb * sa + p[2] * keep) / oa + 0.5f);
          p[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
          changed = true;
        }
      }
      if (changed) t->pixels->touch();
    }
  }
}

void PaintCanvas::clear() {
  tiles_.clear();
  index_.clear();
}

Color4B PaintCanvas::at(Vec2 p) const {
  const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
  const int tx = floorDiv(x, kTile), ty = floorDiv(y, kTile);
  auto it = index_.find(key(tx, ty));
  if (it == index_.end()) return {0, 0, 0, 0};
  const Tile& t = tiles_[it->second];
  return t.pixels->pixel(x - tx * kTile, kTile - 1 - (y - ty * kTile));
}

}  // namespace eng
