#pragma once
// The scene graph. A node owns its children; everything else holds plain pointers to nodes.
// Destroying a node first removes its actions, scheduled callbacks and input listeners, so
// nothing can call into a dead node.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

class Action;
class Director;
struct DrawContext;  // defined by the renderer

class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

  // --- tree ---------------------------------------------------------------------------------
  // Takes ownership and returns the child for further set-up: auto* s = addChild(Sprite::create(..)).
  template <class T>
  T* addChild(std::unique_ptr<T> child, int localZOrder = 0, int tag = -1) {
    T* raw = child.get();
    addChildNode(std::unique_ptr<Node>(std::move(child)), localZOrder, tag);
    return raw;
  }
  void addChildNode(std::unique_ptr<Node> child, int localZOrder, int tag);
  // Detaches this node from its parent at once (no more drawing, input, actions or timers) and
  // destroys it at the end of the frame, so a node may remove itself from its own callback.
  void removeFromParent();
  void removeAllChildren();
  Node* parent() const { return parent_; }
  const std::vector<Node*>& children() const { return childPtrs_; }
  Node* getChildByTag(int tag) const;
  // Children sorted by local z-order, order of arrival breaking ties.
  const std::vector<Node*>& sortedChildren() const;

  // --- placement ----------------------------------------------------------------------------
  // Values that are not numbers are refused (the node keeps its last good one): a NaN would
  // hide the node for good and poison every move that adds to it.
  void setPosition(Vec2 p) {
    if (!p.isFinite()) return;
    position_ = p;
    dirty_ = true;
  }
  void setPosition(float x, float y) { setPosition({x, y}); }
  Vec2 position() const { return position_; }
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  void setAnchorPoint(Vec2 a) { anchor_ = a; dirty_ = true; }
  Vec2 anchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s) { contentSize_ = s; dirty_ = true; }
  Size contentSize() const { return contentSize_; }
  void setScale(float s) { setScale(s, s); }
  void setScale(float sx, float sy) {
    if (!std::isfinite(sx) || !std::isfinite(sy)) return;
    scaleX_ = sx;
    scaleY_ = sy;
    dirty_ = true;
  }
  void setScaleX(float s) { setScale(s, scaleY_); }
  void setScaleY(float s) { setScale(scaleX_, s); }
  float scale() const { return scaleX_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Degrees; positive turns clockwise on screen.
  void setRotation(float deg) {
    if (!std::isfinite(deg)) return;
    rotation_ = deg;
    dirty_ = true;
  }
  float rotation() const { return rotation_; }
  // A layer or scene ignores its anchor for placement: its origin sits at its position.
  void setIgnoreAnchorPointForPosition(bool on) { ignoreAnchor_ = on; dirty_ = true; }
  bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
  // The layer that is the whole screen: its own scale is the view's (a squash that makes room
  // for the banner), so the frame is drawn with it at full size and whoever shows the frame
  // stretches the finished picture into the part of the screen the layer covers.
  void setScreenView(bool on) { screenView_ = on; }
  bool isScreenView() const { return screenView_; }

  // --- look ---------------------------------------------------------------------------------
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t opacity() const { return opacity_; }
  // When on, children are drawn with this node's opacity multiplied in.
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setColor(Color3B c) { color_ = c; }
  Color3B color() const { return color_; }

  // --- order --------------------------------------------------------------------------------
  void setLocalZOrder(int z);
  int localZOrder() const { return localZ_; }
  // Nodes with a higher global order are drawn (and touched) after every lower one.
  void setGlobalZOrder(float z) { globalZ_ = z; }
  float globalZOrder() const { return globalZ_; }
  uint64_t orderOfArrival() const { return arrival_; }

  // --- identity -----------------------------------------------------------------------------
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& name() const { return name_; }

  // --- space --------------------------------------------------------------------------------
  // Node space -> parent space, with anchor, scale, rotation and position.
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  // None while the node is collapsed (see isCollapsed).
  std::optional<AffineTransform> worldToNodeTransform() const;
  // Under a collapsed ancestor no local point matches: the answer is then NaN, which no box
  // contains and which placement refuses, so a box test in that space misses everywhere.
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // The axis-aligned box of the transformed content rectangle, in the parent's space.
  Rect boundingBox() const;
  // The same box in world space: compare nodes with different parents with this (a tool in
  // the level against a target in a pop-up that is still scaling in). Under a collapsed
  // ancestor it has no area, so it contains and meets nothing.
  Rect worldBoundingBox() const;
  // True when this node or an ancestor has a scale of 0 on either axis: it covers no area on
  // screen, has no inverse transform, and no touch can land on it.
  bool isCollapsed() const;
  // True when an ancestor (not the node itself) has a scale of 0 on either axis: the node is in
  // something not on screen yet, such as a pop-up about to scale in.
  bool hasCollapsedAncestor() const;
  // Is this world point on the node's content rectangle? Never while collapsed. Visibility is
  // left to the caller (a hidden target may still be meant to catch a drop).
  bool containsWorldPoint(Vec2 world) const;
  // Do the two nodes' world boxes meet (touching edges count)? A node that is itself at scale
  // 0 still meets at its point, as a target that grows from nothing; a node under a collapsed
  // ancestor meets nothing. False for a null other.
  bool meetsInWorld(const Node* other) const;

  // --- actions ------------------------------------------------------------------------------
  Action* runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  int numberOfRunningActions() const;

  // --- scheduled callbacks ------------------------------------------------------------------
  using Callback = std::function<void(float dt)>;
  // Every `interval` seconds (0: every frame) after `delay`, `repeat` extra times after the
  // first (kRepeatForever for no end). Scheduling a key that is already pending replaces it.
  void schedule(Callback cb, std::string key, float interval = 0, unsigned repeat = kRepeatForever,
                float delay = 0);
  // Once after `delay` seconds; zero or negative runs on the next frame.
  void scheduleOnce(Callback cb, float delay, std::string key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  // --- lifecycle ----------------------------------------------------------------------------
  // True while the node is part of the running scene; actions and timers only advance then.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();

  // Frame animations swap a picture by name; nodes without a picture ignore it.
  virtual void setPictureByName(const std::string& name) {}

  // Drawing hook; the renderer calls it for every visible node in drawing order.
  virtual void draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) {}
  // Clipping nodes and the like draw their subtree themselves.
  virtual bool drawsOwnChildren() const { return false; }
  // Whether draw() would leave every pixel of a target of the given size fully opaque in
  // colours of its own, whatever was drawn there before (worldToTarget: the view the node is
  // drawn through). The renderer then leaves out what lies under it.
  virtual bool coversTarget(const AffineTransform& worldToTarget, uint8_t opacity, Size target) const {
    return false;
  }

  // Every node of the subtree in drawing order (global order first, then tree order),
  // visible or not. Input uses it for priority; renderers use it to draw.
  void collectInDrawingOrder(std::vector<Node*>& out);

  // Bookkeeping for the action manager (index into its list, -1 when not listed).
  int actionSlot_ = -1;
  std::vector<std::unique_ptr<Action>>& actionList() { return actions_; }

 protected:
  virtual void onChildAdded(Node* child) {}

 private:
  friend class Director;
  void setRunningRecursive(bool running);
  void detachChild(Node* child, std::vector<std::unique_ptr<Node>>* graveyard);
  void collectPass(std::vector<std::pair<float, Node*>>& out);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<Node*> childPtrs_;
  mutable std::vector<Node*> sorted_;
  mutable bool sortDirty_ = false;

  Vec2 position_;
  Vec2 anchor_{0, 0};
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  bool screenView_ = false;
  bool running_ = false;
  bool cascadeOpacity_ = false;
  uint8_t opacity_ = 255;
  Color3B color_;
  int localZ_ = 0;
  float globalZ_ = 0;
  uint64_t arrival_ = 0;
  int tag_ = -1;
  std::string name_;
  mutable bool dirty_ = true;
  mutable AffineTransform cachedToParent_;

  std::vector<std::unique_ptr<Action>> actions_;
};

// A full-screen container; its content size is the design window. A screen is a layer, and
// the name it gives is what the trace and the scripts call it ("scene Spa_View"): it is data the
// screen declares, so its C++ class can be renamed without changing what other programs read.
class Layer : public Node {
 public:
  explicit Layer(std::string traceName = "Layer");
  static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }
  const std::string& traceName() const { return traceName_; }

 private:
  std::string traceName_;
};

// The root of what is on screen; the director runs exactly one.
class Scene : public Node {
 public:
  Scene();
  static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
  // Wraps a layer in a new scene (every screen's static factory does this).
  static std::unique_ptr<Scene> with(std::unique_ptr<Node> layer);
  // Every screen's factory: a new L laid out by its init(), wrapped in a new scene; no scene
  // when init() fails.
  template <class L>
  static std::unique_ptr<Scene> build() {
    auto layer = std::make_unique<L>();
    if (!layer->init()) return nullptr;
    return with(std::move(layer));
  }
};

}  // namespace eng
