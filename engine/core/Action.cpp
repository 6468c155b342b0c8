/*
 * Implements the node actions, their easing curves and the act functions that build them. An
 * action is started on a node and then stepped with frame time; interval actions turn elapsed time
 * into a fraction for update, and finish runs once at the end. Sequences and repeats feed the time
 * one run leaves over to the next, so start must come before step and the returned remainder
 * matters. A call-back may stop the tree it runs in, which clears target_, so composites test that
 * pointer after each child step.
 */
#include "engine/core/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node.h"

namespace eng {
namespace {
// Frame times are sums of 1/60; a hair of slack keeps 60 frames from falling short of 1 s.
constexpr double kEps = 1e-7;
}

void Action::start(Node* target) {
  target_ = target;
  done_ = false;
}

void IntervalAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
}

// With a duration of 0.5, 0.48 elapsed and a dt of 0.05, elapsed_ becomes 0.53: the action ends
// and hands back 0.03. An action that is done or has no target hands dt back untouched.
double IntervalAction::step(double dt) {
  if (done_ || !target_) return dt;
  elapsed_ += dt;
  // A zero duration ends here, before the division below.
  if (elapsed_ + kEps >= duration_) {
    update(1.0f);
    finish();
    done_ = true;
    // Ending within kEps of the duration can make the difference negative, hence the floor at 0.
    return std::max(0.0, elapsed_ - duration_);
  }
  update(static_cast<float>(elapsed_ / duration_));
  return 0;
}

double InstantAction::step(double dt) {
  if (done_ || !target_) return dt;
  done_ = true;
  execute();
  return dt;
}

namespace {

template <class Self, class Base>
struct Cloneable : Base {
  using Base::Base;
  // Copies the whole object, running state included, so a clone has to be started before it is
  // stepped.
  std::unique_ptr<Action> clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

// ---- interval actions ----------------------------------------------------------------------

// Moves stack: each frame a move adds only the change since its last frame, so a move and a
// jump (or two moves) running together add up, and a node pushed meanwhile keeps the push.
struct MoveBy : IntervalAction {
  // origin is the starting point plus all pushes from elsewhere; previous is the position this
  // move wrote last.
  Vec2 delta, origin, previous;
  MoveBy(double d, Vec2 v) : IntervalAction(d), delta(v) {}
  void start_(Node* t) {
    IntervalAction::start(t);
    origin = previous = t->position();
  }
  void start(Node* t) override { start_(t); }
  // Whatever moved the node since previous is added to origin. From x = 0 with delta (100, 0),
  // half way writes 50; if something pushes the node to 60, origin becomes 10 and the move ends at
  // 110.
  void update(float k) override {
    Vec2 now = target_->position();
    origin = origin + (now - previous);
    Vec2 next = origin + delta * k;
    target_->setPosition(next);
    previous = next;
  }
  std::unique_ptr<Action> clone() const override { return std::make_unique<MoveBy>(*this); }
};

struct MoveTo final : MoveBy {
  Vec2 to;
  bool disturbed = false;
  MoveTo(double d, Vec2 p) : MoveBy(d, {}), to(p) {}
  void start(Node* t) override {
    start_(t);
    delta = to - t->position();
    disturbed = false;
  }
  void update(float k) override {
    // Must be tested before MoveBy::update overwrites previous. Once set it stays, so a pushed
    // node keeps its push at the end instead of snapping to the point.
    disturbed = disturbed || !(target_->position() == previous);
    MoveBy::update(k);
  }
  // Land exactly on the point (no float drift) when nothing else moved the node. Only here,
  // at the end of the move's time: an eased fraction reaches 1 on the way too (back out,
  // elastic out), and snapping then would cut the overshoot off.
  void finish() override {
    if (!disturbed && target_->position() == previous) {
      target_->setPosition(to);
      previous = to;
    }
  }
  std::unique_ptr<Action> clone() const override { return std::make_unique<MoveTo>(*this); }
};

struct JumpBy : IntervalAction {
  // done is the offset applied so far. Each update adds only the difference, so jumps stack with
  // moves.
  Vec2 delta, done;
  float height;
  int jumps;
  JumpBy(double d, Vec2 v, float h, int n) : IntervalAction(d), delta(v), height(h), jumps(n) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    done = {};
  }
  // Each hop is a parabola with its top at height. With height 100 and 2 jumps, k = 0.25 gives
  // frac 0.5 and y = 100 above the line of travel, and k = 0.5 gives frac 0, back on it.
  Vec2 offsetAt(float k) const {
    float frac = std::fmod(k * static_cast<float>(jumps), 1.0f);
    // An ease may push k past 1; without this the node would begin another hop.
    if (k >= 1.0f) frac = 0;
    float y = height * 4 * frac * (1 - frac);
    return {delta.x * k, y + delta.y * k};
  }
  void update(float k) override {
    Vec2 now = offsetAt(k);
    target_->setPosition(target_->position() + (now - done));
    done = now;
  }
  std::unique_ptr<Action> clone() const override { return std::make_unique<JumpBy>(*this); }
};

struct JumpTo final : JumpBy {
  Vec2 to;
  JumpTo(double d, Vec2 p, float h, int n) : JumpBy(d, {}, h, n), to(p) {}
  void start(Node* t) override {
    JumpBy::start(t);
    // The distance is fixed here and no finish corrects it, so a push during the jump shifts the
    // landing point by the same amount.
    delta = to - t->position();
  }
  std::unique_ptr<Action> clone() const override { return std::make_unique<JumpTo>(*this); }
};

struct RotateTo final : Cloneable<RotateTo, IntervalAction> {
  float to, from = 0;
  RotateTo(double d, float deg) : Cloneable(d), to(deg) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    from = t->rotation();
  }
  // Interpolates the plain numbers with no shortest way round: from 350 to 10 turns back through
  // 180.
  void update(float k) override { target_->setRotation(from + (to - from) * k); }
};

