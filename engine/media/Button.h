#pragma once
// A picture button. It acts as soon as a touch begins on it (inside its content rectangle,
// tested in its own space, while it and all its ancestors are visible, none of them at scale 0,
// and it is enabled) and
// swallows that touch. Listeners hear Began, then Moved while the finger moves, then Ended
// when it lifts; inside a ScrollView a finger that drags far enough scrolls the view and the
// button hears Canceled instead.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/media/Sprite.h"

namespace eng {

class ScrollView;

class Button : public Sprite {
 public:
  enum class TouchEvent { Began, Moved, Ended, Canceled };
  using Listener = std::function<void(Button*, TouchEvent)>;

  Button();
  ~Button() override;
  // "" for the pressed or disabled picture means the normal one.
  static std::unique_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                        const std::string& disabled = "");

  void addTouchEventListener(Listener l) { listener_ = std::move(l); }
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  bool isHighlighted() const { return pressed_; }

  // Would a touch at this world point hit the button now?
  bool hitTest(Vec2 world) const;

 private:
  bool began(const Touch& t);
  void moved(const Touch& t);
  void ended(const Touch& t);
  void cancelled(const Touch& t);
  void setPressed(bool on);
  void emit(TouchEvent e);
  ScrollView* enclosingScrollView() const;

  std::string normal_, pressedPicture_, disabled_;
  Listener listener_;
  bool enabled_ = true;
  bool pressed_ = false;
  bool cancelled_ = false;
  ScrollView* scroll_ = nullptr;
};

}  // namespace eng
