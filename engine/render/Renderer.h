#pragma once
// Draws the scene graph into any SDL_Renderer: the headless backend uses SDL's software
// renderer on a surface (no display needed) to save frames as PNG; the desktop player uses
// the same code with its window's renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FramePlacement.h"
#include "engine/media/Texture.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {
class Node;
class Scene;
}

namespace eng::render {

class PictureNames;
class ScaledCopies;

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  // SDL's software renderer (headless frames, machines without a GPU), which copies straight
  // quads texel by texel.
  bool isSoftware() const { return software_; }
  // The pixel format of the textures and off-screen targets this renderer makes: the frame
  // format for software rendering, RGBA32 on a GPU.
  uint32_t textureFormat() const;

  // Clears the target to `clear` and draws the scene with the world-to-pixel transform `view`.
  void drawScene(Node* scene, const AffineTransform& view, Color4B clear = {0, 0, 0, 255});
  // The game's frame over the whole output: the scene drawn at the design size (placeFrame),
  // then stretched once over its part of the output, the rest (the banner's band) black. An
  // output of the design size with no band is drawn into directly, pixel for pixel.
  void drawScene(Node* scene, Color4B clear = {0, 0, 0, 255});
  // Only the frame, into the current target (which is the design size): what a shell that
  // stretches the frame itself (the phone's view) shows in frame.onOutput.
  void drawFrame(Node* scene, const FramePlacement& frame, Color4B clear = {0, 0, 0, 255});

  // Draws every node of root's subtree in drawing order (root itself only when includeRoot),
  // skipping hidden subtrees and those drawn by a node that draws its own children. Each node
  // gets its full world transform and its opacity with its ancestors' cascaded in.
  void drawTree(DrawContext& ctx, Node* root, bool includeRoot);
  // The nodes drawTree draws, in its order.
  static std::vector<Node*> drawnInOrder(Node* root, bool includeRoot);
  // The opacity a node is drawn with: its own, times its ancestors' as far as they cascade.
  static uint8_t displayedOpacity(const Node* n);

  // The SDL texture for a picture, uploaded on first use and again after its pixels changed.
  SDL_Texture* upload(Texture* texture);
  // Only the picture's opaque bounds (its texel (0, 0) is the box's corner), for straight
  // unscaled software copies that leave the margins out anyway: a mostly transparent
  // full-screen layer then costs a fraction of the memory and of the upload.
  SDL_Texture* uploadOpaquePart(Texture* texture);
  // A blended software copy of the texels `from` stretched onto the quad `at` (target pixels),
  // drawn as SDL's own scaled copy would draw it but without its temporary per draw; false
  // when it is left to SDL (nothing drawn then).
  bool drawStretched(Texture* texture, const SDL_Rect& from, const SDL_FRect& at, Color4B tint,
                     BlendMode blend);
  // Whether SDL has made a scaled copy of the picture's upload (it then copies it with other
  // blitters for as long as the upload lives).
  bool scaledBySdl(const Texture* texture) const;
  // Leave out what a solid picture covers wholly (on by default), for comparing frames.
  void leaveOutCovered(bool on) { leaveOutCovered_ = on; }
  // Scaled copies through SDL alone, for comparing the two.
  void keepScaledCopies(bool on) { keepScaled_ = on; }
  // Forgets uploads not used for a number of frames (called once a frame by drawScene), after
  // uploading, within a small time a frame, the pictures decoded ahead of the next screen.
  void endFrame();
  // Uploads what the next screen will draw of the pictures decoded ahead of it (the opaque
  // part for straight copies, the whole for scaled ones when it is stored whole), as long as
  // this frame's drawing stays within frameMs, so that the next screen's first frame does not
  // upload them all; those uploaded already are kept while they wait.
  void uploadAhead(double frameMs);
  // Off for comparing frames drawn with every upload made when first drawn; frameMs is how
  // long a frame's drawing may run, uploads ahead included (4 ms unless told).
  void uploadPicturesAhead(bool on, double frameMs = 4.0) {
    uploadAhead_ = on;
    aheadFrameMs_ = frameMs;
  }
  size_t uploadedCount() const { return uploads_.size(); }

  // A render-target texture of exactly w x h for off-screen passes (clipping), reused from
  // frame to frame; each acquire is paired with a release, and nested passes get their own.
  SDL_Texture* acquireScratch(int w, int h);
  void releaseScratch(SDL_Texture* t);

 private:
  struct Upload {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    uint64_t lastFrame = 0;
    int w = 0, h = 0;
    // A software upload's own pixels (ARGB8888), which scaled copies are stretched from.
    void* pixels = nullptr;
    int pitch = 0;
    // Whether SDL has made a scaled copy of it: SDL then blends every later copy of the
    // picture with other blitters, so the first scaled copy is always left to SDL.
    bool scaledBySdl = false;
  };
  SDL_Texture* uploadPart(Texture* texture, const Texture::PixelBox& part, uint64_t key);
  void drawInto(Node* scene, const AffineTransform& view, Node* screen, Color4B clear);
  // The pixels of the current target (the output, or the texture drawn into).
  Size targetSize() const;
  SDL_Texture* frameTarget(int w, int h);
  SDL_Texture* frameTarget_ = nullptr;  // the design-size frame, when it is stretched after
  SDL_Renderer* sdl_;
  bool software_ = false;
  std::unordered_map<uint64_t, Upload> uploads_;
  struct Scratch {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool inUse = false;
    uint64_t lastFrame = 0;
  };
  std::vector<Scratch> scratch_;
  uint64_t frame_ = 0;
  std::unique_ptr<PictureNames> names_;  // made when the names are first shown
  std::unique_ptr<ScaledCopies> scaled_;
  bool keepScaled_ = true;
  bool leaveOutCovered_ = true;
  bool uploadAhead_ = true;
  double aheadFrameMs_ = 4.0;
  uint64_t drawStart_ = 0;  // when this frame's drawing began (performance counter)
  const Node* drawnScene_ = nullptr;
  const Node* lastScene_ = nullptr;
};

// The format software frames are drawn in (headless, phone, browser): ARGB8888, because SDL
// has generated blitters for ARGB8888 onto ARGB8888 with tint, fading and scaling, while for
// RGBA32 every such copy goes through its generic per-pixel path, several times slower, with
// the same arithmetic. Pictures keep RGBA32 in memory and are swizzled as they are uploaded.
uint32_t framePixelFormat();
// A surface of w x h in that format, for a software renderer to draw into (null on failure).
SDL_Surface* newFrameSurface(int w, int h);

// World (design points, y up) to pixels (y down) of an output of the given size, following
// the director's design resolution and policy.
AffineTransform designToPixels(Size outputPixels);

// Renders the scene into a new image of the director's frame size (device pixels) and saves
// it as PNG. Returns false (and logs) when it cannot.
bool renderToPNG(Scene* scene, const std::string& path);
bool renderToPNG(Scene* scene, const std::string& path, Size pixels);

}  // namespace eng::render
