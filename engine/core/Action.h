#pragma once
// Actions change a node over time. Each frame the action manager steps every running action
// with the frame's time; an action that finishes hands back the time it did not use, so a
// sequence of many short actions ends on the frame it should.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <functional>

#include "engine/core/Geometry.h"

namespace eng {

class Node;

class Action {
 public:
  virtual ~Action() = default;
  virtual void start(Node* target);
  // Advances by dt seconds. Returns the part of dt left over once the action is done
  // (0 while it is still running).
  virtual double step(double dt) = 0;
  virtual void stop() { target_ = nullptr; }
  virtual std::unique_ptr<Action> clone() const = 0;
  virtual double duration() const { return 0; }
  bool isDone() const { return done_; }
  Node* target() const { return target_; }
  void setTag(int t) { tag_ = t; }
  int tag() const { return tag_; }
  // The scheduler frame in which the action was run; it gets its first time a frame later.
  uint64_t bornFrame = 0;

 protected:
  Node* target_ = nullptr;
  bool done_ = false;
  int tag_ = -1;
};

using ActionPtr = std::unique_ptr<Action>;

// An action with a length; subclasses implement update(t) for t in [0, 1].
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double d) : duration_(d > 0 ? d : 0) {}
  void start(Node* target) override;
  double step(double dt) override;
  double duration() const override { return duration_; }
  double elapsed() const { return elapsed_; }
  // t is the (possibly eased) fraction: an ease may send it below 0 or above 1 and back, so
  // reaching 1 says nothing about the action being over.
  virtual void update(float t) = 0;
  // Called once, right after the last update, when the action's own time is used up: the
  // place for anything that must happen only at the very end (a move landing exactly on its
  // point). An ease hands it on to the action it wraps.
  virtual void finish() {}

 protected:
  double duration_;
  double elapsed_ = 0;
};

// An action that happens at once.
class InstantAction : public Action {
 public:
  double step(double dt) override;
  virtual void execute() = 0;
};

// ---- makers: the game builds actions with these --------------------------------------------
namespace act {

ActionPtr moveTo(double d, Vec2 p);
ActionPtr moveBy(double d, Vec2 delta);
ActionPtr jumpTo(double d, Vec2 p, float height, int jumps);
ActionPtr jumpBy(double d, Vec2 delta, float height, int jumps);
ActionPtr rotateTo(double d, float degrees);
ActionPtr rotateBy(double d, float degrees);
ActionPtr scaleTo(double d, float s);
ActionPtr scaleTo(double d, float sx, float sy);
ActionPtr scaleBy(double d, float s);
ActionPtr scaleBy(double d, float sx, float sy);
ActionPtr fadeTo(double d, uint8_t opacity);
ActionPtr fadeIn(double d);
ActionPtr fadeOut(double d);
ActionPtr delay(double d);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 p);
ActionPtr call(std::function<void()> fn);
// A call-back that is given the action's target.
ActionPtr callN(std::function<void(Node*)> fn);
ActionPtr removeSelf();
// Frame animation: swaps the target's picture by name, `delay` seconds per frame; with
// restoreFirst the first picture comes back at the end.
ActionPtr animate(std::vector<std::string> frames, double delayPerFrame, bool restoreFirst = false);

ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, unsigned times);
ActionPtr repeatForever(ActionPtr action);

// Easings wrap an interval action and reshape its time.
ActionPtr easeBackInOut(ActionPtr a);
ActionPtr easeBackOut(ActionPtr a);
ActionPtr easeBackIn(ActionPtr a);
ActionPtr easeElasticIn(ActionPtr a, float period = 0.3f);
ActionPtr easeElasticOut(ActionPtr a, float period = 0.3f);
ActionPtr easeElasticInOut(ActionPtr a, float period = 0.3f);
ActionPtr easeSineInOut(ActionPtr a);

// Variadic forms: seq(delay(1), show(), call(f)).
template <class... A>
ActionPtr seq(A&&... a) {
  std::vector<ActionPtr> v;
  (v.push_back(std::forward<A>(a)), ...);
  return sequence(std::move(v));
}
template <class... A>
ActionPtr together(A&&... a) {
  std::vector<ActionPtr> v;
  (v.push_back(std::forward<A>(a)), ...);
  return spawn(std::move(v));
}

}  // namespace act

// The easing curves themselves, for tests and for anyone who wants the numbers.
namespace ease {
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float sineInOut(float t);
}  // namespace ease

}  // namespace eng