struct RotateBy final : Cloneable<RotateBy, IntervalAction> {
  float by, from = 0;
  RotateBy(double d, float deg) : Cloneable(d), by(deg) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    from = t->rotation();
  }
  void update(float k) override { target_->setRotation(from + by * k); }
};

struct ScaleTo final : Cloneable<ScaleTo, IntervalAction> {
  float toX, toY, fromX = 1, fromY = 1;
  bool relative;
  ScaleTo(double d, float sx, float sy, bool rel)
      : Cloneable(d), toX(sx), toY(sy), relative(rel) {}
  float endX = 1, endY = 1;
  void start(Node* t) override {
    IntervalAction::start(t);
    fromX = t->scaleX();
    fromY = t->scaleY();
    // A relative scale multiplies the scale found at start: 1.5 on a node at 2 ends at 3, and
    // repeating it ends at 4.5.
    endX = relative ? fromX * toX : toX;
    endY = relative ? fromY * toY : toY;
  }
  void update(float k) override {
    target_->setScale(fromX + (endX - fromX) * k, fromY + (endY - fromY) * k);
  }
};

struct FadeTo final : Cloneable<FadeTo, IntervalAction> {
  uint8_t to, from = 255;
  FadeTo(double d, uint8_t o) : Cloneable(d), to(o) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    from = t->opacity();
  }
  void update(float k) override {
    float v = static_cast<float>(from) + (static_cast<float>(to) - from) * k;
    // An ease can overshoot: fading from 0 to 255 at k = 1.2 gives 306, which would wrap to 50 in
    // a uint8_t, so it is clamped first.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))));
  }
};

struct Delay final : Cloneable<Delay, IntervalAction> {
  using Cloneable::Cloneable;
  void update(float) override {}
};

