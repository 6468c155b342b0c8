#include "phone/PhoneGame.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef __ANDROID__
#include <android/log.h>
#endif

#include "app/jni/JniAdService.h"
#include "engine/base/Trace.h"
#include "engine/media/Assets.h"
#include "engine/media/Audio.h"
#include "game/Assembly.h"
#include "phone/JavaAssets.h"
#include "phone/JavaObject.h"
#include "phone/JavaSound.h"
#include "screens/LoadingScreen.h"
#include "screens/ScreenPictures.h"

namespace phone {
namespace {

struct Phone {
  std::timed_mutex lock;  // held by whoever is inside the game
  std::unique_ptr<eng::Host> host;
  eng::HostQueue inbox;
  // What the app handed over for the next game.
  std::unique_ptr<JavaObject> sound, assetReader;
  std::string locale;
};

// Made once and never destroyed: a thread may still call in while the process exits, and the
// exit's teardown (close) must find the lock and the queue where they were.
Phone& phone() {
  static Phone* p = new Phone;
  return *p;
}

std::atomic<bool> g_closing{false};
thread_local bool t_insideGame = false;

// Whether the game can find its first screen's pictures where it will look for them.
bool findsAssets() {
  for (std::string_view picture : screenPictures(LoadingScreen::kTraceName))
    if (eng::assets::exists(picture)) return true;
  return false;
}

// The asset reader when the app gave one, else the files of the asset root (or the default
// search path). False, with one line saying why, when neither holds the game's pictures.
bool useAssets(JNIEnv* env, const std::string& assetRoot) {
  Phone& p = phone();
  if (p.assetReader)
    eng::assets::setSource(std::make_unique<JavaAssets>(env, p.assetReader->object()));
  else
    eng::assets::setSource(nullptr);
  if (!assetRoot.empty()) eng::assets::setSearchPath({assetRoot});
  else eng::assets::resetSearchPath();
  if (findsAssets()) return true;
  if (p.assetReader)
    platformLog("native init: found no assets: the app's asset reader has none of the game's "
                "pictures; the game does not start");
  else if (!assetRoot.empty())
    platformLog("native init: found no assets: the asset folder %s holds none of the game's "
                "pictures; the game does not start", assetRoot.c_str());
  else
    platformLog("native init: found no assets: no asset reader was set and no asset folder "
                "given; the game does not start");
  return false;
}

void closeAtExit() { close(); }

// An ad's answer from the ad service's own thread waits for the next frame like a touch; one
// given inside the game's call to the service (on the frame's thread) arrives at once, as it
// does on every other platform.
void queueAdCallback(void (*callback)()) {
  if (t_insideGame) callback();
  else if (!g_closing) phone().inbox.post([callback](eng::Host&) { callback(); });
}

}  // namespace

GameLock::GameLock() {
  if (t_insideGame || g_closing) return;
  phone().lock.lock();
  if (g_closing) {
    phone().lock.unlock();
    return;
  }
  held_ = t_insideGame = true;
}

GameLock::~GameLock() {
  if (!held_) return;
  t_insideGame = false;
  phone().lock.unlock();
}

eng::Host* GameLock::game() const { return held_ ? phone().host.get() : nullptr; }

eng::HostQueue& inbox() { return phone().inbox; }

void setSound(JNIEnv* env, jobject gameSound) {
  phone().sound = gameSound ? std::make_unique<JavaObject>(env, gameSound, "sound") : nullptr;
}

void setAssetReader(JNIEnv* env, jobject assetReader) {
  phone().assetReader =
      assetReader ? std::make_unique<JavaObject>(env, assetReader, "assets") : nullptr;
}

void setLocale(std::string locale) { phone().locale = std::move(locale); }

bool startGame(JNIEnv* env, eng::HostSettings settings) {
  Phone& p = phone();
  ads::setCallbackDelivery(&queueAdCallback);
  // What was said to the old game is not for the new one.
  p.inbox.clear();
  // The engine's services are one of each: the old game must be gone before the new one
  // starts them afresh, or its teardown would take the new game's scene with it.
  const bool replacing = p.host != nullptr;
  p.host.reset();
  const int w = static_cast<int>(settings.device.width);
  const int h = static_cast<int>(settings.device.height);
  if (w <= 0 || h <= 0) {
    platformLog("native init: no game for a screen of %dx%d pixels", w, h);
    return false;
  }
  if (settings.locale.empty()) settings.locale = p.locale;
  const std::string assetRoot = settings.assetRoot;
  p.host = openGame(std::move(settings));
  // Looked for once the game has set up its own search path, before it asks for anything: an
  // app without its assets gets one line saying so, not one for every picture and sound.
  if (!useAssets(env, assetRoot)) {
    p.host.reset();
    return false;
  }
  platformLog("native init: the game starts on a %dx%d screen%s", w, h,
              replacing ? ", replacing the one before" : "");
  if (p.sound) eng::Audio::setBackend(std::make_unique<JavaSound>(env, p.sound->object()));
  if (p.host->launch()) {
    // Registered once the engine's services exist, so that it runs before their own teardown
    // at exit (the last registered runs first).
    static const bool registered = std::atexit(closeAtExit) == 0;
    (void)registered;
    return true;
  }
  platformLog("native init: the game did not launch");
  p.host.reset();
  return false;
}

void close() {
  // From now on nothing calls into Java (the VM may be stopping its threads: a call could
  // never return) and no entry point reaches the game.
  g_closing = true;
  ads::setJavaVM(nullptr);
  if (t_insideGame) return;
  // A frame in progress ends soon, its Java calls now being skipped; one stopped inside Java
  // by the exiting VM never does, and is left where it is.
  Phone& p = phone();
  if (!p.lock.try_lock_for(std::chrono::seconds(1))) return;
  p.inbox.clear();
  p.host.reset();
  p.lock.unlock();
}

bool closing() { return g_closing; }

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
