#pragma once
// A looping sound that plays only while a tool is on its work (a steamer, a hair dryer, a
// towel on wet skin): started paused when the tool is taken, resumed on contact, paused when
// contact is lost, stopped when the tool is let go or done.
#include <string>

class ContactLoop {
 public:
  ContactLoop() = default;
  ContactLoop(const ContactLoop&) = delete;
  ContactLoop& operator=(const ContactLoop&) = delete;
  ~ContactLoop() { stop(); }

  void start(const std::string& name);  // a new loop, paused (an old one stops)
  void contact();                       // resumes a paused loop
  void noContact();                     // pauses a playing loop
  void stop();
  bool isPlaying() const { return id_ != 0 && !paused_; }
  unsigned id() const { return id_; }

 private:
  unsigned id_ = 0;
  bool paused_ = false;
};
