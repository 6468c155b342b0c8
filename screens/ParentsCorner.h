#pragma once
// The parents' corner, behind the grown-ups' gate, from the small button in the title's
// corner: music on or off, sound effects on or off, the voices' language, "start again"
// (forget the finished levels; a second tap confirms), and what the game keeps. Every change
// is applied, kept in the store and logged at once (app/ParentSettings.h). It holds the title
// under it still (PausingPopUp); the cross or the back key closes it.
#include <array>
#include <memory>
#include <string>

#include "engine/media/Button.h"
#include "screens/PausingPopUp.h"

namespace eng {
class Label;
}

class ParentsCorner : public PausingPopUp {
 public:
  static constexpr const char* kTraceName = "ParentsCorner";
  ParentsCorner() : PausingPopUp(kTraceName) {}
  ~ParentsCorner() override;

  // Opens the corner over the running scene (nothing while one is open).
  static void open();
  static ParentsCorner* openCorner();

  // What a test taps.
  // The switch as it shows now (on or off).
  eng::Button* musicSwitch() const { return music_[on(music_)]; }
  eng::Button* soundsSwitch() const { return sounds_[on(sounds_)]; }
  eng::Button* voicesButton() const { return voices_; }
  eng::Button* startAgainButton() const { return startAgain_; }
  eng::Button* closeButton() const { return close_; }

 private:
  void init();
  void addPictures();
  eng::Label* addText(const std::string& text, eng::Vec2 at, float size, bool left = true);
  void toggleMusic();
  void toggleSounds();
  void nextLanguage();
  void startAgain();
  void close();
  void onBackKey() override { close(); }
  void showState();

  bool confirmStartAgain_ = false;
  // A switch is two buttons, off and on, one of them shown.
  using Switch = std::array<eng::Button*, 2>;
  static int on(const Switch& s) { return s[1] && s[1]->isVisible() ? 1 : 0; }
  Switch addSwitch(float y, void (ParentsCorner::*onPress)());
  Switch music_{};
  Switch sounds_{};
  eng::Button* voices_ = nullptr;
  eng::Label* voicesName_ = nullptr;
  eng::Button* startAgain_ = nullptr;
  eng::Label* startAgainText_ = nullptr;
  eng::Button* close_ = nullptr;
};
