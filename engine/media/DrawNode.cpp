/*
 * Paints the canvas's tiles as textures, tinted with the node's colour.
 */
#include "engine/media/DrawNode.h"

namespace eng {

void DrawNode::draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) {
  if (opacity == 0) return;
  Color3B c = color();
  constexpr float n = PaintCanvas::kTile;
  // Tile (2, 1) starts at (2n, n) in node space.
  for (const auto& t : canvas_.tiles())
    ctx.drawTexture(t.pixels.get(), Rect(0, 0, n, n), Rect(t.tx * n, t.ty * n, n, n), toWorld,
                    Color4B{c.r, c.g, c.b, 255}, opacity);
}

}  // namespace eng
