#pragma once
// An unbounded paint surface made of square tiles that are created as paint first reaches
// them. Dots are rasterised into the tiles the moment they are drawn, so what a frame costs
// depends on the painted area, never on how many dots made it. One canvas pixel is one unit of
// the owning node's space; tile (0, 0) has its bottom-left corner at the node's origin.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/media/Texture.h"

namespace eng {

class PaintCanvas {
 public:
  static constexpr int kTile = 128;

  struct Tile {
    int tx = 0, ty = 0;  // tile column and row; row 0 starts at y = 0 and goes up
    TexturePtr pixels;   // kTile x kTile, first row at the top
  };

  // Source-over blends a round dot with an anti-aliased edge. Fully transparent colours
  // leave the canvas unchanged.
  void dot(Vec2 center, float radius, Color4F color);
  void clear();

  // The colour at a point of node space (transparent where nothing was painted).
  Color4B at(Vec2 p) const;
  const std::vector<Tile>& tiles() const { return tiles_; }
  uint64_t dotCount() const { return dots_; }

 private:
  Tile& tile(int tx, int ty);

  std::vector<Tile> tiles_;
  std::unordered_map<uint64_t, size_t> index_;
  uint64_t dots_ = 0;
};

}  // namespace eng
