#pragma once
// The mother's second level (chain number 2), free play: five category buttons fly into a row
// at the bottom; a tap on one shows its six swatches in the right-hand column; a swatch
// changes its layer of the mother's face (eye colour, eyelashes, eye shadow, lipstick, blush)
// with sparkles, a chime and a praise voice. The next button is there from the start; a full
// make-over (all five layers changed) is cheered with the celebration.
#include <memory>

#include "kit/MiniGameLayer.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class MakeUpLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "MakeUp_View";
  MakeUpLevel() : MiniGameLayer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  // The face layers, in the order their swatches are tested.
  enum FaceLayer { kEyeColour, kEyelashes, kEyeShadow, kLipstick, kBlush, kLayers };
  static constexpr int kButtons = 5;
  static constexpr int kSwatches = 6;
  // What a used mark holds: never chosen, chosen since the last full make-over, counted in one.
  enum Used { kUnused = 0, kUsed = 1, kCounted = 2 };

  // ---- read by tests and tools ---------------------------------------------------------
  // Category button k (1 to 5).
  eng::Node* categoryButton(int k) const { return buttons_[k - 1]; }
  // Swatch n (1 to 6) of the panel that changes `layer`.
  eng::Node* swatch(int layer, int n) const;
  eng::Sprite* faceLayer(int layer) const { return face_[layer]; }
  eng::Sprite* bodyPicture() const { return body_; }
  int usedMark(int layer) const { return used_[layer]; }
  bool layerBusy(int layer) const;

 protected:
  void touchBegan() override;

 private:
  void buildMother();
  void buildPanel();

  // The child's story, in the order it is played.
  void flyInButtons();
  void changeLayer(int layer, int n);
  void sparkle(int layer);
  void countMakeOver();

  eng::Node* buttons_[kButtons] = {};
  eng::Sprite* face_[kLayers] = {};
  eng::Sprite* body_ = nullptr;
  int used_[kLayers] = {};
};
