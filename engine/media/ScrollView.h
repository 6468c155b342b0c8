#pragma once
// A window of viewSize onto a larger content that the child drags sideways. Content goes into
// container() (its origin is the content's bottom-left corner); the content offset is the
// container's position, from 0 (left end shown) down to viewWidth - contentWidth (right end).
// Drawing is clipped to the view rectangle.
//
// A drag scrolls; with bounce on, dragging past an end moves the content half as far and it
// springs back when released. Buttons inside the content report began on touch, then either
// ended (a tap) or cancelled once the finger has moved far enough to be a drag, which then
// scrolls the view.
#include <memory>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/render/DrawContext.h"

namespace eng {

class ScrollView : public Node {
 public:
  enum class Direction { Horizontal, Vertical };

  ScrollView();
  ~ScrollView() override;
  static std::unique_ptr<ScrollView> create(Size viewSize = {}, Size contentSize = {});

  void setDirection(Direction d) { direction_ = d; }
  Direction direction() const { return direction_; }
  // The visible window; also this node's content size.
  void setViewSize(Size s);
  Size viewSize() const { return contentSize(); }
  void setContentSize(Size s) override;
  // The size of what scrolls inside.
  void setInnerContainerSize(Size s);
  Size innerContainerSize() const;
  Node* container() const { return container_; }
  template <class T>
  T* addToContent(std::unique_ptr<T> child, int z = 0, int tag = -1) {
    return container_->addChild(std::move(child), z, tag);
  }

  void setBounceEnabled(bool on) { bounce_ = on; }
  bool isBounceEnabled() const { return bounce_; }
  void setTouchEnabled(bool on) { touchEnabled_ = on; }

  Vec2 contentOffset() const;
  // Clamped to the ends.
  void setContentOffset(Vec2 offset);
  Vec2 minContentOffset() const;  // right (or top) end shown
  Vec2 maxContentOffset() const;  // left (or bottom) end shown: (0, 0)

  // Glide to an end in `seconds` (0 jumps), slowing down towards it when attenuated.
  void scrollToLeft(float seconds, bool attenuated = true);
  void scrollToRight(float seconds, bool attenuated = true);
  void scrollToTop(float seconds, bool attenuated = true);
  void scrollToBottom(float seconds, bool attenuated = true);
  void jumpToLeft() { scrollToLeft(0); }
  void jumpToRight() { scrollToRight(0); }
  bool isScrolling() const { return gliding_; }
  bool isDragging() const { return dragging_; }

  // The view rectangle in world space contains the point.
  bool viewContains(Vec2 world) const;

  // A touch that a child widget claimed: the widget forwards it here. moved() returns true
  // once the touch has become a drag of this view (the widget then cancels its own press).
  void childTouchBegan(const Touch& t);
  bool childTouchMoved(const Touch& t);
  void childTouchEnded(const Touch& t);

  // How far a finger must move (design points) before a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  bool drawsOwnChildren() const override { return true; }
  void draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) override;

 private:
  void glideTo(Vec2 target, float seconds, bool attenuated);
  void step(float dt);
  bool dragBegan(const Touch& t);
  void dragMoved(const Touch& t);
  void dragEnded();
  float along(Vec2 v) const { return direction_ == Direction::Horizontal ? v.x : v.y; }
  Vec2 clampOffset(Vec2 o) const;

  Node* container_ = nullptr;
  Direction direction_ = Direction::Horizontal;
  bool bounce_ = false;
  bool touchEnabled_ = true;
  bool dragging_ = false;
  bool pressed_ = false;
  Vec2 pressStart_;
  Vec2 lastTouch_;
  bool gliding_ = false;
  Vec2 glideFrom_, glideTo_;
  float glideTime_ = 0, glideElapsed_ = 0;
  bool glideAttenuated_ = true;
};

}  // namespace eng
