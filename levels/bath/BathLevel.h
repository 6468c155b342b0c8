#pragma once
// The puppy's bath (chain number 5), in two views chosen by shared::bathView when it is built:
// the tub (TubView: turn the tap, shampoo, rub the fur into bubbles with the soap hand, rinse
// with the shower, dry with the towel), whose own next button opens the care after it
// (CareView: powder, off with the dirty diaper, on with a clean one, comb, pacifier, toys,
// done). Level selection always starts the tub.
//
// This class holds what both views share: the build order, the kit's look, the next button's
// place in the drawing order, and the puppy's changing face.
#include <memory>

#include "kit/MiniGameLayer.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class BathLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen, in both views.
  static constexpr const char* kTraceName = "Baby_Bath_Care";
  // The view that shared::bathView names: the tub or the care.
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  // For tests and tools.
  eng::Node* nextButtonPicture() const { return nextButton_; }
  eng::Sprite* expressionPicture() const { return expression_; }

 protected:
  BathLevel() : MiniGameLayer(kTraceName) {}
  // The view's own pictures and tools, between the coin panel and the progress bar.
  virtual void buildView() = 0;
  // The view's rows of the tray tables.
  virtual void buildSteps() = 0;
  // After the banner fit: where the view's story starts.
  virtual void startView() = 0;

  // The puppy's expression becomes `picture`, now or `after` seconds from now.
  void face(const char* picture, float after = 0);

  static constexpr float kRubPerMove = 0.4081f;  // 236 moves reach 96 %

  eng::Node* nextButton_ = nullptr;
  eng::Sprite* expression_ = nullptr;
};
