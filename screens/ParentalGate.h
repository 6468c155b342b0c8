#pragma once
// The grown-ups' gate in front of everything that leaves the game (the more-games page) and of
// the parents' corner: five numbers written as words in the voices' language, to be tapped in
// order on a keypad of the digits 1 to 9. A wrong digit ends the try and locks the keypad for
// a while (an hourglass over it), with new numbers. A child can neither read the task nor pass
// it by mashing (the odds are in the README); closing it (the cross, or the back key) needs
// no reading.
//
// While it is open the screen under it is held still (PausingPopUp). Traced as log lines:
// "gate open", "gate passed", "gate refused", "gate closed". Off (every guard passes at once,
// untraced) when shared::parentalGate is.
#include <array>
#include <functional>
#include <memory>

#include "engine/media/Button.h"
#include "screens/PausingPopUp.h"

namespace eng {
class Label;
}

class ParentalGate : public PausingPopUp {
 public:
  static constexpr const char* kTraceName = "ParentalGate";
  static constexpr int kDigits = 5;
  static constexpr double kLockSeconds = 15;

  ParentalGate() : PausingPopUp(kTraceName) {}
  ~ParentalGate() override;

  // Runs `passed` once a grown-up has passed the gate (at once when the gate is off). Opens
  // the gate over the running scene; nothing happens while one is open already.
  static void guard(std::function<void()> passed);
  // The gate on screen now, or nullptr.
  static ParentalGate* openGate();

  // What a test looks at: the digits asked for, the keys (1..9), the cross.
  const std::array<int, kDigits>& answer() const { return answer_; }
  eng::Button* key(int digit) const { return keys_[digit - 1]; }
  eng::Button* closeButton() const { return close_; }
  bool locked() const;

 private:
  void init(std::function<void()> passed);
  void addPictures();
  void ask();
  void press(int digit);
  void refuse();
  void pass();
  void close(const char* why);
  void onBackKey() override { close("gate closed"); }

  std::function<void()> passed_;
  std::array<int, kDigits> answer_{};
  int entered_ = 0;
  eng::Label* words_ = nullptr;
  std::array<eng::Button*, 9> keys_{};
  std::array<eng::Node*, kDigits> dots_{};
  eng::Button* close_ = nullptr;
};
