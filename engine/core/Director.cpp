#include "engine/core/Director.h"

#include <cmath>

#include "engine/base/Trace.h"

namespace eng {
namespace {
std::unique_ptr<Director>& instance() {
  static std::unique_ptr<Director> d;
  return d;
}

std::string sceneName(Scene* scene) {
  // A screen is a layer wrapped in a scene: the trace gives the name the layer declares.
  for (Node* c : scene->children())
    if (auto* layer = dynamic_cast<Layer*>(c)) return layer->traceName();
  return "Scene";
}
}  // namespace

Director::Director() = default;

Director::~Director() {
  // Members die in reverse order of declaration, the scheduler and input before the scenes;
  // every node of a scene unschedules itself and drops its listeners as it goes, so the
  // scenes are destroyed here, first. No onExit: a process that is ending runs no game code.
  pending_.reset();
  running_.reset();
  emptyGraveyard();
}

Director* Director::get() {
  auto& d = instance();
  if (!d) {
    d.reset(new Director());
    trace::setClock([] { return instance() ? instance()->time_ : 0.0; });
  }
  return d.get();
}

void Director::reset() {
  auto& d = instance();
  if (!d) return;
  // Nodes unregister from this director as they go, so it must outlive them.
  if (d->running_) d->running_->onExit();
  d->pending_.reset();
  d->running_.reset();
  d->graveyard_.clear();
  d.reset();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  if (!scene) return;
  if (running_) {
    replaceScene(std::move(scene));
    return;
  }
  pending_ = std::move(scene);
  applyPendingScene();
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
  if (!scene) return;  // a screen that could not be built leaves the running one up
  // A later request in the same frame wins; the earlier scene never runs.
  if (pending_) bury(std::move(pending_));
  pending_ = std::move(scene);
}

void Director::applyPendingScene() {
  if (!pending_) return;
  if (running_) {
    running_->onExit();
    if (touching_) input_.touchCancelled(touch_);
    std::unique_ptr<Scene> old = std::move(running_);
    running_ = std::move(pending_);
    input_.setRoot(running_.get());
    old.reset();
  } else {
    running_ = std::move(pending_);
    input_.setRoot(running_.get());
  }
  // A pause belongs to the scene that asked for it (its pop-up is gone with it): the new
  // scene starts running, or nothing could ever resume it.
  resume();
  trace::eventText("scene " + sceneName(running_.get()));
  running_->onEnter();
}

std::string Director::runningSceneName() const {
  return running_ ? sceneName(running_.get()) : std::string();
}

void Director::pause() {
  if (paused_) return;
  paused_ = true;
  trace::eventText("engine pause");
}

void Director::resume() {
  if (!paused_) return;
  paused_ = false;
  trace::eventText("engine resume");
}

void Director::stopAnimation() {
  animating_ = false;
  trace::eventText("engine stop");
}

void Director::startAnimation() {
  animating_ = true;
  trace::eventText("engine start");
}

void Director::end() {
  if (ended_) return;
  ended_ = true;
  trace::eventText("engine end");
}

namespace {
void (*g_frameEndWork)() = nullptr;
}

void Director::setFrameEndWork(void (*work)()) { g_frameEndWork = work; }

void Director::runFrame() {
  time_ += interval_;
  if (!animating_ || ended_) return;
  ++frames_;
  if (!paused_) scheduler_.update(interval_);
  applyPendingScene();
  emptyGraveyard();
  if (g_frameEndWork) g_frameEndWork();
  if (afterFrame_) afterFrame_();
}

void Director::bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

void Director::emptyGraveyard() {
  // Destroying a node can bury more (its children's own removals); loop until quiet.
  while (!graveyard_.empty()) {
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
  }
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
  designSize_ = design;
  policy_ = policy;
  designSet_ = true;
}

Size Director::winSize() const { return designSet_ ? designSize_ : frameSize_; }

Vec2 Director::convertToGL(Vec2 view) const {
  Size w = winSize();
  float sx = frameSize_.width > 0 ? w.width / frameSize_.width : 1;
  float sy = frameSize_.height > 0 ? w.height / frameSize_.height : 1;
  return {view.x * sx, w.height - view.y * sy};
}

Vec2 Director::convertToView(Vec2 design) const {
  Size w = winSize();
  float sx = w.width > 0 ? frameSize_.width / w.width : 1;
  float sy = w.height > 0 ? frameSize_.height / w.height : 1;
  return {design.x * sx, (w.height - design.y) * sy};
}

Touch Director::makeTouch(Vec2 view) {
  Touch t = touch_;
  t.previousLocation = touching_ ? touch_.location : convertToGL(view);
  t.locationInView = view;
  t.location = convertToGL(view);
  return t;
}

void Director::touchDown(Vec2 view) {
  if (ended_) return;
  if (touching_) touchUp(touch_.locationInView);  // one touch at a time
  touch_ = makeTouch(view);
  touch_.id = nextTouchId_++;
  touch_.startLocation = touch_.location;
  touching_ = true;
  input_.touchBegan(touch_);
  applyPendingScene();
  emptyGraveyard();
}

void Director::touchMove(Vec2 view) {
  if (!touching_ || ended_) return;
  touch_ = makeTouch(view);
  input_.touchMoved(touch_);
  applyPendingScene();
  emptyGraveyard();
}

void Director::touchUp(Vec2 view) {
  if (!touching_ || ended_) return;
  touch_ = makeTouch(view);
  touching_ = false;
  input_.touchEnded(touch_);
  applyPendingScene();
  emptyGraveyard();
}

void Director::touchCancel() {
  if (!touching_) return;
  touching_ = false;
  input_.touchCancelled(touch_);
  applyPendingScene();
  emptyGraveyard();
}

void Director::key(KeyCode k) {
  if (ended_) return;
  input_.keyPressed(k);
  input_.keyReleased(k);
  applyPendingScene();
  emptyGraveyard();
}

}  // namespace eng
