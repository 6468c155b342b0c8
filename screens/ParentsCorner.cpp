/*
 * Shows the settings kept by the parents:: functions and changes them on a tap. open() attaches
 * one corner, and init() pauses the screen, builds the controls and calls showState(). Each
 * handler changes a setting, or arms the restart, and then calls showState() again, which reads
 * the values back instead of keeping copies here. g_open marks the corner on screen until close()
 * or the destructor clears it.
 */
#include "screens/ParentsCorner.h"

#include <string>

#include "app/Languages.h"
#include "app/ParentSettings.h"
#include "engine/base/Log.h"
#include "engine/media/Label.h"
#include "engine/media/Sprite.h"

using namespace eng;

namespace {

constexpr int kZ = 900;
// Texts go one higher, at 19, which still leaves them under the gate's 20.
constexpr float kOnTop = 18;
constexpr Vec2 kCard{384, 512};
constexpr Vec2 kClose{690, 930};
constexpr float kIconX = 130, kTextX = 190, kControlX = 590;
constexpr float kMusicY = 780, kSoundsY = 660, kVoicesY = 540, kStartAgainY = 420;
constexpr Color4B kInk{60, 50, 90, 255};

ParentsCorner* g_open = nullptr;

// What the game keeps, said plainly for a parent.
constexpr const char* kPrivacy[] = {
    "Kept on this device only: the coin total,",
    "these settings and the finished levels.",
    "The game itself sends nothing anywhere.",
};

}  // namespace

void ParentsCorner::open() {
  if (g_open) return;
  auto corner = std::make_unique<ParentsCorner>();
  ParentsCorner* c = corner.get();
  // The raw pointer is good only if the scene took the corner; otherwise the corner is already
  // gone.
  if (addOverRunningScene(std::move(corner), kZ)) c->init();
}

ParentsCorner* ParentsCorner::openCorner() { return g_open; }

ParentsCorner::~ParentsCorner() {
  if (g_open == this) g_open = nullptr;
}

void ParentsCorner::init() {
  g_open = this;
  // Comes before the pictures, since it sets the drawing order that addOnTop() gives them.
  holdScreenUnder(kOnTop);
  addPictures();
  showState();
  log("corner open");
}

Label* ParentsCorner::addText(const std::string& text, Vec2 at, float size, bool left) {
  auto label = Label::createWithTTF(text, "arial.ttf", size);
  label->setTextColor(kInk);
  // With this anchor `at` is the middle of the text's left edge, so rows of different length line
  // up; otherwise the text keeps the label's own anchor.
  if (left) label->setAnchorPoint({0, 0.5f});
  // One above the pictures, so a caption stays readable on its button.
  return addOnTop(std::move(label), at, 1);
}

void ParentsCorner::addPictures() {
  addOnTop(Sprite::create("parents_card.png"), kCard);
  addText("For parents", {384, 900}, 40, false);

  auto icon = [this](const char* picture, float y) {
    addOnTop(Sprite::create(picture), {kIconX, y});
  };
  icon("parents_music.png", kMusicY);
  addText("Music", {kTextX, kMusicY}, 32);
  music_ = addSwitch(kMusicY, &ParentsCorner::toggleMusic);
  icon("parents_sounds.png", kSoundsY);
  addText("Sounds and voices", {kTextX, kSoundsY}, 32);
  sounds_ = addSwitch(kSoundsY, &ParentsCorner::toggleSounds);
  icon("parents_voices.png", kVoicesY);
  addText("Language", {kTextX, kVoicesY}, 32);
  voices_ = addButton("parents_choice.png", {kControlX, kVoicesY}, [this] { nextLanguage(); });
  voicesName_ = addText("", {kControlX, kVoicesY}, 26, false);
  icon("parents_restart.png", kStartAgainY);
  startAgainText_ = addText("", {kTextX, kStartAgainY}, 32);
  startAgain_ = addButton("parents_choice.png", {kControlX, kStartAgainY}, [this] { startAgain(); });
  addText("Start again", {kControlX, kStartAgainY}, 26, false);

  // The lines run downwards from here, at y 300, 266 and 232.
  float y = 300;
  for (const char* line : kPrivacy) {
    addText(line, {kCard.x, y}, 24, false);
    y -= 34;
  }
  close_ = addButton("gate_close.png", kClose, [this] { close(); });
}

ParentsCorner::Switch ParentsCorner::addSwitch(float y, void (ParentsCorner::*onPress)()) {
  // Off at index 0 and on at index 1, the order showState() and on() rely on. Both lie on the same
  // spot and share one handler, so a tap toggles whichever is showing.
  return {addButton("switch_off.png", {kControlX, y}, [this, onPress] { (this->*onPress)(); }),
          addButton("switch_on.png", {kControlX, y}, [this, onPress] { (this->*onPress)(); })};
}

void ParentsCorner::showState() {
  auto show = [](Switch& s, bool on) {
    s[0]->setVisible(!on);
    s[1]->setVisible(on);
  };
  show(music_, parents::musicOn());
  show(sounds_, parents::soundsOn());
  const int choice = parents::voiceChoice();
  // A negative choice means the device's language; the name shown is then that of the language
  // actually spoken.
  voicesName_->setString(choice < 0 ? std::string("Device: ") +
                                          languages()[parents::spokenLanguage()].name
                                    : std::string(languages()[choice].name));
  startAgainText_->setString(confirmStartAgain_ ? "Tap again to forget" : "Finished levels");
}

void ParentsCorner::toggleMusic() {
  parents::setMusicOn(!parents::musicOn());
  showState();
}

void ParentsCorner::toggleSounds() {
  parents::setSoundsOn(!parents::soundsOn());
  showState();
}

void ParentsCorner::nextLanguage() {
  // The device's language first, then each of ours in turn.
  const int next = parents::voiceChoice() + 1;
  // The choice runs from -1 through 0 to kLanguageCount - 1; one step further would be no valid
  // index, so it wraps to -1.
  parents::setVoiceChoice(next < kLanguageCount ? next : -1);
  showState();
}

void ParentsCorner::startAgain() {
  // The first tap only arms the restart and changes the caption. The flag belongs to this corner,
  // so closing it drops a first tap left unconfirmed.
  if (!confirmStartAgain_) {
    confirmStartAgain_ = true;
  } else {
    confirmStartAgain_ = false;
    parents::forgetFinishedLevels();
  }
  showState();
}

void ParentsCorner::close() {
  // A second call before the corner is freed ends here, so the closing is logged once.
  if (g_open != this) return;
  g_open = nullptr;
  log("corner closed");
  letScreenGo();
}
