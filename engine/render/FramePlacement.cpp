#include "engine/render/FramePlacement.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace eng::render {
namespace {

// The screen layer whose squash the frame leaves to the stretch, when it is one the stretch
// can undo exactly: a full-size layer at the world's origin, squashed only vertically (and
// not flat), its bottom edge on the design space's.
Node* squashedScreen(Node* scene, Size design) {
  if (!scene || scene->nodeToWorldTransform().tx != 0 || scene->nodeToWorldTransform().ty != 0)
    return nullptr;
  const AffineTransform sceneToWorld = scene->nodeToWorldTransform();
  if (sceneToWorld.a != 1 || sceneToWorld.d != 1 || sceneToWorld.b != 0 || sceneToWorld.c != 0)
    return nullptr;
  for (Node* n : scene->children()) {
    if (!n->isScreenView() || !n->isVisible()) continue;
    const Size cs = n->contentSize();
    if (cs.width != design.width || cs.height != design.height) return nullptr;
    if (n->scaleX() != 1 || n->rotation() != 0 || !(n->scaleY() > 0 && n->scaleY() < 1))
      return nullptr;
    const AffineTransform t = n->nodeToParentTransform();
    if (t.b != 0 || t.c != 0 || t.a != 1 || t.tx != 0 || t.ty != 0) return nullptr;
    return n;
  }
  return nullptr;
}

}  // namespace

FramePlacement placeFrame(Node* scene, Size output) {
  FramePlacement f;
  f.design = Director::get()->winSize();
  f.output = output;
  f.view = {1, 0, 0, -1, 0, f.design.height};
  f.onOutput = {0, 0, output.width, output.height};
  Node* screen = squashedScreen(scene, f.design);
  if (!screen || f.design.width <= 0 || f.design.height <= 0) return f;
  // The world's part the layer covers: the design space's lower scaleY. Nodes beside the layer
  // are drawn stretched by its inverse so they keep their place on the output.
  const float shown = f.design.height * screen->scaleY();
  f.screen = screen;
  f.view = {1, 0, 0, -f.design.height / shown, 0, f.design.height};
  const float band = output.height * (1 - screen->scaleY());
  f.onOutput = {0, band, output.width, output.height - band};
  return f;
}

PixelRect wholePixels(const Rect& r) {
  const int x0 = static_cast<int>(std::lround(r.minX())), x1 = static_cast<int>(std::lround(r.maxX()));
  const int y0 = static_cast<int>(std::lround(r.minY())), y1 = static_cast<int>(std::lround(r.maxY()));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng::render
