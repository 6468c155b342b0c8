/*
 * Turns a touch into picture changes and listener events. began stores the enclosing scroll view
 * in scroll_, and the later handlers pass the touch on to it until ended or cancelled clears the
 * pointer. cancelled_ marks a press already reported as Canceled: its remaining moves and its lift
 * still reach the scroll view, but no longer the listener.
 */
#include "engine/media/Button.h"

#include "engine/core/Director.h"
#include "engine/media/ScrollView.h"

namespace eng {

Button::Button() {
  TouchListener l;
  l.swallow = true;
  l.onBegan = [this](const Touch& t) { return began(t); };
  l.onMoved = [this](const Touch& t) { moved(t); };
  l.onEnded = [this](const Touch& t) { ended(t); };
  l.onCancelled = [this](const Touch& t) { cancelled(t); };
  Director::get()->input().addTouchListener(this, std::move(l));
}

Button::~Button() = default;

std::unique_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
  auto b = std::make_unique<Button>();
  b->normal_ = normal;
  b->pressedPicture_ = pressed.empty() ? normal : pressed;
  b->disabled_ = disabled.empty() ? normal : disabled;
  b->setTexture(normal);
  return b;
}

void Button::setEnabled(bool on) {
  enabled_ = on;
  // Set directly, since setPressed chooses between the pressed and normal pictures, never the
  // disabled one. Disabling in mid-press makes hitTest fail, so a lift that follows reports
  // Canceled, not Ended.
  pressed_ = false;
  // A button built without create has no pictures, so its texture is left alone.
  if (!normal_.empty()) setTexture(on ? normal_ : disabled_);
}

void Button::setPressed(bool on) {
  if (pressed_ == on) return;
  pressed_ = on;
  if (!normal_.empty()) setTexture(on ? pressedPicture_ : normal_);
}

ScrollView* Button::enclosingScrollView() const {
  for (Node* p = parent(); p; p = p->parent())
    if (auto* s = dynamic_cast<ScrollView*>(p)) return s;
  return nullptr;
}

bool Button::hitTest(Vec2 world) const {
  if (!enabled_) return false;
  for (const Node* n = this; n; n = n->parent())
    if (!n->isVisible()) return false;
  if (!containsWorldPoint(world)) return false;
  // Content scrolled out of its strip cannot be touched.
  if (ScrollView* sv = enclosingScrollView(); sv && !sv->viewContains(world)) return false;
  return true;
}

void Button::emit(TouchEvent e) {
  // Calls a copy, so the running function stays alive if it replaces listener_.
  if (Listener l = listener_) l(this, e);
}

bool Button::began(const Touch& t) {
  if (!hitTest(t.location)) return false;
  cancelled_ = false;
  scroll_ = enclosingScrollView();
  if (scroll_) scroll_->childTouchBegan(t);
  setPressed(true);
  emit(TouchEvent::Began);
  return true;
}

void Button::moved(const Touch& t) {
  if (cancelled_) {
    if (scroll_) scroll_->childTouchMoved(t);
    return;
  }
  if (scroll_ && scroll_->childTouchMoved(t)) {
    // The finger is dragging the strip: the press is over.
    cancelled_ = true;
    setPressed(false);
    emit(TouchEvent::Canceled);
    return;
  }
  // Sliding off the button drops the highlight and sliding back restores it; Moved is sent either
  // way.
  setPressed(hitTest(t.location));
  emit(TouchEvent::Moved);
}

void Button::ended(const Touch& t) {
  if (scroll_) scroll_->childTouchEnded(t);
  scroll_ = nullptr;
  if (cancelled_) return;
  bool inside = hitTest(t.location);
  setPressed(false);
  emit(inside ? TouchEvent::Ended : TouchEvent::Canceled);
}

void Button::cancelled(const Touch& t) {
  if (scroll_) scroll_->childTouchEnded(t);
  scroll_ = nullptr;
  if (cancelled_) return;
  cancelled_ = true;
  setPressed(false);
  emit(TouchEvent::Canceled);
}

}  // namespace eng
