#pragma once
// Where the game's frame goes. The scene is drawn at the design size (768 x 1024) with the
// screen layer at its full size, so a picture placed at scale 1 is a straight copy; the
// finished frame is then stretched once over the part of the output the layer covers (below
// the banner's band, when the layer is squashed under one) by whoever shows it.
#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

namespace eng::render {

struct FramePlacement {
  Size design;            // the frame's pixels: the design size
  AffineTransform view;   // world (design points, y up) to frame pixels (y down)
  Node* screen = nullptr;  // the squashed screen layer, drawn at full size; null when none
  Rect onOutput;          // where the frame goes, in output pixels (top-left origin, y down)
  Size output;

  // The frame is the output itself: no stretch, every pixel as drawn.
  bool isStraight() const {
    return output.width == design.width && output.height == design.height &&
           onOutput.minX() == 0 && onOutput.minY() == 0 && onOutput.size.width == output.width &&
           onOutput.size.height == output.height;
  }
};

// The placement of the running scene's frame on an output of the given size: the screen
// layer (Node::isScreenView) squashed only vertically with its bottom edge fixed gives a
// band at the top that the frame leaves out; anything else fills the whole output.
FramePlacement placeFrame(Node* scene, Size output);

// The output rectangle rounded to whole pixels, edges rounded on their own so that frames
// side by side meet without a gap.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};
PixelRect wholePixels(const Rect& r);

}  // namespace eng::render
