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
      bool changed = false;
      for (int y = by0; y <= by1; ++y) {
        const float dy = y + 0.5f - c.y;
        for (int x = bx0; x <= bx1; ++x) {
          const float dx = x + 0.5f - c.x;
          // One pixel of soft edge keeps the dots round at any size.
          const float cover = std::clamp(radius + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
          if (cover <= 0) continue;
          if (!t) t = &tile(tx, ty);
          const int row = kTile - 1 - (y - ty * kTile);
          uint8_t* p = t->pixels->pixels() + row * t->pixels->pitch() + (x - tx * kTile) * 4;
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
