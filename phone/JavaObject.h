#pragma once
// An app's Java object the library calls into (its sound, its asset reader): a global
// reference of our own, the calling thread's JNIEnv, and a Java exception turned into one log
// line a method and cleared, never left pending for the VM. Once the library is closing (the
// process exits, the library is unloaded) it makes no JNI call at all: the VM may already be
// stopping its threads.
#include <jni.h>

#include <mutex>
#include <set>
#include <string>

namespace phone {

class JavaObject {
 public:
  JavaObject(JNIEnv* env, jobject object, const char* role);
  ~JavaObject();
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  // The calling thread's JNIEnv, or null when the object cannot be reached (closing, no VM).
  JNIEnv* env() const;
  jobject object() const { return object_; }
  // The object's method, or null (logged once) when the class has no such method.
  jmethodID method(JNIEnv* env, const char* name, const char* signature);
  // After a call: true when it threw (the exception is cleared and logged once a method).
  bool failed(JNIEnv* env, const char* method);

 private:
  jobject object_ = nullptr;
  std::string role_;
  std::mutex reportedMutex_;
  std::set<std::string> reported_;
};

// A Java string of this UTF-8 text, deleted at the end of its scope.
class JavaString {
 public:
  JavaString(JNIEnv* env, const std::string& text);
  ~JavaString();
  JavaString(const JavaString&) = delete;
  JavaString& operator=(const JavaString&) = delete;
  jstring get() const { return string_; }

 private:
  JNIEnv* env_;
  jstring string_;
};

}  // namespace phone
