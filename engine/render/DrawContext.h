#pragma once
// What a node's draw() is given: the SDL renderer of the frame, the transform from world
// (design points, y up) to the target's pixels (y down), and helpers that draw a textured quad
// with a node's full transform. Nodes never talk to SDL directly except through this.
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/media/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Node;
namespace render {
class Renderer;
}

enum class BlendMode { Alpha, Additive, None };

struct DrawContext {
  render::Renderer* renderer = nullptr;
  SDL_Renderer* sdl = nullptr;
  // World (design points) to target pixels.
  AffineTransform view;
  // Set while drawing what a solid picture drawn later covers wholly: nothing of it can be
  // seen, so only draws that change how SDL draws the picture from then on are made.
  bool underCover = false;

  // Draws the part `src` of the texture (texture pixels, top-left origin) onto the rectangle
  // `dest` of node space (y up), transformed by toWorld and then the view. The tint multiplies
  // the texture's colours; its alpha and `opacity` multiply its alpha.
  void drawTexture(Texture* texture, Rect src, Rect dest, const AffineTransform& toWorld,
                   Color4B tint, uint8_t opacity, BlendMode blend = BlendMode::Alpha,
                   bool flipX = false, bool flipY = false);
  // A plain filled rectangle in node space.
  void fillRect(Rect dest, const AffineTransform& toWorld, Color4B color, uint8_t opacity);

  // Draws a node's subtree (without the node itself) in drawing order; for nodes that draw
  // their own children (clipping, scroll views).
  void drawChildrenOf(Node* node);

  // The renderer's upload of a texture (made or refreshed on demand).
  SDL_Texture* upload(Texture* texture);
};

}  // namespace eng
