/*
 * Scrolls a container node behind a clipped window, by finger or by a timed glide. The container's
 * position is the whole scroll state: drags, glides and setContentOffset all write it. Touches
 * arrive from the view's own listener or are forwarded by a child widget, and both paths share
 * pressed_, dragging_ and the drag methods. A new touch stops a running glide, and releasing
 * outside the ends starts one back.
 */
#include "engine/media/ScrollView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"

namespace eng {
namespace {

constexpr const char* kGlideKey = "scroll";
// How long content dragged past an end takes to spring back.
constexpr float kBounceBack = 0.3f;

// Every-frame timers are handed their interval (0) rather than the frame's length.
float frameTime(float dt) {
  // Without this a glide would get 0 each frame and never advance.
  return dt > 0 ? dt : static_cast<float>(Director::get()->animationInterval());
}

// A node's own flag says nothing about its ancestors, so a view inside a hidden parent must be
// found by walking up.
bool visibleChain(const Node* n) {
  for (; n; n = n->parent())
    if (!n->isVisible()) return false;
  return true;
}

}  // namespace

ScrollView::ScrollView() {
  container_ = addChild(Node::create());
  TouchListener l;
  l.swallow = true;
  l.onBegan = [this](const Touch& t) { return dragBegan(t); };
  l.onMoved = [this](const Touch& t) { dragMoved(t); };
  l.onEnded = [this](const Touch&) { dragEnded(); };
  // A cancelled touch ends like a lifted finger, so content pulled past an end still springs back.
  l.onCancelled = [this](const Touch&) { dragEnded(); };
  Director::get()->input().addTouchListener(this, std::move(l));
}

ScrollView::~ScrollView() = default;

std::unique_ptr<ScrollView> ScrollView::create(Size viewSize, Size contentSize) {
  auto s = std::make_unique<ScrollView>();
  s->setViewSize(viewSize);
  s->setInnerContainerSize(contentSize);
  return s;
}

void ScrollView::setViewSize(Size s) { setContentSize(s); }

void ScrollView::setContentSize(Size s) {
  Node::setContentSize(s);
  // A new window size moves the ends, so the current offset is clamped again.
  if (container_) setContentOffset(contentOffset());
}

void ScrollView::setInnerContainerSize(Size s) {
  container_->setContentSize(s);
  setContentOffset(contentOffset());
}

Size ScrollView::innerContainerSize() const { return container_->contentSize(); }

Vec2 ScrollView::contentOffset() const { return container_->position(); }

Vec2 ScrollView::maxContentOffset() const { return {0, 0}; }

Vec2 ScrollView::minContentOffset() const {
  Size v = viewSize(), c = innerContainerSize();
  // A view 300 wide over content 1000 wide gives -700. Content smaller than the view gives 0, so
  // both ends coincide and it stays at the bottom-left.
  return {std::min(0.0f, v.width - c.width), std::min(0.0f, v.height - c.height)};
}

Vec2 ScrollView::clampOffset(Vec2 o) const {
  Vec2 lo = minContentOffset(), hi = maxContentOffset();
  return {std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y)};
}

