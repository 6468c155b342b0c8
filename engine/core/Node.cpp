/*
 * Keeps the tree of nodes, places them in space and passes lifecycle changes down. Ownership sits
 * in children_, and childPtrs_ mirrors it in the same order, so both must change together. Drawing
 * order and transforms are worked out on request from cached pieces, sorted_ for the children and
 * cachedToParent_ for the node's own placement, each with a dirty flag. Timers go to the
 * director's scheduler; actions stay owned by the node, which is registered there as their target.
 */
#include "engine/core/Node.h"


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "engine/core/Action.h"
#include "engine/core/Director.h"

namespace eng {
namespace {

// The cosine and sine of a turn of `degrees`, exact for whole quarter turns: a node spun in by
// two whole turns stands straight again (sin 720° in floats is not 0), so its picture is drawn
// as a straight copy, not as two turned triangles, and lands on the pixels a straight one does.
void turnOf(float degrees, float& cs, float& sn) {
  const float quarters = degrees / 90.0f;
  if (quarters == std::floor(quarters) && std::fabs(quarters) < 1e6f) {
    static constexpr float kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    // The bound above keeps the cast within int, and the second modulo brings negatives into 0 to
    // 3. 450° is 5 quarters, index 1; -90° is -1, index 3, so cosine 0 and sine -1.
    const int q = ((static_cast<int>(quarters) % 4) + 4) % 4;
    cs = kCos[q];
    sn = kSin[q];
    return;
  }
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  cs = std::cos(rad);
  sn = std::sin(rad);
}

// One counter for all nodes, so a larger value means later; it settles the order among siblings of
// equal z.
uint64_t g_arrival = 0;
}

Node::Node() : arrival_(++g_arrival) {}

Node::~Node() {
  // Everything that could call back into this node goes first.
  Director* d = Director::get();
  d->scheduler().unscheduleAll(this);
  d->scheduler().removeActionTarget(this);
  d->input().removeListenersOf(this);
  for (auto& a : actions_) a->stop();
  actions_.clear();
  for (Node* c : childPtrs_) c->parent_ = nullptr;
  children_.clear();
}

// ---- tree ------------------------------------------------------------------------------------

void Node::addChildNode(std::unique_ptr<Node> child, int localZOrder, int tag) {
  if (!child) return;
  Node* raw = child.get();
  if (raw->parent_) return;  // a node has one parent
  raw->parent_ = this;
  raw->localZ_ = localZOrder;
  // Stamped again on adding, so a node built early but added last still sorts after siblings of
  // equal z.
  raw->arrival_ = ++g_arrival;
  if (tag != -1) raw->tag_ = tag;
  children_.push_back(std::move(child));
  childPtrs_.push_back(raw);
  sortDirty_ = true;
  // The links are in place by now, so onEnter can use parent(). Under a parent that is not
  // running, the child waits for that parent's onEnter.
  if (running_) raw->setRunningRecursive(true);
  onChildAdded(raw);
}

void Node::detachChild(Node* child, std::vector<std::unique_ptr<Node>>* graveyard) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  childPtrs_.erase(std::find(childPtrs_.begin(), childPtrs_.end(), child));
  sortDirty_ = true;
  if (child->running_) child->setRunningRecursive(false);
  child->parent_ = nullptr;
  // Stop what could call into the node now; free its memory once the frame is over.
  Director* d = Director::get();
  // Descendants are listed too, hidden ones included, because each may have timers, actions or
  // listeners of its own.
  std::vector<Node*> subtree;
  child->collectInDrawingOrder(subtree);
  for (Node* n : subtree) {
    d->scheduler().unscheduleAll(n);
    d->scheduler().removeActionTarget(n);
    d->input().removeListenersOf(n);
  }
  if (graveyard) graveyard->push_back(std::move(owned));
  else d->bury(std::move(owned));
}