struct Animate final : Cloneable<Animate, IntervalAction> {
  std::vector<std::string> frames;
  double perFrame;
  bool restoreFirst;
  // -1 matches no frame, so the first update after a start sets a picture.
  int shown = -1;
  Animate(std::vector<std::string> f, double d, bool restore)
      : Cloneable(d * static_cast<double>(f.size())), frames(std::move(f)), perFrame(d),
        restoreFirst(restore) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    shown = -1;
  }
  // With three frames of 0.1 s, 0.25 s elapsed gives index 2, and at 0.3 s the index 3 is held to
  // 2. The 1e-6 keeps a time a hair short of a frame border from showing the old frame once more.
  void update(float k) override {
    if (frames.empty()) return;
    int n = static_cast<int>(frames.size());
    // Frame i shows from i*delay; the last one stays up for its whole delay.
    int i = std::min(n - 1, static_cast<int>(std::floor(elapsed_ / perFrame + 1e-6)));
    if (k >= 1.0f && restoreFirst) i = 0;
    if (i != shown) {
      shown = i;
      target_->setPictureByName(frames[static_cast<size_t>(i)]);
    }
  }
};

// ---- instant actions -----------------------------------------------------------------------

struct ShowHide final : Cloneable<ShowHide, InstantAction> {
  bool visible;
  explicit ShowHide(bool v) : visible(v) {}
  void execute() override { target_->setVisible(visible); }
};

struct Place final : Cloneable<Place, InstantAction> {
  Vec2 p;
  explicit Place(Vec2 q) : p(q) {}
  void execute() override { target_->setPosition(p); }
};

struct Call final : Cloneable<Call, InstantAction> {
  std::function<void(Node*)> fn;
  explicit Call(std::function<void(Node*)> f) : fn(std::move(f)) {}
  void execute() override {
    if (fn) fn(target_);
  }
};

struct RemoveSelf final : Cloneable<RemoveSelf, InstantAction> {
  void execute() override { target_->removeFromParent(); }
};

// ---- composites ----------------------------------------------------------------------------

std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& list) {
  std::vector<ActionPtr> copy;
  copy.reserve(list.size());
  for (auto& a : list) copy.push_back(a->clone());
  return copy;
}

struct Sequence final : Action {
  std::vector<ActionPtr> list;
  size_t at = 0;
  double total = 0;
  explicit Sequence(std::vector<ActionPtr> l) : list(std::move(l)) {
    for (auto& a : list) total += a->duration();
  }
  double duration() const override { return total; }
  void start(Node* t) override {
    Action::start(t);
    at = 0;
    if (!list.empty()) list[0]->start(t);
  }
  // Take a 0.1 s delay, a call and a 0.2 s delay, stepped by 0.15: the first returns 0.05, the
  // call passes it on, and the last starts and uses it, all in one frame. An empty list is done at
  // once and returns dt.
  double step(double dt) override {
    if (done_ || !target_) return dt;
    double left = dt;
    while (at < list.size()) {
      left = list[at]->step(left);
      // A call-back in the list may have stopped us (or our target's actions).
      if (!target_) return 0;
      if (!list[at]->isDone()) return 0;
      // Starting a child only now lets it read the position, scale or angle its predecessor left.
      if (++at < list.size()) list[at]->start(target_);
    }
    done_ = true;
    return left;
  }
  void stop() override {
    if (at < list.size()) list[at]->stop();
    Action::stop();
  }
  std::unique_ptr<Action> clone() const override {
    return std::make_unique<Sequence>(cloneAll(list));
  }
};

struct Spawn final : Action {
  std::vector<ActionPtr> list;
  double total = 0;
  explicit Spawn(std::vector<ActionPtr> l) : list(std::move(l)) {
    for (auto& a : list) total = std::max(total, a->duration());
  }
  double duration() const override { return total; }
  void start(Node* t) override {
    Action::start(t);
    for (auto& a : list) a->start(t);
  }
  // Every child still running gets the full dt, and the smallest remainder of those ending in the
  // last frame is returned. Children of 0.1 and 0.3 s stepped by 0.2 twice: the first frame
  // returns 0, the second 0.1.
  double step(double dt) override {
    if (done_ || !target_) return dt;
    double left = dt;
    bool all = true;
    for (auto& a : list) {
      if (!a->isDone()) {
        double l = a->step(dt);
        if (!target_) return 0;
        if (a->isDone()) left = std::min(left, l);
      }
      all = all && a->isDone();
    }
    if (!all) return 0;
    done_ = true;
    return left;
  }
  void stop() override {
    for (auto& a : list) a->stop();
    Action::stop();
  }
  std::unique_ptr<Action> clone() const override {
    return std::make_unique<Spawn>(cloneAll(list));
  }
};

