#pragma once
// A hint to start: a hint-hand path or an arrow, by the level's type number.
struct Hint {
  enum Kind { None, Hand, Arrow } kind = None;
  int type = 0;
  static Hint hand(int t) { return {Hand, t}; }
  static Hint arrow(int t) { return {Arrow, t}; }
};
