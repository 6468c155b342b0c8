/*
 * Starts one Java VM inside the test process on first use and lets tests call static Java methods,
 * set static string fields and read what the VM printed. The helpers reach the VM through theVm(),
 * open a Frame for their local references, and turn a failed lookup or a Java exception into
 * std::runtime_error. VM messages pass through captureOutput into a buffer guarded by a mutex,
 * which output() copies and clearOutput() empties. The stored JNIEnv belongs to the thread that
 * made the first call, so helpers that use env() must run on that thread.
 */
#include "tests/jni/TestJvm.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>

// Under AddressSanitizer: the JVM uses SIGSEGV on purpose (implicit null checks, safepoints),
// so its handler must stay in charge, and what the VM still holds at exit is not our leak.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
  return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace testjvm {
namespace {

std::mutex g_outputMutex;
std::string g_output;

// A va_list can be walked only once, so the buffer is filled from a copy and the original is left
// for printing. Text beyond 4095 characters is cut in the capture but printed in full.
jint JNICALL captureOutput(FILE* stream, const char* format, va_list args) {
  char buffer[4096];
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  {
    std::lock_guard lock(g_outputMutex);
    g_output.append(buffer);
  }
  // Still shown, so a failing test's log tells what the VM said.
  return std::vfprintf(stream, format, args) >= 0 ? n : -1;
}

struct Vm {
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  Vm() {
    // Must outlive JNI_CreateJavaVM, as the first option points into this string.
    std::string classPath = std::string("-Djava.class.path=") + CORVALIS_JNI_CLASSPATH;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        // No signal handlers beyond the ones the VM cannot run without.
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    // A misspelt or unsupported option stops the start instead of being ignored.
    args.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
      throw std::runtime_error("could not start the JVM");
  }
};

Vm& theVm() {
  static Vm v;
  return v;
}

// A local frame for the helpers, so that they never add to the local references the tests
// watch the code under test for.
struct Frame {
  JNIEnv* e;
  explicit Frame(JNIEnv* env_) : e(env_) { e->PushLocalFrame(16); }
  // Frees the references made since the push, also when check() throws. A jclass from classOf is
  // therefore valid only within the helper that asked for it.
  ~Frame() { e->PopLocalFrame(nullptr); }
};

jclass classOf(JNIEnv* e, const char* javaClass) {
  jclass c = e->FindClass(javaClass);
  if (!c) {
    e->ExceptionDescribe();
    throw std::runtime_error(std::string("test double missing: ") + javaClass);
  }
  return c;
}

void check(JNIEnv* e, const char* what) {
  if (e->ExceptionCheck()) {
    // Printing the exception also clears it, so later JNI calls do not run with one pending.
    e->ExceptionDescribe();
    throw std::runtime_error(std::string("Java threw in ") + what);
  }
}

}  // namespace

JavaVM* vm() { return theVm().vm; }
JNIEnv* env() { return theVm().env; }

std::string output() {
  std::lock_guard lock(g_outputMutex);
  return g_output;
}

void clearOutput() {
  std::lock_guard lock(g_outputMutex);
  g_output.clear();
}

std::vector<std::string> takeCalls(const char* javaClass) {
  JNIEnv* e = env();
  Frame frame(e);
  jclass c = classOf(e, javaClass);
  jmethodID m = e->GetStaticMethodID(c, "takeCalls", "()Ljava/lang/String;");
  check(e, "takeCalls lookup");
  auto text = static_cast<jstring>(e->CallStaticObjectMethod(c, m));
  check(e, "takeCalls");
  const char* chars = e->GetStringUTFChars(text, nullptr);
  std::string all(chars);
  e->ReleaseStringUTFChars(text, chars);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits at newlines: "a\nb\n" gives two entries, with no empty one after the last newline, and
  // empty text gives none.
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void callStatic(const char* javaClass, const char* method) {
  JNIEnv* e = env();
  Frame frame(e);
  jclass c = classOf(e, javaClass);
  jmethodID m = e->GetStaticMethodID(c, method, "()V");
  check(e, method);
  e->CallStaticVoidMethod(c, m);
  check(e, method);
}

void callStatic(const char* javaClass, const char* method, const char* argument) {
  JNIEnv* e = env();
  Frame frame(e);
  jclass c = classOf(e, javaClass);
  jmethodID m = e->GetStaticMethodID(c, method, "(Ljava/lang/String;)V");
  check(e, method);
  e->CallStaticVoidMethod(c, m, e->NewStringUTF(argument));
  check(e, method);
}

// No value stores a Java null, which is distinct from an empty string. The bytes are read as JNI's
// modified UTF-8, up to the first zero byte.
void setStaticString(const char* javaClass, const char* field, std::optional<std::string> text) {
  JNIEnv* e = env();
  Frame frame(e);
  jclass c = classOf(e, javaClass);
  jfieldID f = e->GetStaticFieldID(c, field, "Ljava/lang/String;");
  check(e, field);
  e->SetStaticObjectField(c, f, text ? e->NewStringUTF(text->c_str()) : nullptr);
}

}  // namespace testjvm