// Repeats its inner action; times == 0 means forever. A repetition of no length runs once a
// frame, so an instant body can never spin the frame forever.
struct Repeat final : Action {
  ActionPtr inner;
  unsigned times;
  unsigned count = 0;
  Repeat(ActionPtr a, unsigned n) : inner(std::move(a)), times(n) {}
  double duration() const override {
    return times == 0 ? INFINITY : inner->duration() * static_cast<double>(times);
  }
  void start(Node* t) override {
    Action::start(t);
    count = 0;
    inner->start(t);
  }
  // A 0.1 s body run 3 times and stepped by 0.25 finishes twice and gives its third run the last
  // 0.05. Once the count is reached, the rest goes back to the caller.
  double step(double dt) override {
    if (done_ || !target_) return dt;
    double left = dt;
    bool zeroLength = inner->duration() <= 0;
    for (;;) {
      left = inner->step(left);
      if (!target_) return 0;
      if (!inner->isDone()) return 0;
      ++count;
      if (times != 0 && count >= times) {
        done_ = true;
        return left;
      }
      inner->start(target_);
      // The next run is already started but waits for the next frame; an instant body repeated 3
      // times therefore takes 3 frames.
      if (zeroLength || left <= 0) return 0;
    }
  }
  void stop() override {
    inner->stop();
    Action::stop();
  }
  std::unique_ptr<Action> clone() const override {
    return std::make_unique<Repeat>(inner->clone(), times);
  }
};

// ---- easing --------------------------------------------------------------------------------

struct Ease final : IntervalAction {
  std::unique_ptr<IntervalAction> inner;
  std::function<float(float)> curve;
  Ease(std::unique_ptr<IntervalAction> a, std::function<float(float)> c)
      : IntervalAction(a->duration()), inner(std::move(a)), curve(std::move(c)) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    inner->start(t);
  }
  void update(float k) override { inner->update(curve(k)); }
  void finish() override { inner->finish(); }
  void stop() override {
    inner->stop();
    IntervalAction::stop();
  }
  std::unique_ptr<Action> clone() const override {
    // The cast relies on each interval action's clone returning an interval action; a new one that
    // returns something else breaks it.
    auto copy = std::unique_ptr<IntervalAction>(static_cast<IntervalAction*>(inner->clone().release()));
    return std::make_unique<Ease>(std::move(copy), curve);
  }
};

// Only a single interval action can be eased: sequences, spawns, repeats and instant actions come
// back unchanged.
ActionPtr wrap(ActionPtr a, std::function<float(float)> curve) {
  auto* interval = dynamic_cast<IntervalAction*>(a.get());
  if (!interval) return a;  // nothing to reshape
  a.release();
  return std::make_unique<Ease>(std::unique_ptr<IntervalAction>(interval), std::move(curve));
}

}  // namespace

// ---- curves ----------------------------------------------------------------------------------

namespace ease {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
}
// Dips below 0 first: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
float backIn(float t) { return t * t * ((kBack + 1) * t - kBack); }
// backIn turned round, 1 - backIn(1 - t): it passes 1 and comes back, so 0.5 gives about 1.088.
float backOut(float t) {
  t -= 1;
  return t * t * ((kBack + 1) * t + kBack) + 1;
}
float backInOut(float t) {
  const float s = kBack * 1.525f;
  t *= 2;
  if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
  t -= 2;
  return (t * t * ((s + 1) * t + s)) / 2 + 1;
}
float elasticIn(float t, float period) {
  // The ends are returned exactly, as the wave leaves a remainder of up to about 0.001 at t = 0.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float s = period / 4;
  t -= 1;
  return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}
float elasticOut(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // The quarter-period shift starts the sine at -1, cancelling the 1 at t = 0. The result first
  // reaches 1 at t = s, 0.075 for a period of 0.3, and then overshoots.
  const float s = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}
float elasticInOut(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float s = period / 4;
  t = t * 2 - 1;
  if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5f + 1;
}
// Stays within 0 and 1, so it adds no overshoot: 0.25 gives about 0.146.
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }
}  // namespace ease

