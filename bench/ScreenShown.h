#pragma once
// The screen a frame belongs to, for the benchmarks' per-screen figures: the running screen's
// trace name, or the exit pop-up's while it is up (it is a child of the level's coin panel,
// not a scene, but a screen of its own to the child and to its frames' cost).
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "screens/ExitPopUp.h"
#include "tools/player/Session.h"

namespace bench {

inline bool popUpShown(const eng::Node* n) {
  if (!n->isVisible()) return false;
  if (auto* l = dynamic_cast<const eng::Layer*>(n); l && l->traceName() == ExitPopUp::kTraceName)
    return true;
  for (const eng::Node* c : n->children())
    if (popUpShown(c)) return true;
  return false;
}

inline std::string screenShown(player::Session& s) {
  eng::Scene* scene = eng::Director::get()->runningScene();
  if (scene && popUpShown(scene)) return ExitPopUp::kTraceName;
  const std::string name = s.sceneName();
  return name.empty() ? "(none)" : name;
}

}  // namespace bench
