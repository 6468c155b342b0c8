#include "app/jni/JniAdService.h"

#include <atomic>
#include <vector>

#include "engine/base/Log.h"

namespace ads {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// The bridge class as JNI_OnLoad found it, and its name; set once, before the game runs.
std::mutex g_keptMutex;
jclass g_keptClass = nullptr;
std::string g_keptName;

// Detaches a thread that we attached, when the thread ends: an attached thread that exits
// without detaching keeps its Java peer alive and stalls the VM's shutdown.
struct ThreadAttachment {
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local ThreadAttachment t_attachment;

// Deletes a local reference at the end of its scope, whichever way the scope is left: the
// game's thread lives as long as the app and never returns to Java to free them.
class LocalRef {
 public:
  LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
  ~LocalRef() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;

 private:
  JNIEnv* env_;
  jobject ref_;
};

// The Java string as UTF-8 (JNI's modified form); nullopt for null or when the VM is out of
// memory (the error is cleared).
std::optional<std::string> toString(JNIEnv* env, jstring text) {
  if (!text) return std::nullopt;
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) {
    env->ExceptionClear();
    return std::nullopt;
  }
  std::string out(chars);
  env->ReleaseStringUTFChars(text, chars);
  return out;
}

// Java messages may run over several lines, but a log line is one trace event: each run of
// line breaks, tabs and other control characters becomes one space.
std::string oneLine(const std::string& text) {
  std::string out;
  bool gap = false;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      gap = true;
      continue;
    }
    if (gap && !out.empty()) out.push_back(' ');
    gap = false;
    out.push_back(static_cast<char>(c));
  }
  return out;
}

// "java.lang.IllegalStateException: message", from the throwable's own toString.
std::string describe(JNIEnv* env, jthrowable error) {
  jclass type = env->GetObjectClass(error);
  LocalRef typeRef(env, type);
  jmethodID toStringMethod = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
  if (!toStringMethod) {
    env->ExceptionClear();
    return "a Java exception";
  }
  auto text = static_cast<jstring>(env->CallObjectMethodA(error, toStringMethod, nullptr));
  LocalRef textRef(env, text);
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "a Java exception";
  }
  return toString(env, text).value_or("a Java exception");
}

}  // namespace

void setJavaVM(JavaVM* vm) { g_vm.store(vm); }

namespace {
std::atomic<CallbackDelivery> g_delivery{nullptr};
}

void setCallbackDelivery(CallbackDelivery deliver) { g_delivery.store(deliver); }

void deliverCallback(void (*callback)()) {
  if (CallbackDelivery deliver = g_delivery.load()) deliver(callback);
  else callback();
}

bool keepBridgeClass(JNIEnv* env, const char* bridgeClass) {
  jclass found = env->FindClass(bridgeClass);
  if (!found) {
    env->ExceptionClear();
    return false;
  }
  auto global = static_cast<jclass>(env->NewGlobalRef(found));
  env->DeleteLocalRef(found);
  if (!global) return false;
  std::lock_guard lock(g_keptMutex);
  // A library loaded once keeps one class; a second load of the same VM keeps the first.
  if (g_keptClass) {
    env->DeleteGlobalRef(global);
    return true;
  }
  g_keptClass = global;
  g_keptName = bridgeClass;
  return true;
}
JavaVM* javaVM() { return g_vm.load(); }

JNIEnv* currentJniEnv() {
  JavaVM* vm = g_vm.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_OK) return env;
  if (state != JNI_EDETACHED) return nullptr;
#ifdef __ANDROID__
  if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
  t_attachment.vm = vm;
  return env;
}

JniAdService::JniAdService(std::string bridgeClass) : bridgeClass_(std::move(bridgeClass)) {}

bool JniAdService::clearFailure(JNIEnv* env, const std::string& subject, const char* what) {
  if (!env->ExceptionCheck()) return false;
  jthrowable error = env->ExceptionOccurred();
  env->ExceptionClear();
  LocalRef errorRef(env, error);
  bool first;
  {
    std::lock_guard lock(reportedMutex_);
    first = reported_.insert(subject).second;
  }
  // Once each: a bridge that fails every frame must not flood the log.
  if (first && error)
    eng::log("ad bridge: %s %s: %s", subject.c_str(), what,
             oneLine(describe(env, error)).c_str());
  return true;
}

jclass JniAdService::findBridge(JNIEnv* env, const AdCall& call, jmethodID& method) {
  jclass bridge = nullptr;
  {
    std::lock_guard lock(g_keptMutex);
    // A local reference of its own, so the caller frees it as it frees a looked-up one.
    if (g_keptClass && g_keptName == bridgeClass_)
      bridge = static_cast<jclass>(env->NewLocalRef(g_keptClass));
  }
  if (!bridge) bridge = env->FindClass(bridgeClass_.c_str());
  if (!bridge) {
    clearFailure(env, bridgeClass_, "not found");
    return nullptr;
  }
  method = env->GetStaticMethodID(bridge, call.javaMethod, call.signature);
  if (!method) {
    clearFailure(env, call.javaMethod, "is missing");
    env->DeleteLocalRef(bridge);
    return nullptr;
  }
  return bridge;
}

std::optional<std::string> JniAdService::ask(const AdCall& call) {
  JNIEnv* env = currentJniEnv();
  if (!env) return std::nullopt;
  jmethodID method = nullptr;
  jclass bridge = findBridge(env, call, method);
  if (!bridge) return std::nullopt;
  LocalRef bridgeRef(env, bridge);
  auto reply = static_cast<jstring>(env->CallStaticObjectMethodA(bridge, method, nullptr));
  LocalRef replyRef(env, reply);
  if (clearFailure(env, call.javaMethod, "threw")) return std::nullopt;
  return toString(env, reply);
}

void JniAdService::tell(const AdCall& call, std::span<const int> args) {
  JNIEnv* env = currentJniEnv();
  if (!env) return;
  // The signature decides how many ints Java reads; never let it read past what we pass.
  if (args.size() != static_cast<std::size_t>(call.argCount)) return;
  traceAdCall(call, args);
  jmethodID method = nullptr;
  jclass bridge = findBridge(env, call, method);
  if (!bridge) return;
  LocalRef bridgeRef(env, bridge);
  std::vector<jvalue> values(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) values[i].i = args[i];
  env->CallStaticVoidMethodA(bridge, method, values.data());
  clearFailure(env, call.javaMethod, "threw");
}

}  // namespace ads
