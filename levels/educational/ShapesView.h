#pragma once
// The educational level's first view: an outline shows in a frame and the child drags the
// matching piece from a tray of five onto it; the drop is decided when the finger lifts. Five
// outlines in random order, then the level's own next picture opens the painting view.
#include "levels/educational/EducationalLevel.h"

class ShapesView : public EducationalLevel {
 public:
  static constexpr int kShapes = 5;
  // The drag state all five pieces share: Tool::kInTray (a piece can be taken), kInHand,
  // kAtWork (matched, until the next outline), kFlyingHome, and at the end:
  static constexpr int kFinished = 3;

  // Shows an outline that has not come yet in this round: drawn at random, drawn again on the
  // next frame when it has.
  void showNextOutline(float);

  // For tests and tools.
  int dragState() const { return piece_[1].state; }
  int placedCount() const { return placed_; }
  int pickedShape() const { return picked_; }
  eng::Sprite* outline(int n) const { return outline_[n]; }
  eng::Sprite* trayPiece(int n) const { return tray_[n]; }
  eng::Sprite* dragPiece(int n) const { return use_[n]; }
  eng::Sprite* dropZone(int n) const { return zone_[n]; }

 protected:
  void buildView() override;
  void startView() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void touchCancelled() override;
  void handOver() override;

 private:
  // The child's story, in the order it is played.
  bool pickUpPiece();
  void dropPiece(int n);
  void takeBackPiece(int n);
  bool isShownOutline(int n) const;
  void placePiece(int n);
  void sayNo();
  void finishShapes();
  bool openPainting();

  Tool piece_[kShapes + 1];  // one state, the first piece's, for all five
  int picked_ = 0;
  int placed_ = 0;
  eng::Sprite* outline_[kShapes + 1] = {};
  eng::Sprite* tray_[kShapes + 1] = {};
  eng::Sprite* use_[kShapes + 1] = {};
  eng::Sprite* zone_[kShapes + 1] = {};
};