void ScrollView::setContentOffset(Vec2 offset) {
  Vec2 o = clampOffset(offset);
  // Only the scrolling axis moves.
  if (direction_ == Direction::Horizontal) o.y = 0;
  else o.x = 0;
  container_->setPosition(o);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
  glideTo({maxContentOffset().x, contentOffset().y}, seconds, attenuated);
}
void ScrollView::scrollToRight(float seconds, bool attenuated) {
  glideTo({minContentOffset().x, contentOffset().y}, seconds, attenuated);
}
void ScrollView::scrollToTop(float seconds, bool attenuated) {
  // Offsets run downwards from 0, so the top end is the minimum; showing higher content means
  // moving the container down.
  glideTo({contentOffset().x, minContentOffset().y}, seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated) {
  glideTo({contentOffset().x, maxContentOffset().y}, seconds, attenuated);
}

// The target is not clamped here; callers pass one built from the end offsets. A time of 0 or less
// jumps at once, which also keeps step from dividing by zero.
void ScrollView::glideTo(Vec2 target, float seconds, bool attenuated) {
  if (seconds <= 0) {
    gliding_ = false;
    unschedule(kGlideKey);
    container_->setPosition(target);
    return;
  }
  gliding_ = true;
  // Starting from the current offset lets a new glide take over from an unfinished one without a
  // jump.
  glideFrom_ = contentOffset();
  glideTo_ = target;
  glideTime_ = seconds;
  glideElapsed_ = 0;
  glideAttenuated_ = attenuated;
  schedule([this](float dt) { step(frameTime(dt)); }, kGlideKey, 0);
}

void ScrollView::step(float dt) {
  glideElapsed_ += dt;
  // Capped at 1 so that a long last frame cannot carry the content beyond the target.
  float t = std::min(1.0f, glideElapsed_ / glideTime_);
  // Attenuated: fast at first, slowing down into the end.
  float k = glideAttenuated_ ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
  container_->setPosition(glideFrom_ + (glideTo_ - glideFrom_) * k);
  if (t >= 1) {
    gliding_ = false;
    unschedule(kGlideKey);
  }
}

bool ScrollView::viewContains(Vec2 world) const {
  if (isCollapsed()) return false;
  Vec2 p = convertToNodeSpace(world);
  Size v = viewSize();
  return Rect(0, 0, v.width, v.height).containsPoint(p);
}

// Returning true claims the touch, which this listener swallows. The press is not a drag yet;
// dragMoved decides that.
bool ScrollView::dragBegan(const Touch& t) {
  if (!touchEnabled_ || !visibleChain(this) || !viewContains(t.location)) return false;
  pressed_ = true;
  dragging_ = false;
  pressStart_ = lastTouch_ = t.location;
  if (gliding_) {
    // A finger on moving content stops it where it is.
    gliding_ = false;
    unschedule(kGlideKey);
  }
  return true;
}

void ScrollView::dragMoved(const Touch& t) {
  if (!pressed_) return;
  Vec2 local = convertToNodeSpace(t.location), start = convertToNodeSpace(pressStart_);
  if (!dragging_) {
    // Only movement along the scrolling axis counts. lastTouch_ stays at the press point
    // meanwhile, so the first drag step covers the whole distance so far, say 12 points, and the
    // content catches up with the finger.
    if (std::fabs(along(local - start)) < kDragThreshold) return;
    dragging_ = true;
  }
  // Both points are converted to node space, so the content keeps pace with the finger when the
  // view is scaled.
  Vec2 delta = local - convertToNodeSpace(lastTouch_);
  lastTouch_ = t.location;
  Vec2 step = direction_ == Direction::Horizontal ? Vec2{delta.x, 0} : Vec2{0, delta.y};
  Vec2 now = contentOffset();
  Vec2 next = now + step;
  Vec2 clamped = clampOffset(next);
  if (next == clamped) {
    container_->setPosition(next);
  } else if (bounce_) {
    // Past an end the content follows the finger at half speed, and springs back on release.
    container_->setPosition(now + step * 0.5f);
  } else {
    container_->setPosition(clamped);
  }
}

void ScrollView::dragEnded() {
  if (!pressed_) return;
  pressed_ = false;
  dragging_ = false;
  Vec2 now = contentOffset();
  Vec2 clamped = clampOffset(now);
  // Tested even if no drag began: a tap may have stopped a spring-back midway, and the content
  // must still return.
  if (!(now == clamped)) glideTo(clamped, kBounceBack, true);
}

// No hit test here, since the child has already claimed the touch. The press starts just as in
// dragBegan, so dragMoved and dragEnded work the same for both paths.
void ScrollView::childTouchBegan(const Touch& t) {
  pressed_ = true;
  dragging_ = false;
  pressStart_ = lastTouch_ = t.location;
  if (gliding_) {
    gliding_ = false;
    unschedule(kGlideKey);
  }
}

bool ScrollView::childTouchMoved(const Touch& t) {
  if (!touchEnabled_) return false;
  dragMoved(t);
  return dragging_;
}

void ScrollView::childTouchEnded(const Touch&) { dragEnded(); }

void ScrollView::draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t) {
  Size v = viewSize();
  Rect box = (ctx.view * toWorld).applyToRect(Rect(0, 0, v.width, v.height));
  SDL_Rect clip{static_cast<int>(std::floor(box.minX())), static_cast<int>(std::floor(box.minY())),
                static_cast<int>(std::ceil(box.size.width)), static_cast<int>(std::ceil(box.size.height))};
  // The previous clip is saved so that a scroll view inside another draws only where both windows
  // overlap, and the outer clip is back in force afterwards.
  SDL_Rect old;
  bool hadClip = SDL_RenderIsClipEnabled(ctx.sdl);
  SDL_RenderGetClipRect(ctx.sdl, &old);
  if (hadClip) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&clip, &old, &both)) return;
    clip = both;
  }
  if (clip.w <= 0 || clip.h <= 0) return;
  SDL_RenderSetClipRect(ctx.sdl, &clip);
  ctx.drawChildrenOf(this);
  // A null rectangle turns clipping off, as it was before.
  SDL_RenderSetClipRect(ctx.sdl, hadClip ? &old : nullptr);
}

}  // namespace eng
