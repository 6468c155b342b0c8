#pragma once
// The game's delegate: the backend calls it at launch and when the app leaves or comes back.
namespace eng {

struct ContextAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual void initContextAttributes(ContextAttributes& attrs) {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace eng