void Node::removeFromParent() {
  if (parent_) parent_->detachChild(this, nullptr);
}

void Node::removeAllChildren() {
  while (!childPtrs_.empty()) detachChild(childPtrs_.back(), nullptr);
}

Node* Node::getChildByTag(int tag) const {
  for (Node* c : childPtrs_)
    if (c->tag_ == tag) return c;
  return nullptr;
}

const std::vector<Node*>& Node::sortedChildren() const {
  // Pairs of z and arrival (0, 5), (0, 3) and (-1, 9) come out as (-1, 9), (0, 3), (0, 5). Callers
  // get a reference to this cache, so a later re-sort changes what they hold.
  if (sortDirty_ || sorted_.size() != childPtrs_.size()) {
    sorted_ = childPtrs_;
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const Node* a, const Node* b) {
      if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
      return a->arrival_ < b->arrival_;
    });
    sortDirty_ = false;
  }
  return sorted_;
}

void Node::setLocalZOrder(int z) {
  localZ_ = z;
  // A fresh stamp even when z is unchanged: the node moves in front of its siblings of equal z.
  arrival_ = ++g_arrival;
  if (parent_) parent_->sortDirty_ = true;
}

void Node::collectPass(std::vector<std::pair<float, Node*>>& out) {
  const auto& kids = sortedChildren();
  size_t i = 0;
  // Children below zero go under their parent: z values of -1, 0 and 2 give -1, this node, 0, 2,
  // each child with its whole subtree.
  for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->collectPass(out);
  out.emplace_back(globalZ_, this);
  for (; i < kids.size(); ++i) kids[i]->collectPass(out);
}

void Node::collectInDrawingOrder(std::vector<Node*>& out) {
  std::vector<std::pair<float, Node*>> pass;
  collectPass(pass);
  // Stable, so equal global orders keep tree order. Global order is not inherited: a child left at
  // 0 under a node at 1 is drawn before it.
  std::stable_sort(pass.begin(), pass.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  out.reserve(out.size() + pass.size());
  for (auto& p : pass) out.push_back(p.second);
}

// ---- space -----------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
  if (!dirty_) return cachedToParent_;
  const float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
  float cs, sn;
  turnOf(rotation_, cs, sn);
  // Clockwise on screen with y up: x' = x cos + y sin, y' = -x sin + y cos.
  AffineTransform t;
  t.a = cs * scaleX_;
  t.b = -sn * scaleX_;
  t.c = sn * scaleY_;
  t.d = cs * scaleY_;
  float px = position_.x, py = position_.y;
  if (ignoreAnchor_) {
    px += ax;
    py += ay;
  }
  // Picks the shift that lands the anchor on p. Unrotated, with width 100, anchor 0.5, x 20 and
  // scale 0.5, ax is 50 and tx is 20 - 25 = -5. With the anchor ignored, px is 70 and tx 45, or 20
  // at scale 1, the position itself.
  t.tx = px - (t.a * ax + t.c * ay);
  t.ty = py - (t.b * ax + t.d * ay);
  cachedToParent_ = t;
  dirty_ = false;
  return t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Going up, each parent is multiplied on the left, so the node's own transform applies first.
  // The product is not cached, since dirty_ knows nothing of changes in ancestors.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

std::optional<AffineTransform> Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  if (auto toNode = worldToNodeTransform()) return toNode->apply(world);
  const float nowhere = std::numeric_limits<float>::quiet_NaN();
  return {nowhere, nowhere};
}
Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::worldBoundingBox() const {
  return nodeToWorldTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

bool Node::isCollapsed() const {
  return scaleX_ == 0 || scaleY_ == 0 || hasCollapsedAncestor();
}

bool Node::hasCollapsedAncestor() const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n->scaleX_ == 0 || n->scaleY_ == 0) return true;
  return false;
}

