#pragma once
// The puppy's sixth level and the end of the chain (chain number 10), in two views chosen by
// shared::educationalView when it is built: matching five shapes (ShapesView), then painting a
// line picture (PaintingView). The shapes view's own next picture opens the painting view; the
// painting view ends in a celebration and nothing more. The level never offers the coin
// panel's next button and never writes the level counter: the child leaves through the menu.
//
// This class holds what both views share: the build order, the background, the done and next
// pictures, the kit's look, and the ending without a hand-over.
#include <memory>
#include <string>

#include "kit/MiniGameLayer.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class EducationalLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen, in both views.
  static constexpr const char* kTraceName = "Educational";
  // The view that shared::educationalView names: the shapes or the painting.
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  eng::Sprite* donePicture() const { return done_; }
  eng::Sprite* nextPicture() const { return next_; }

 protected:
  EducationalLevel() : MiniGameLayer(kTraceName) {}
  // The view's own pictures, between the background and the kit's.
  virtual void buildView() = 0;
  // After the banner fit: the view's first timers.
  virtual void startView() = 0;
  // The end of the chain: the celebration hands over to nobody.
  void handOver() override {}

  eng::Sprite* done_ = nullptr;
  eng::Sprite* next_ = nullptr;
};
