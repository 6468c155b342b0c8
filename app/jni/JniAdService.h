#pragma once
// The ad service on the device: every call is a static method of the Java bridge class,
// looked up by name and signature each time, so a bridge that is missing a method (an older
// or stripped service) costs that one advertisement and nothing else.
#include <jni.h>

#include <mutex>
#include <set>
#include <string>

#include "app/ads/AdService.h"

namespace ads {

// The Java bridge class the service ships, in JNI's slash form.
inline constexpr const char* kJavaBridgeClass = "com/sdk/pexora/PexoraBridge";

// The VM every call goes through; kept by JNI_OnLoad, or set by whoever created the VM.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// Keeps a global reference to the bridge class, found from the thread that loads the library
// (JNI_OnLoad): a thread attached from native code later looks classes up through the
// system's class loader, which does not know the app's classes. False (nothing pending) when
// the class cannot be found; calls then look it up by name each time.
bool keepBridgeClass(JNIEnv* env, const char* bridgeClass = kJavaBridgeClass);
// The calling thread's JNIEnv, attaching the thread first when it is not attached yet (it is
// detached again when the thread ends). Null without a VM or when attaching fails.
JNIEnv* currentJniEnv();

// How the service's call-backs from Java (a rewarded video loaded, failed, earned) reach the
// game: the service calls them on a thread of its own, so a shell whose game runs on another
// thread hands them over to it (the phone library queues them for the next frame). Null, the
// default: at once, on the calling thread.
using CallbackDelivery = void (*)(void (*callback)());
void setCallbackDelivery(CallbackDelivery deliver);
void deliverCallback(void (*callback)());

class JniAdService final : public AdService {
 public:
  explicit JniAdService(std::string bridgeClass = kJavaBridgeClass);

  // A missing class or method, a null reply and a Java exception all give nullopt; the
  // exception is cleared, never left pending for the engine's next JNI call. Every command
  // that shows or hides something is traced as the other services trace it ("ad NAME ARGS").
  std::optional<std::string> ask(const AdCall& call) override;
  void tell(const AdCall& call, std::span<const int> args) override;

 private:
  // The bridge class and the call's method, or nullptr (with the failure cleared).
  jclass findBridge(JNIEnv* env, const AdCall& call, jmethodID& method);
  // Clears a pending exception, logging it the first time this subject (the bridge class, a
  // method) fails. Returns whether one was pending.
  bool clearFailure(JNIEnv* env, const std::string& subject, const char* what);

  std::string bridgeClass_;
  std::mutex reportedMutex_;
  std::set<std::string> reported_;
};

}  // namespace ads
