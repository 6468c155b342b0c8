#include "screens/PausingPopUp.h"

#include "engine/core/Director.h"
#include "engine/media/Audio.h"

using namespace eng;

namespace {
int g_holding = 0;                 // pop-ups of this kind open now
uint64_t g_backKeyFrame = ~0ull;   // the frame in which the back key closed one
}  // namespace

PausingPopUp::~PausingPopUp() {
  if (holding_) --g_holding;
}

bool PausingPopUp::takesBackKey() {
  return g_holding > 0 || g_backKeyFrame == Director::get()->frames();
}

bool PausingPopUp::addOverRunningScene(std::unique_ptr<PausingPopUp> popUp, int z) {
  Scene* scene = Director::get()->runningScene();
  if (!scene) return false;
  // Into the screen's own layer where it has one, so a banner squashes the pop-up with the
  // screen: beside it, its top would lie in the banner's band, under the banner.
  Node* parent = scene;
  for (Node* child : scene->children())
    if (child->isScreenView()) parent = child;
  parent->addChild(std::move(popUp), z);
  return true;
}

void PausingPopUp::holdScreenUnder(float onTop) {
  onTop_ = onTop;
  holding_ = true;
  ++g_holding;
  Director* d = Director::get();
  pausedHere_ = !d->isPaused();
  if (pausedHere_) {
    Audio::get()->pauseAllEffects();
    Audio::get()->pauseBackgroundMusic();
    d->pause();
  }
  // The dimmed screen takes every touch beside the pop-up, so nothing underneath reacts.
  const Size win = d->winSize();
  addButton("bgForPopUp.png", {win.width * 0.5f, win.height * 0.5f}, nullptr);

  KeyListener keys;
  keys.onReleased = [this](KeyCode) {
    g_backKeyFrame = Director::get()->frames();
    onBackKey();
  };
  d->input().addKeyListener(this, std::move(keys));
}

void PausingPopUp::letScreenGo() {
  if (!holding_) return;
  releaseScreen();
  removeFromParent();
}

void PausingPopUp::releaseScreen() {
  holding_ = false;
  --g_holding;
  if (pausedHere_) {
    Audio::get()->resumeAllEffects();
    Audio::get()->resumeBackgroundMusic();
    Director::get()->resume();
  }
}

void PausingPopUp::onExit() {
  if (holding_ && Director::get()->hasPendingScene()) releaseScreen();
  Layer::onExit();
}

Button* PausingPopUp::addButton(const char* picture, Vec2 at, std::function<void()> onPress) {
  Button* b = addOnTop(Button::create(picture), at);
  if (onPress)
    b->addTouchEventListener([onPress](Button*, Button::TouchEvent type) {
      if (type == Button::TouchEvent::Began) onPress();
    });
  return b;
}