// ---- makers ----------------------------------------------------------------------------------

namespace act {

ActionPtr moveTo(double d, Vec2 p) { return std::make_unique<MoveTo>(d, p); }
ActionPtr moveBy(double d, Vec2 v) { return std::make_unique<MoveBy>(d, v); }
ActionPtr jumpTo(double d, Vec2 p, float h, int n) { return std::make_unique<JumpTo>(d, p, h, n); }
ActionPtr jumpBy(double d, Vec2 v, float h, int n) { return std::make_unique<JumpBy>(d, v, h, n); }
ActionPtr rotateTo(double d, float deg) { return std::make_unique<RotateTo>(d, deg); }
ActionPtr rotateBy(double d, float deg) { return std::make_unique<RotateBy>(d, deg); }
ActionPtr scaleTo(double d, float s) { return std::make_unique<ScaleTo>(d, s, s, false); }
ActionPtr scaleTo(double d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy, false); }
ActionPtr scaleBy(double d, float s) { return std::make_unique<ScaleTo>(d, s, s, true); }
ActionPtr scaleBy(double d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy, true); }
ActionPtr fadeTo(double d, uint8_t o) { return std::make_unique<FadeTo>(d, o); }
ActionPtr fadeIn(double d) { return std::make_unique<FadeTo>(d, 255); }
ActionPtr fadeOut(double d) { return std::make_unique<FadeTo>(d, 0); }
ActionPtr delay(double d) { return std::make_unique<Delay>(d); }
ActionPtr show() { return std::make_unique<ShowHide>(true); }
ActionPtr hide() { return std::make_unique<ShowHide>(false); }
ActionPtr place(Vec2 p) { return std::make_unique<Place>(p); }
ActionPtr call(std::function<void()> fn) {
  return std::make_unique<Call>([f = std::move(fn)](Node*) {
    // The lambda around f is never empty itself, so Call's own test cannot catch an empty fn.
    if (f) f();
  });
}
ActionPtr callN(std::function<void(Node*)> fn) { return std::make_unique<Call>(std::move(fn)); }
ActionPtr removeSelf() { return std::make_unique<RemoveSelf>(); }
ActionPtr animate(std::vector<std::string> frames, double perFrame, bool restoreFirst) {
  return std::make_unique<Animate>(std::move(frames), perFrame, restoreFirst);
}
ActionPtr sequence(std::vector<ActionPtr> list) {
  // Sequence dereferences every entry, so null ones go first; a caller may pass null for a step to
  // leave out.
  std::erase(list, nullptr);
  return std::make_unique<Sequence>(std::move(list));
}
ActionPtr spawn(std::vector<ActionPtr> list) {
  std::erase(list, nullptr);
  return std::make_unique<Spawn>(std::move(list));
}
ActionPtr repeat(ActionPtr a, unsigned times) {
  // Repeat reads 0 as forever, so zero repetitions become an empty sequence that ends on its first
  // step; the action given is dropped.
  if (times == 0) return sequence({});
  return std::make_unique<Repeat>(std::move(a), times);
}
ActionPtr repeatForever(ActionPtr a) { return std::make_unique<Repeat>(std::move(a), 0); }

ActionPtr easeBackInOut(ActionPtr a) { return wrap(std::move(a), ease::backInOut); }
ActionPtr easeBackOut(ActionPtr a) { return wrap(std::move(a), ease::backOut); }
ActionPtr easeBackIn(ActionPtr a) { return wrap(std::move(a), ease::backIn); }
ActionPtr easeElasticIn(ActionPtr a, float p) {
  return wrap(std::move(a), [p](float t) { return ease::elasticIn(t, p); });
}
ActionPtr easeElasticOut(ActionPtr a, float p) {
  return wrap(std::move(a), [p](float t) { return ease::elasticOut(t, p); });
}
ActionPtr easeElasticInOut(ActionPtr a, float p) {
  return wrap(std::move(a), [p](float t) { return ease::elasticInOut(t, p); });
}
ActionPtr easeSineInOut(ActionPtr a) { return wrap(std::move(a), ease::sineInOut); }

}  // namespace act
}  // namespace eng
