#pragma once
// Free-hand painting: round dots rasterised into a canvas as they come (see PaintCanvas), so a
// thousand strokes cost a frame no more than ten.
#include <memory>

#include "engine/core/Node.h"
#include "engine/media/PaintCanvas.h"
#include "engine/render/DrawContext.h"

namespace eng {

class DrawNode : public Node {
 public:
  static std::unique_ptr<DrawNode> create() { return std::make_unique<DrawNode>(); }

  // A dot at a point of this node's space.
  void drawDot(Vec2 center, float radius, Color4F color) { canvas_.dot(center, radius, color); }
  void clear() { canvas_.clear(); }
  const PaintCanvas& canvas() const { return canvas_; }

  void draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) override;

 private:
  PaintCanvas canvas_;
};

}  // namespace eng
