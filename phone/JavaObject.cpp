#include "phone/JavaObject.h"

#include "app/jni/JniAdService.h"
#include "phone/PhoneGame.h"

namespace phone {

JavaObject::JavaObject(JNIEnv* env, jobject object, const char* role) : role_(role) {
  if (object) object_ = env->NewGlobalRef(object);
}

JavaObject::~JavaObject() {
  // A closing library leaves the reference to the VM that is going away with it.
  if (!object_) return;
  if (JNIEnv* e = env()) e->DeleteGlobalRef(object_);
}

JNIEnv* JavaObject::env() const {
  if (closing()) return nullptr;
  return ads::currentJniEnv();
}

jmethodID JavaObject::method(JNIEnv* env, const char* name, const char* signature) {
  if (!object_) return nullptr;
  jclass type = env->GetObjectClass(object_);
  jmethodID m = env->GetMethodID(type, name, signature);
  env->DeleteLocalRef(type);
  if (!m) {
    env->ExceptionClear();
    std::lock_guard lock(reportedMutex_);
    if (reported_.insert(name).second)
      platformLog("%s: the app's object has no method %s%s", role_.c_str(), name, signature);
  }
  return m;
}

bool JavaObject::failed(JNIEnv* env, const char* method) {
  if (!env->ExceptionCheck()) return false;
  bool first;
  {
    std::lock_guard lock(reportedMutex_);
    first = reported_.insert(method).second;
  }
  // The first time with its Java stack (stderr, or the phone's log); a method that throws on
  // every frame must not flood it.
  if (first) {
    platformLog("%s: %s threw; the game goes on without it", role_.c_str(), method);
    env->ExceptionDescribe();
  }
  env->ExceptionClear();
  return true;
}

JavaString::JavaString(JNIEnv* env, const std::string& text)
    : env_(env), string_(env->NewStringUTF(text.c_str())) {
  if (!string_) env->ExceptionClear();
}

JavaString::~JavaString() {
  if (string_) env_->DeleteLocalRef(string_);
}

}  // namespace phone