bool Node::meetsInWorld(const Node* other) const {
  if (!other || hasCollapsedAncestor() || other->hasCollapsedAncestor()) return false;
  return worldBoundingBox().intersectsRect(other->worldBoundingBox());
}

bool Node::containsWorldPoint(Vec2 world) const {
  if (isCollapsed()) return false;
  // Tested in node space, so a turned node is matched by its true rectangle, not by the larger box
  // worldBoundingBox() gives.
  auto toNode = worldToNodeTransform();
  return toNode && Rect(0, 0, contentSize_.width, contentSize_.height)
                       .containsPoint(toNode->apply(world));
}

// ---- actions ---------------------------------------------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
  if (!action) return nullptr;
  Action* raw = action.get();
  raw->bornFrame = Director::get()->scheduler().frame();
  raw->start(this);
  actions_.push_back(std::move(action));
  Director::get()->scheduler().addActionTarget(this);
  return raw;
}

void Node::stopAllActions() {
  // Actions are only marked here; the scheduler frees them when it is not stepping them.
  for (auto& a : actions_) a->stop();
}

void Node::stopAction(Action* action) {
  for (auto& a : actions_)
    if (a.get() == action) a->stop();
}

// Stops the first match only; later actions with the same tag run on. Entries without a target are
// passed over.
void Node::stopActionByTag(int tag) {
  for (auto& a : actions_)
    if (a->target() && a->tag() == tag) {
      a->stop();
      return;
    }
}

Action* Node::getActionByTag(int tag) const {
  for (auto& a : actions_)
    if (a->target() && a->tag() == tag) return a.get();
  return nullptr;
}

int Node::numberOfRunningActions() const {
  int n = 0;
  for (auto& a : actions_)
    if (a->target() && !a->isDone()) ++n;
  return n;
}

// ---- timers ----------------------------------------------------------------------------------

void Node::schedule(Callback cb, std::string key, float interval, unsigned repeat, float delay) {
  Director::get()->scheduler().schedule(this, std::move(cb), std::move(key), interval, repeat,
                                        delay);
}

void Node::scheduleOnce(Callback cb, float delay, std::string key) {
  // The repeat value counts extra runs, so 0 means a single one.
  Director::get()->scheduler().schedule(this, std::move(cb), std::move(key), 0, 0, delay);
}

void Node::unschedule(const std::string& key) { Director::get()->scheduler().unschedule(this, key); }
void Node::unscheduleAllCallbacks() { Director::get()->scheduler().unscheduleAll(this); }
bool Node::isScheduled(const std::string& key) const {
  return Director::get()->scheduler().isScheduled(this, key);
}

// ---- lifecycle -------------------------------------------------------------------------------

void Node::setRunningRecursive(bool running) {
  if (running) onEnter();
  else onExit();
}

void Node::onEnter() {
  // Set before the loop, so a child added by a callback is entered by addChildNode(); the loop
  // walks a copy because childPtrs_ may change under it. An override must call this, or the node
  // and its children do not become running.
  running_ = true;
  for (Node* c : std::vector<Node*>(childPtrs_)) c->onEnter();
}

void Node::onExit() {
  running_ = false;
  for (Node* c : std::vector<Node*>(childPtrs_)) c->onExit();
}

// ---- layer, scene ----------------------------------------------------------------------------

Layer::Layer(std::string traceName) : traceName_(std::move(traceName)) {
  // With the anchor in the middle but ignored for placement, position (0, 0) puts the corner at
  // the origin, while scaling and turning happen about the centre. The window size is read once,
  // here.
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::get()->winSize());
}

Scene::Scene() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::get()->winSize());
}

std::unique_ptr<Scene> Scene::with(std::unique_ptr<Node> layer) {
  auto scene = Scene::create();
  // The tag -1 leaves the layer's own tag as it is. A null layer is ignored, which gives an empty
  // scene.
  scene->addChildNode(std::move(layer), 0, -1);
  return scene;
}

}  // namespace eng
