#pragma once
// Timed callbacks of nodes, and the per-frame stepping of every running action. Both keep the
// order in which things were registered, so the same input gives the same order of events.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
 public:
  using Callback = std::function<void(float)>;

  void schedule(Node* target, Callback cb, std::string key, double interval, unsigned repeat,
                double delay);
  void unschedule(Node* target, const std::string& key);
  void unscheduleAll(Node* target);
  bool isScheduled(const Node* target, const std::string& key) const;
  size_t timerCount() const;

  // Actions: the manager steps every node that has some.
  void addActionTarget(Node* target);
  void removeActionTarget(Node* target);

  // One frame: actions first, then timers. Nodes that are not running are skipped.
  void update(double dt);
  // Index of the frame being stepped (or last stepped).
  uint64_t frame() const { return frame_; }

 private:
  struct Timer {
    Node* target;
    std::string key;
    Callback cb;
    double interval;
    double delay;
    double elapsed;
    double sinceRun;  // time since it was scheduled or last ran: what the callback is given
    unsigned repeat;  // extra runs after the first
    unsigned runs;
    bool started;     // the delay has passed
    bool dead;
    uint64_t id;
  };
  void stepActions(double dt);
  void stepTimers(double dt);
  void compact();

  std::vector<Node*> actionTargets_;
  std::vector<Timer> timers_;
  std::vector<Timer> added_;  // timers added while stepping join after the current frame
  bool stepping_ = false;
  bool needsCompact_ = false;
  uint64_t nextId_ = 1;
  uint64_t frame_ = 0;
};

}  // namespace eng
