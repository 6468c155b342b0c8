#pragma once
// A pop-up over whatever screen is running (the grown-ups' gate, the parents' corner): it
// holds the screen under it still as the exit pop-up does (the engine, its effects and its
// music), takes every touch on its dimmed backdrop, and closes on the back key. Opened over a
// screen that is paused already (the exit pop-up's level) it leaves that screen paused.
#include <functional>
#include <memory>

#include "engine/core/Node.h"
#include "engine/media/Button.h"

class PausingPopUp : public eng::Layer {
 public:
  using eng::Layer::Layer;
  ~PausingPopUp() override;

  // True while a pop-up of this kind is open, and for the rest of the frame in which the back
  // key closed one: the screens under it then leave that key alone.
  static bool takesBackKey();
  // Between holding the screen under it and letting it go.
  bool isOpen() const { return holding_; }

 protected:
  // Puts the pop-up over the running scene (false when none runs).
  static bool addOverRunningScene(std::unique_ptr<PausingPopUp> popUp, int z);
  // Pauses the screen under it, lays the backdrop and listens for the back key. `onTop` is
  // the global drawing order of everything the pop-up adds.
  void holdScreenUnder(float onTop);
  // Lets the screen under it go on and takes the pop-up away (it is freed after the frame).
  void letScreenGo();

  eng::Button* addButton(const char* picture, eng::Vec2 at, std::function<void()> onPress);
  // Sprites and labels the pop-up adds go through here, for the drawing order.
  template <class T>
  T* addOnTop(std::unique_ptr<T> node, eng::Vec2 at, float above = 0) {
    node->setPosition(at);
    node->setGlobalZOrder(onTop_ + above);
    return addChild(std::move(node));
  }

  virtual void onBackKey() = 0;
  // Its screen replaced while it was still open: it lets go of what it held, so the next
  // screen runs with its sound (not when the whole game ends with it open).
  void onExit() override;

 private:
  void releaseScreen();

  float onTop_ = 0;
  bool holding_ = false;
  bool pausedHere_ = false;
};
