#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace eng {
namespace {
constexpr double kEps = 1e-7;
}

void Scheduler::schedule(Node* target, Callback cb, std::string key, double interval,
                         unsigned repeat, double delay) {
  unschedule(target, key);
  Timer t{target, std::move(key), std::move(cb), std::max(0.0, interval), std::max(0.0, delay),
          0, 0, repeat, 0, delay <= 0 && repeat != 0, false, nextId_++};
  if (stepping_) added_.push_back(std::move(t));
  else timers_.push_back(std::move(t));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
  for (auto* list : {&timers_, &added_})
    for (Timer& t : *list)
      if (!t.dead && t.target == target && t.key == key) {
        t.dead = true;
        needsCompact_ = true;
      }
}

void Scheduler::unscheduleAll(Node* target) {
  for (auto* list : {&timers_, &added_})
    for (Timer& t : *list)
      if (!t.dead && t.target == target) {
        t.dead = true;
        needsCompact_ = true;
      }
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
  for (auto* list : {&timers_, &added_})
    for (const Timer& t : *list)
      if (!t.dead && t.target == target && t.key == key) return true;
  return false;
}

size_t Scheduler::timerCount() const {
  size_t n = 0;
  for (auto* list : {&timers_, &added_})
    for (const Timer& t : *list) n += t.dead ? 0 : 1;
  return n;
}

void Scheduler::addActionTarget(Node* target) {
  if (target->actionSlot_ >= 0) return;
  target->actionSlot_ = static_cast<int>(actionTargets_.size());
  actionTargets_.push_back(target);
}

void Scheduler::removeActionTarget(Node* target) {
  if (target->actionSlot_ < 0) return;
  actionTargets_[static_cast<size_t>(target->actionSlot_)] = nullptr;
  target->actionSlot_ = -1;
  needsCompact_ = true;
}

void Scheduler::update(double dt) {
  ++frame_;
  stepping_ = true;
  stepActions(dt);
  stepTimers(dt);
  stepping_ = false;
  for (Timer& t : added_) timers_.push_back(std::move(t));
  added_.clear();
  if (needsCompact_) compact();
}

void Scheduler::stepActions(double dt) {
  // Targets added during this loop are stepped from the next frame on.
  const size_t count = actionTargets_.size();
  for (size_t i = 0; i < count; ++i) {
    Node* node = actionTargets_[i];
    if (!node || !node->isRunning()) continue;
    auto& list = node->actionList();
    // Index loop: a call-back may run new actions on this very node.
    for (size_t k = 0; k < list.size(); ++k) {
      Action* a = list[k].get();
      if (a->bornFrame == frame_ || a->isDone() || !a->target()) continue;
      a->step(dt);
      if (actionTargets_[i] != node) break;  // the node left the scene meanwhile
    }
    if (actionTargets_[i] != node) continue;
    std::erase_if(list, [](const ActionPtr& a) { return a->isDone() || !a->target(); });
    if (list.empty()) removeActionTarget(node);
  }
}

void Scheduler::stepTimers(double dt) {
  for (size_t i = 0; i < timers_.size(); ++i) {
    Timer* t = &timers_[i];
    if (t->dead || !t->target->isRunning()) continue;
    t->elapsed += dt;
    t->sinceRun += dt;
    if (!t->started) {
      // A delay counts to the first run; without one the first run waits an interval.
      if (t->elapsed + kEps < t->delay) continue;
      t->started = true;
      t->elapsed = std::max(0.0, t->elapsed - t->delay);
    } else {
      if (t->elapsed + kEps < t->interval) continue;
      t->elapsed = t->interval > 0 ? std::max(0.0, t->elapsed - t->interval) : 0;
    }
    bool last = t->repeat != Node::kRepeatForever && t->runs >= t->repeat;
    ++t->runs;
    if (last) {
      t->dead = true;
      needsCompact_ = true;
    }
    // Called in place: while stepping, nothing frees or moves a timer (new ones wait in
    // added_, removed ones are only marked), so this costs no copy and no allocation.
    const float since = static_cast<float>(t->sinceRun);
    t->sinceRun = 0;
    t->cb(since);
  }
}

void Scheduler::compact() {
  std::erase_if(timers_, [](const Timer& t) { return t.dead; });
  std::erase(actionTargets_, nullptr);
  for (size_t i = 0; i < actionTargets_.size(); ++i)
    actionTargets_[i]->actionSlot_ = static_cast<int>(i);
  needsCompact_ = false;
}

}  // namespace eng
