#pragma once
// One real JVM per test process, with the Java test doubles on its class path and -Xcheck:jni
// on, so that JNI misuse by the code under test shows up as VM warnings the tests can read.
#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace testjvm {

JavaVM* vm();
// The main thread's environment (the thread that created the VM).
JNIEnv* env();

// Everything the VM printed (warnings of -Xcheck:jni included) since the last clear.
std::string output();
void clearOutput();

// Calls a static "()Ljava/lang/String;" method that returns the recorded calls one a line.
std::vector<std::string> takeCalls(const char* javaClass);
// Calls a static "()V" method.
void callStatic(const char* javaClass, const char* method);
// Sets a static String field; nullopt stores null. The text is JNI's modified UTF-8.
void setStaticString(const char* javaClass, const char* field, std::optional<std::string> text);
// Calls a static "(Ljava/lang/String;)V" method with one argument.
void callStatic(const char* javaClass, const char* method, const char* argument);

}  // namespace testjvm
