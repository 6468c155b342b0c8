#include "screens/ParentalGate.h"

#include <string>

#include "app/Globals.h"
#include "app/Languages.h"
#include "app/ParentSettings.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/Label.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"

using namespace eng;

namespace {

// Above everything, the exit pop-up included.
constexpr int kZ = 1000;
constexpr float kOnTop = 20;

constexpr Vec2 kCard{384, 512};
constexpr Vec2 kWords{384, 790};
constexpr Vec2 kClose{664, 866};
constexpr float kDotsY = 716;
constexpr float kDotGap = 44;
// The keypad: 1 2 3 on top, as on a phone.
constexpr float kKeyX[3] = {224, 384, 544};
constexpr float kKeyY[3] = {580, 420, 260};

ParentalGate* g_open = nullptr;
uint64_t g_backKeyFrame = ~0ull;

// The hourglass over the keypad: drawn only while the keypad is locked. It looks at the clock
// itself, since the engine is paused under the gate and no action would take it away.
class LockShade : public Sprite {
 public:
  void draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) override {
    if (Director::get()->time() < shared::gateLockedUntil) Sprite::draw(ctx, toWorld, opacity);
  }
};

}  // namespace

void ParentalGate::guard(std::function<void()> passed) {
  if (!shared::parentalGate) {
    if (passed) passed();
    return;
  }
  Scene* scene = Director::get()->runningScene();
  if (g_open || !scene) return;
  auto gate = std::make_unique<ParentalGate>();
  ParentalGate* g = gate.get();
  scene->addChild(std::move(gate), kZ);
  g->init(std::move(passed));
}

ParentalGate::~ParentalGate() {
  if (g_open == this) g_open = nullptr;
}

ParentalGate* ParentalGate::openGate() { return g_open; }

bool ParentalGate::takesBackKey() {
  return g_open || g_backKeyFrame == Director::get()->frames();
}

bool ParentalGate::locked() const { return Director::get()->time() < shared::gateLockedUntil; }

bool ParentalGate::init(std::function<void()> passed) {
  passed_ = std::move(passed);
  g_open = this;
  pauseUnder();
  addPictures();
  ask();
  log("gate open");

  KeyListener keys;
  keys.onReleased = [this](KeyCode) {
    g_backKeyFrame = Director::get()->frames();
    close("gate closed");
  };
  Director::get()->input().addKeyListener(this, std::move(keys));
  return true;
}

void ParentalGate::pauseUnder() {
  // Opened over the exit pop-up the level is paused already, and stays so when the gate goes.
  Director* d = Director::get();
  pausedHere_ = !d->isPaused();
  if (!pausedHere_) return;
  Audio::get()->pauseAllEffects();
  Audio::get()->pauseBackgroundMusic();
  d->pause();
}

void ParentalGate::resumeUnder() {
  if (!pausedHere_) return;
  pausedHere_ = false;
  Audio::get()->resumeAllEffects();
  Audio::get()->resumeBackgroundMusic();
  Director::get()->resume();
}

void ParentalGate::addPictures() {
  auto button = [this](const char* picture, Vec2 at, std::function<void()> onPress) {
    Button* b = addChild(Button::create(picture), kZ);
    b->setPosition(at);
    b->setGlobalZOrder(kOnTop);
    if (onPress)
      b->addTouchEventListener([onPress](Button*, Button::TouchEvent type) {
        if (type == Button::TouchEvent::Began) onPress();
      });
    return b;
  };
  // The dimmed screen takes every touch beside the card, so nothing underneath reacts.
  button("bgForPopUp.png", kCard, nullptr);
  Node* card = addChild(Sprite::create("gate_card.png"), kZ);
  card->setPosition(kCard);
  card->setGlobalZOrder(kOnTop);

  auto words = Label::createWithTTF("", "arial.ttf", 34);
  words->setTextColor({60, 50, 90, 255});
  words->setPosition(kWords);
  words->setGlobalZOrder(kOnTop);
  words_ = addChild(std::move(words), kZ);

  for (int i = 0; i < kDigits; ++i) {
    Node* dot = addChild(Sprite::create("gate_dot.png"), kZ);
    dot->setPosition(kCard.x + (i - (kDigits - 1) / 2.0f) * kDotGap, kDotsY);
    dot->setGlobalZOrder(kOnTop);
    dots_[i] = dot;
  }
  for (int digit = 1; digit <= 9; ++digit) {
    const int row = (digit - 1) / 3, column = (digit - 1) % 3;
    const std::string picture = "gate_key" + std::to_string(digit) + ".png";
    keys_[digit - 1] =
        button(picture.c_str(), {kKeyX[column], kKeyY[row]}, [this, digit] { press(digit); });
  }
  auto shade = std::make_unique<LockShade>();
  shade->setTexture("gate_wait.png");
  shade->setPosition(kKeyX[1], kKeyY[1]);
  shade->setGlobalZOrder(kOnTop + 1);
  addChild(std::move(shade), kZ + 1);
  close_ = button("gate_close.png", kClose, [this] { close("gate closed"); });
}

void ParentalGate::ask() {
  const Language& lang = languages()[parents::spokenLanguage()];
  std::string text;
  for (int& d : answer_) {
    d = randomInt(1, 9);
    if (!text.empty()) text += "  ";
    text += lang.digits[d];
  }
  words_->setString(text);
  entered_ = 0;
  for (Node* dot : dots_) dot->setVisible(false);
}

void ParentalGate::press(int digit) {
  if (locked()) return;
  Audio::get()->playEffect("tapbutton.mp3");
  if (digit != answer_[entered_]) return refuse();
  dots_[entered_]->setVisible(true);
  if (++entered_ == kDigits) pass();
}

void ParentalGate::refuse() {
  log("gate refused");
  shared::gateLockedUntil = Director::get()->time() + kLockSeconds;
  ask();
}

void ParentalGate::pass() {
  log("gate passed");
  auto passed = std::move(passed_);
  close(nullptr);
  if (passed) passed();
}

void ParentalGate::close(const char* why) {
  if (g_open != this) return;
  if (why) log("%s", why);
  g_open = nullptr;
  resumeUnder();
  removeFromParent();
}
