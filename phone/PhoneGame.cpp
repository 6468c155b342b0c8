#include "phone/PhoneGame.h"

#include <cstdarg>
#include <cstdio>
#include <memory>

#ifdef __ANDROID__
#include <android/log.h>
#endif

#include "engine/base/Trace.h"
#include "game/Assembly.h"

namespace phone {
namespace {

std::unique_ptr<eng::Host>& running() {
  static std::unique_ptr<eng::Host> host;
  return host;
}

}  // namespace

eng::Host* game() { return running().get(); }

bool startGame(eng::HostSettings settings) {
  // The engine's services are one of each: the old game must be gone before the new one
  // starts them afresh, or its teardown would take the new game's scene with it.
  const bool replacing = running() != nullptr;
  running().reset();
  const int w = static_cast<int>(settings.device.width);
  const int h = static_cast<int>(settings.device.height);
  if (w <= 0 || h <= 0) {
    platformLog("native init: no game for a screen of %dx%d pixels", w, h);
    return false;
  }
  platformLog("native init: the game starts on a %dx%d screen%s", w, h,
              replacing ? ", replacing the one before" : "");
  running() = openGame(std::move(settings));
  if (running()->launch()) return true;
  platformLog("native init: the game did not launch");
  running().reset();
  return false;
}

void platformLog(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = eng::trace::formatV(fmt, args);
  va_end(args);
#ifdef __ANDROID__
  __android_log_write(ANDROID_LOG_DEBUG, "corvalis", text.c_str());
#else
  std::fprintf(stderr, "corvalis: %s\n", text.c_str());
#endif
}

}  // namespace phone
