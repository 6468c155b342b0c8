// What the app's Java side calls to run the game: the natives of com.corvalis.phone.NativeGame
// (phone/java). Any thread may call any of them. Input and lifecycle calls wait in the queue for
// the next frame; init, frames and drawing hold the game while they run. None lets a C++
// exception into the VM, and each does nothing before the init hook has made a game.
#include <jni.h>

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Director.h"
#include "engine/host/Host.h"
#include "phone/PhoneGame.h"

namespace {

// A Java string as UTF-8; "" for null.
std::string text(JNIEnv* env, jstring s) {
  if (!s) return {};
  const char* chars = env->GetStringUTFChars(s, nullptr);
  if (!chars) {
    env->ExceptionClear();
    return {};
  }
  std::string out(chars);
  env->ReleaseStringUTFChars(s, chars);
  return out;
}

// Runs `fn` on the game, holding it, when there is one, else answers `otherwise`; a C++
// exception is logged, never thrown into Java.
template <class Result, class Fn>
Result askGame(const char* what, Result otherwise, Fn fn) {
  try {
    phone::GameLock lock;
    eng::Host* game = lock.game();
    if (!game) return otherwise;
    return fn(*game);
  } catch (const std::exception& e) {
    phone::platformLog("%s: %s", what, e.what());
  } catch (...) {
    phone::platformLog("%s: failed", what);
  }
  return otherwise;
}

// Puts one call in the queue for the next frame (from any thread, at once).
template <class Fn>
void tellGame(const char* what, Fn fn) {
  if (phone::closing()) return;
  try {
    fn(phone::inbox());
  } catch (...) {
    phone::platformLog("%s: failed", what);
  }
}

eng::Vec2 pixels(jfloat x, jfloat y) { return {x, y}; }

// The app going to the background or coming back is applied at once, between two frames,
// with whatever waited before it: an app stops its render thread in the background, and the
// game's sound must pause without another frame. Between frames nothing else runs, so the game
// sees it at the same point as it would at the start of the next one.
void applyNow(const char* what) {
  askGame(what, 0, [](eng::Host& g) {
    phone::inbox().applyTo(g);
    return 0;
  });
}

// What the app hands over for the next game: held like the game, so that a frame never sees
// it half made.
template <class Fn>
void setForNextGame(const char* what, Fn fn) {
  try {
    phone::GameLock lock;
    if (lock) fn();
  } catch (...) {
    phone::platformLog("%s: failed", what);
  }
}

}  // namespace

