#pragma once
// A tool's state number, which several tools can share: the four items of a plate, the two
// medicines of a box, a plucker empty and with a germ. An item that shares reads and writes
// the owner's number, so taking one item puts the whole plate "in hand" and none of the others
// can be taken until it is back. It behaves as an int everywhere else.
#include <ostream>

class ToolState {
 public:
  ToolState(int value = 0) : own_(value) {}  // NOLINT: an int in all but sharing
  ToolState(const ToolState& o) = default;
  // Assigning a state copies the number, never the sharing.
  ToolState& operator=(const ToolState& o) { return *this = static_cast<int>(o); }
  ToolState& operator=(int value) {
    number() = value;
    return *this;
  }
  operator int() const { return shared_ ? *shared_ : own_; }

  // From now on this state is the owner's (the owner's own sharing is followed, so a chain
  // ends at one number). The owner must live as long as this state: both are members of one
  // level.
  void shareWith(ToolState& owner) { shared_ = &owner.number(); }
  bool isShared() const { return shared_ != nullptr; }
  // Both are one number (one shares the other's, or both share a third's).
  bool isSameAs(const ToolState& o) const { return &number() == &o.number(); }

  friend std::ostream& operator<<(std::ostream& os, const ToolState& s) {
    return os << static_cast<int>(s);
  }

 private:
  int& number() { return shared_ ? *shared_ : own_; }
  const int& number() const { return shared_ ? *shared_ : own_; }

  int own_ = 0;
  int* shared_ = nullptr;
};
