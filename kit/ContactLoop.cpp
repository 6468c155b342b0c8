/*
 * Keeps one looping effect for a tool and switches it between paused and resumed; an id of 0 means
 * no loop, so contact calls before start do nothing.
 */
#include "kit/ContactLoop.h"

#include "engine/media/Audio.h"

using eng::Audio;

void ContactLoop::start(const std::string& name) {
  stop();
  id_ = Audio::get()->playEffect(name, true, 1.0f, 0.0f, 1.0f);
  Audio::get()->pauseEffect(id_);
  paused_ = true;
}

void ContactLoop::contact() {
  if (id_ == 0 || !paused_) return;
  Audio::get()->resumeEffect(id_);
  paused_ = false;
}

void ContactLoop::noContact() {
  if (id_ == 0 || paused_) return;
  Audio::get()->pauseEffect(id_);
  paused_ = true;
}

void ContactLoop::stop() {
  if (id_ != 0) Audio::get()->stopEffect(id_);
  id_ = 0;
  paused_ = false;
}
