#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
}  // namespace eng

// One category of a free-play panel (dress-up's T-shirts, make-up's lipsticks): its button, the
// choices it lists in the column, and what choosing one does. Its name names its timed lock.
struct ChoiceCategory {
  std::string name;
  eng::Node* button = nullptr;
  std::vector<eng::Node*> choices;
  std::function<void(int n)> choose;  // n counts from 1
};
