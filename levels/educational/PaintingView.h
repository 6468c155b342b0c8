#pragma once
// The educational level's second view: a line picture (a different one each visit, five to a
// round) to colour with a finger. The child picks one of ten colours from a strip that
// scrolls, paints inside the picture (the paint is clipped to it), can take the eraser, and
// ends with the done button and a celebration. Nothing leads on from here: the child leaves
// through the coin panel's menu.
#include "engine/core/Geometry.h"
#include "engine/media/Button.h"
#include "levels/educational/EducationalLevel.h"

namespace eng {
class ClippingNode;
class DrawNode;
class ScrollView;
}  // namespace eng

class PaintingView : public EducationalLevel {
 public:
  static constexpr int kColours = 10;
  static constexpr int kPaintings = 5;

  // Chooses a painting not used yet in this round of five (drawn again on the next frame
  // when it has been) and shows it.
  void showPainting(float);
  // A colour pot of the strip: acts when the touch on it ends, not when a drag scrolls on.
  void onColourButton(eng::Button* pot, eng::Button::TouchEvent type);

  // For tests and tools.
  int chosenColour() const { return colour_; }
  bool eraserOn() const;
  bool paintingEnabled() const { return paintingEnabled_; }
  eng::ScrollView* colourStrip() const { return strip_; }
  eng::Button* colourPot(int n) const { return pot_[n]; }
  eng::Sprite* eraser() const { return eraser_; }
  eng::Sprite* colourPanel() const { return panel_; }
  eng::Sprite* stencil() const { return stencil_; }
  eng::Sprite* linePicture() const { return line_; }
  eng::ClippingNode* clipping() const { return clip_; }
  eng::DrawNode* paint() const { return paint_; }
  eng::Sprite* brushMarker() const { return brush_; }
  // What one colour pot paints (0: nothing chosen yet, transparent).
  static eng::Color4F colourOf(int n);

 protected:
  void buildView() override;
  void startView() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  void buildColourStrip();
  void buildCanvas();

  // The child's story, in the order it is played.
  void chooseColour(int n);
  bool takeEraser();
  void brushSound();
  void stroke(eng::Vec2 from, eng::Vec2 to);
  bool touchDone();

  int colour_ = 0;
  bool paintingEnabled_ = false;
  unsigned paintSound_ = 0;  // the brush sound of this touch, 0 when none played
  eng::Vec2 lastPoint_;

  eng::Sprite* panel_ = nullptr;
  eng::ScrollView* strip_ = nullptr;
  eng::Button* pot_[kColours + 1] = {};
  eng::Sprite* eraser_ = nullptr;
  eng::ClippingNode* clip_ = nullptr;
  eng::Sprite* stencil_ = nullptr;
  eng::DrawNode* paint_ = nullptr;
  eng::Sprite* line_ = nullptr;
  eng::Sprite* brush_ = nullptr;
};
