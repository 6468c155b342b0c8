// What the app's Java side calls to run the game: the natives of com.corvalis.phone.NativeGame
// (phone/java). Each one reaches the host; none lets a C++ exception into the VM, and each does
// nothing before the init hook has made a game.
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

// Runs `fn` on the game when there is one, else answers `otherwise`; a C++ exception is
// logged, never thrown into Java.
template <class Result, class Fn>
Result askGame(const char* what, Result otherwise, Fn fn) {
  eng::Host* game = phone::game();
  if (!game) return otherwise;
  try {
    return fn(*game);
  } catch (const std::exception& e) {
    phone::platformLog("%s: %s", what, e.what());
  } catch (...) {
    phone::platformLog("%s: failed", what);
  }
  return otherwise;
}

template <class Fn>
void tellGame(const char* what, Fn fn) {
  askGame(what, 0, [&](eng::Host& g) {
    fn(g);
    return 0;
  });
}

eng::Vec2 pixels(jfloat x, jfloat y) { return {x, y}; }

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
    return phone::startGame(std::move(settings)) ? JNI_TRUE : JNI_FALSE;
  } catch (...) {
    phone::platformLog("native init: failed");
    return JNI_FALSE;
  }
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeSurfaceChanged(JNIEnv*, jclass,
                                                                              jint width,
                                                                              jint height) {
  tellGame("surface changed", [&](eng::Host& g) {
    g.surfaceChanged({static_cast<float>(width), static_cast<float>(height)});
  });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeTouchBegan(JNIEnv*, jclass,
                                                                          jfloat x, jfloat y) {
  tellGame("touch", [&](eng::Host& g) { g.touchBegan(pixels(x, y)); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeTouchMoved(JNIEnv*, jclass,
                                                                          jfloat x, jfloat y) {
  tellGame("touch", [&](eng::Host& g) { g.touchMoved(pixels(x, y)); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeTouchEnded(JNIEnv*, jclass,
                                                                          jfloat x, jfloat y) {
  tellGame("touch", [&](eng::Host& g) { g.touchEnded(pixels(x, y)); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeTouchCancelled(JNIEnv*, jclass) {
  tellGame("touch", [](eng::Host& g) { g.touchCancelled(); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeBackKey(JNIEnv*, jclass) {
  tellGame("back key", [](eng::Host& g) { g.backKey(); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeEnterBackground(JNIEnv*, jclass) {
  tellGame("background", [](eng::Host& g) { g.enterBackground(); });
}

JNIEXPORT void JNICALL Java_com_corvalis_phone_NativeGame_nativeEnterForeground(JNIEnv*, jclass) {
  tellGame("foreground", [](eng::Host& g) { g.enterForeground(); });
}

JNIEXPORT jboolean JNICALL Java_com_corvalis_phone_NativeGame_nativeStep(JNIEnv*, jclass) {
  return askGame<jboolean>("frame", JNI_FALSE,
                           [](eng::Host& g) -> jboolean { return g.step() ? JNI_TRUE : JNI_FALSE; });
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

}  // extern "C"
