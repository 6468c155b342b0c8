#pragma once
// Touch and key input. Listeners belong to a node; the listener of the node drawn on top gets a
// touch first, and a swallowing listener that claims a touch keeps it from the ones below.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

class Node;

struct Touch {
  int id = 0;
  Vec2 location;       // design space, y up
  Vec2 startLocation;  // where it began
  Vec2 previousLocation;
  Vec2 locationInView;  // device pixels, top-left origin, y down
};

enum class KeyCode { Back, Escape, Backspace, Menu, Other };

struct TouchListener {
  std::function<bool(const Touch&)> onBegan;  // return true to claim the touch
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  bool swallow = false;
  bool enabled = true;
};

struct KeyListener {
  std::function<void(KeyCode)> onPressed;
  std::function<void(KeyCode)> onReleased;
  bool enabled = true;
};

class InputDispatcher {
 public:
  // The listener lives until removed or until its node is destroyed.
  TouchListener* addTouchListener(Node* node, TouchListener listener);
  KeyListener* addKeyListener(Node* node, KeyListener listener);
  void removeListenersOf(Node* node);
  void removeTouchListener(TouchListener* l);
  size_t listenerCount() const;

  void touchBegan(const Touch& t);
  void touchMoved(const Touch& t);
  void touchEnded(const Touch& t);
  void touchCancelled(const Touch& t);
  void keyPressed(KeyCode k);
  void keyReleased(KeyCode k);

  // The scene whose nodes decide priority (the director sets it).
  void setRoot(Node* root) { root_ = root; }

 private:
  struct TouchEntry {
    Node* node;
    std::unique_ptr<TouchListener> listener;
    bool dead = false;
  };
  struct KeyEntry {
    Node* node;
    std::unique_ptr<KeyListener> listener;
    bool dead = false;
  };
  // Listeners of running nodes, the top-most first.
  std::vector<TouchListener*> touchOrder();
  std::vector<KeyListener*> keyOrder();
  bool alive(const TouchListener* l) const;
  void compact();

  Node* root_ = nullptr;
  std::vector<TouchEntry> touch_;
  std::vector<KeyEntry> keys_;
  std::vector<TouchListener*> claimed_;  // listeners that claimed the current touch
  int dispatching_ = 0;
};

}  // namespace eng
