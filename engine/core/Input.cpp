/*
 * Routes touches and keys to listeners kept in two flat lists, each entry pairing a listener with
 * its node. A dispatch takes a snapshot of listener pointers ranked by drawing position, then
 * looks each one up again before calling it, since a callback may remove listeners. Removal only
 * marks entries dead; compact() frees them once dispatching_ is back at zero. touchBegan fills
 * claimed_, and moves, ends and cancels go to that list alone.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Node.h"

namespace eng {

TouchListener* InputDispatcher::addTouchListener(Node* node, TouchListener listener) {
  // The listener has its own allocation, so the returned pointer stays good when touch_ grows and
  // moves its entries.
  touch_.push_back({node, std::make_unique<TouchListener>(std::move(listener))});
  return touch_.back().listener.get();
}

KeyListener* InputDispatcher::addKeyListener(Node* node, KeyListener listener) {
  keys_.push_back({node, std::make_unique<KeyListener>(std::move(listener))});
  return keys_.back().listener.get();
}

void InputDispatcher::removeListenersOf(Node* node) {
  for (auto& e : touch_)
    if (e.node == node) e.dead = true;
  for (auto& e : keys_)
    if (e.node == node) e.dead = true;
  std::erase_if(claimed_, [this](TouchListener* l) { return !alive(l); });
  compact();
}

void InputDispatcher::removeTouchListener(TouchListener* l) {
  for (auto& e : touch_)
    if (e.listener.get() == l) e.dead = true;
  std::erase(claimed_, l);
  compact();
}

size_t InputDispatcher::listenerCount() const {
  size_t n = 0;
  for (auto& e : touch_) n += e.dead ? 0 : 1;
  for (auto& e : keys_) n += e.dead ? 0 : 1;
  return n;
}

// Compares addresses and does not read through l, so a pointer to a listener already freed may be
// passed; one not in the list counts as dead.
bool InputDispatcher::alive(const TouchListener* l) const {
  for (auto& e : touch_)
    if (e.listener.get() == l) return !e.dead;
  return false;
}

void InputDispatcher::compact() {
  // Listeners are freed only when no dispatch is walking them.
  if (dispatching_ > 0) return;
  std::erase_if(touch_, [](const TouchEntry& e) { return e.dead; });
  std::erase_if(keys_, [](const KeyEntry& e) { return e.dead; });
}

namespace {
// Drawing position of every running node under root: later is drawn on top.
std::unordered_map<const Node*, size_t> drawRanks(Node* root) {
  std::vector<Node*> order;
  if (root) root->collectInDrawingOrder(order);
  std::unordered_map<const Node*, size_t> rank;
  rank.reserve(order.size());
  for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;
  return rank;
}
}  // namespace

std::vector<TouchListener*> InputDispatcher::touchOrder() {
  auto rank = drawRanks(root_);
  std::vector<std::pair<size_t, TouchListener*>> found;
  for (auto& e : touch_) {
    // The dead flag is tested first because the node of a dead entry may already be destroyed.
    if (e.dead || !e.listener->enabled || !e.node->isRunning()) continue;
    auto it = rank.find(e.node);
    // A running node outside the root's tree has no rank and gets nothing; with a null root that
    // is every node. With a background at rank 0 and a button at rank 3, the button's listener
    // comes first.
    if (it != rank.end()) found.emplace_back(it->second, e.listener.get());
  }
  // Top-most node first; among listeners of one node, the one added first.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<TouchListener*> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

std::vector<KeyListener*> InputDispatcher::keyOrder() {
  auto rank = drawRanks(root_);
  std::vector<std::pair<size_t, KeyListener*>> found;
  for (auto& e : keys_) {
    if (e.dead || !e.listener->enabled || !e.node->isRunning()) continue;
    auto it = rank.find(e.node);
    if (it != rank.end()) found.emplace_back(it->second, e.listener.get());
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<KeyListener*> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

void InputDispatcher::touchBegan(const Touch& t) {
  // A count, not a flag: a callback may start another dispatch, and only the outermost one brings
  // it back to zero.
  ++dispatching_;
  claimed_.clear();
  for (TouchListener* l : touchOrder()) {
    if (!alive(l) || !l->onBegan) continue;
    if (l->onBegan(t)) {
      if (alive(l)) claimed_.push_back(l);
      // Readable even if the callback removed this listener, as nothing is freed during a
      // dispatch. A listener that returned false does not stop the walk, whatever its swallow
      // says.
      if (l->swallow) break;
    }
  }
  --dispatching_;
  compact();
}

void InputDispatcher::touchMoved(const Touch& t) {
  ++dispatching_;
  // Walks a copy, because removing a listener erases from claimed_. The enabled flag is not read
  // again, so a listener switched off after its claim still gets moves.
  for (TouchListener* l : std::vector<TouchListener*>(claimed_))
    if (alive(l) && l->onMoved) l->onMoved(t);
  --dispatching_;
  compact();
}

void InputDispatcher::touchEnded(const Touch& t) {
  ++dispatching_;
  // The claims are taken out before the callbacks run, so claimed_ is already empty while they do.
  auto claimed = std::move(claimed_);
  claimed_.clear();
  for (TouchListener* l : claimed)
    if (alive(l) && l->onEnded) l->onEnded(t);
  --dispatching_;
  compact();
}

void InputDispatcher::touchCancelled(const Touch& t) {
  ++dispatching_;
  auto claimed = std::move(claimed_);
  claimed_.clear();
  for (TouchListener* l : claimed)
    if (alive(l) && l->onCancelled) l->onCancelled(t);
  --dispatching_;
  compact();
}

void InputDispatcher::keyPressed(KeyCode k) {
  ++dispatching_;
  // Keys have no claim or swallow: each listener of the snapshot that is still alive gets the key,
  // top-most first.
  for (KeyListener* l : keyOrder()) {
    bool ok = false;
    for (auto& e : keys_)
      if (e.listener.get() == l) ok = !e.dead;
    if (ok && l->onPressed) l->onPressed(k);
  }
  --dispatching_;
  compact();
}

void InputDispatcher::keyReleased(KeyCode k) {
  ++dispatching_;
  for (KeyListener* l : keyOrder()) {
    bool ok = false;
    for (auto& e : keys_)
      if (e.listener.get() == l) ok = !e.dead;
    if (ok && l->onReleased) l->onReleased(k);
  }
  --dispatching_;
  compact();
}

}  // namespace eng
