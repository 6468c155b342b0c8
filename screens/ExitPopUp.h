#pragma once
// Asks whether to leave the level. Opened by the coin panel with the level paused: yes goes
// back to level selection, no closes the pop-up and lets the level go on, more games opens the
// service's page. While it is open a rectangle banner takes the place of the top banner.
#include <memory>

#include "engine/core/Node.h"
#include "engine/media/Button.h"

class ExitPopUp : public eng::Layer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "Exit_PopUp_Ad_View";
  ExitPopUp() : eng::Layer(kTraceName) {}
  static std::unique_ptr<ExitPopUp> create();
  bool init();

  // Each acts as soon as a touch begins on its button.
  void onYes(eng::Button* sender, eng::Button::TouchEvent type);
  void onNo(eng::Button* sender, eng::Button::TouchEvent type);
  void onMoreGames(eng::Button* sender, eng::Button::TouchEvent type);

  // Open from its making until yes or no (or its screen goes).
  bool isOpen() const { return open_; }
  void onExit() override;

  eng::Button* backgroundButton() const { return background_; }
  eng::Button* yesButton() const { return yes_; }
  eng::Button* noButton() const { return no_; }
  eng::Button* moreGamesButton() const { return more_; }

 private:
  void addPictures();
  eng::Button* addButton(const char* picture, eng::Vec2 place,
                         void (ExitPopUp::*onTouch)(eng::Button*,
                                                             eng::Button::TouchEvent));
  void putAway();

  eng::Size win_;
  float sx_ = 1, sy_ = 1;
  eng::Button* background_ = nullptr;
  eng::Node* message_ = nullptr;
  eng::Button* yes_ = nullptr;
  eng::Button* no_ = nullptr;
  eng::Button* more_ = nullptr;
  eng::Vec2 location_;
  bool open_ = false;
};