extern "C" {

// The native init hook: makes the game (destroying any made before) and launches it.
JNIEXPORT jboolean JNICALL Java_com_corvalis_phone_NativeGame_nativeInit(
    JNIEnv* env, jclass, jint width, jint height, jstring dataFolder, jstring assetRoot) {
  try {
    eng::HostSettings settings;
    settings.device = {static_cast<float>(width), static_cast<float>(height)};
    settings.dataFolder = text(env, dataFolder);
    settings.assetRoot = text(env, assetRoot);
    phone::GameLock lock;
    if (!lock) return JNI_FALSE;
    return phone::startGame(env, std::move(settings)) ? JNI_TRUE : JNI_FALSE;
  } catch (...) {
    phone::platformLog("native init: failed");
    return JNI_FALSE;
  }
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeSurfaceChanged(JNIEnv*, jclass,
                                                                              jint width,
                                                                              jint height) {
  tellGame("surface changed", [&](eng::HostQueue& q) {
    q.surfaceChanged({static_cast<float>(width), static_cast<float>(height)});
  });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeTouchBegan(JNIEnv*, jclass,
                                                                          jfloat x, jfloat y) {
  tellGame("touch", [&](eng::HostQueue& q) { q.touchBegan(pixels(x, y)); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeTouchMoved(JNIEnv*, jclass,
                                                                          jfloat x, jfloat y) {
  tellGame("touch", [&](eng::HostQueue& q) { q.touchMoved(pixels(x, y)); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeTouchEnded(JNIEnv*, jclass,
                                                                          jfloat x, jfloat y) {
  tellGame("touch", [&](eng::HostQueue& q) { q.touchEnded(pixels(x, y)); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeTouchCancelled(JNIEnv*, jclass) {
  tellGame("touch", [](eng::HostQueue& q) { q.touchCancelled(); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeBackKey(JNIEnv*, jclass) {
  tellGame("back key", [](eng::HostQueue& q) { q.backKey(); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeEnterBackground(JNIEnv*, jclass) {
  tellGame("background", [](eng::HostQueue& q) { q.enterBackground(); });
  applyNow("background");
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeEnterForeground(JNIEnv*, jclass) {
  tellGame("foreground", [](eng::HostQueue& q) { q.enterForeground(); });
  applyNow("foreground");
}

JNIEXPORT jboolean JNICALL Java_com_corvalis_phone_NativeGame_nativeStep(JNIEnv*, jclass) {
  // What came in since the last frame first, on this thread, in the order it came.
  return askGame<jboolean>("frame", JNI_FALSE, [](eng::Host& g) -> jboolean {
    phone::inbox().applyTo(g);
    return g.step() ? JNI_TRUE : JNI_FALSE;
  });
}

// Fills `argb` (one int a pixel, 0xAARRGGBB, rows top to bottom) with the frame at the
// surface's size; false, leaving it alone, when it is not exactly that many pixels.
JNIEXPORT jboolean JNICALL Java_com_corvalis_phone_NativeGame_nativeDrawFrame(JNIEnv* env, jclass,
                                                                             jintArray argb) {
  return askGame<jboolean>("draw", JNI_FALSE, [&](eng::Host& g) -> jboolean {
    if (!argb) return JNI_FALSE;
    const eng::Size surface = g.surface();
    const jsize wanted = static_cast<jsize>(surface.width) * static_cast<jsize>(surface.height);
    if (env->GetArrayLength(argb) != wanted || wanted <= 0) return JNI_FALSE;
    auto frame = g.drawPixels();
    if (frame.size() != static_cast<size_t>(wanted)) return JNI_FALSE;
    env->SetIntArrayRegion(argb, 0, wanted, reinterpret_cast<const jint*>(frame.data()));
    return JNI_TRUE;
  });
}

// Fills `argb` with the game's frame at the design size (768 x 1024 ints, same format) and
// `shownAt` with the rectangle of the surface it fills (x, y, width, height in surface
// pixels, below the banner's band): the view stretches it there itself, once, which costs a
// phone's GPU nothing. False, leaving both alone, when either is not of its size.
JNIEXPORT jboolean JNICALL Java_com_corvalis_phone_NativeGame_nativeDrawDesignFrame(
    JNIEnv* env, jclass, jintArray argb, jintArray shownAt) {
  return askGame<jboolean>("draw", JNI_FALSE, [&](eng::Host& g) -> jboolean {
    if (!argb || !shownAt || env->GetArrayLength(shownAt) != 4) return JNI_FALSE;
    const eng::Size design = eng::Director::get()->winSize();
    const jsize wanted = static_cast<jsize>(design.width) * static_cast<jsize>(design.height);
    if (env->GetArrayLength(argb) != wanted || wanted <= 0) return JNI_FALSE;
    auto frame = g.drawDesignPixels();
    if (frame.size() != static_cast<size_t>(wanted)) return JNI_FALSE;
    const eng::Rect r = g.designFrameShownAt();
    const auto edge = [](float v) { return static_cast<jint>(std::lround(v)); };
    const jint rect[4] = {edge(r.minX()), edge(r.minY()), edge(r.maxX()) - edge(r.minX()),
                          edge(r.maxY()) - edge(r.minY())};
    env->SetIntArrayRegion(argb, 0, wanted, reinterpret_cast<const jint*>(frame.data()));
    env->SetIntArrayRegion(shownAt, 0, 4, rect);
    return JNI_TRUE;
  });
}

// The app's sound (a com.corvalis.phone.GameSound), its asset reader and the device's locale,
// for every game started after.
JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeSetSound(JNIEnv* env, jclass,
                                                                        jobject sound) {
  setForNextGame("sound", [&] { phone::setSound(env, sound); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeSetAssetReader(JNIEnv* env, jclass,
                                                                              jobject reader) {
  setForNextGame("asset reader", [&] { phone::setAssetReader(env, reader); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeSetLocale(JNIEnv* env, jclass,
                                                                         jstring locale) {
  std::string tag = text(env, locale);
  setForNextGame("locale", [&] { phone::setLocale(std::move(tag)); });
}

// The class loader that loaded the library is going: the game goes with it, before the
// library's own statics do.
JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) { phone::close(); }

}  // extern "C"
