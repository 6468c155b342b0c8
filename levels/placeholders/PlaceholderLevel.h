#pragma once
// Stands in for a level that is not built yet: a plain layer carrying only its coin panel, so
// that the panel, the next-button chain and the exit pop-up can be played from every tile.
// Like a finished level it sets shared::levelNumber to its chain number and offers the next button (the
// last level of the chain never does). Each level replaces its stand-in when it is built.
#include <memory>

#include "engine/core/Node.h"

class CoinPanel;

class PlaceholderLevel : public eng::Layer {
 public:
  explicit PlaceholderLevel(const char* traceName) : eng::Layer(traceName) {}
  CoinPanel* coinPanel() const { return panel_; }

 protected:
  bool init(int chainNumber);

 private:
  CoinPanel* panel_ = nullptr;
};
