/*
 * Fetches asset bytes by name from a Java object and remembers, for each name Java has answered
 * for, whether it was there, so that a repeated look-up needs no second read.
 */
#include "phone/JavaAssets.h"

namespace phone {

JavaAssets::JavaAssets(JNIEnv* env, jobject assetReader) : reader_(env, assetReader, "assets") {
  read_ = reader_.method(env, "read", "(Ljava/lang/String;)[B");
}

bool JavaAssets::exists(std::string_view name) {
  {
    // The scope ends the lock before read is called: read takes the same non-recursive mutex and
    // would deadlock.
    std::lock_guard lock(knownMutex_);
    if (auto it = known_.find(std::string(name)); it != known_.end()) return it->second;
  }
  std::string bytes, why;
  return read(name, SIZE_MAX, bytes, why);
}

bool JavaAssets::read(std::string_view name, size_t maxBytes, std::string& bytes,
                      std::string& why) {
  JNIEnv* env = reader_.env();
  if (!env || !read_) return why = "the app's asset reader cannot be reached", false;
  JavaString javaName(env, std::string(name));
  if (!javaName.get()) return why = "the name cannot be passed to Java", false;
  jvalue arg;
  arg.l = javaName.get();
  auto array = static_cast<jbyteArray>(env->CallObjectMethodA(reader_.object(), read_, &arg));
  // Returns before known_ is written, so a throw does not mark the name as missing.
  if (reader_.failed(env, "read")) return why = "the app's asset reader failed", false;
  const bool there = array != nullptr;
  {
    std::lock_guard lock(knownMutex_);
    // Noted before the size check: with a limit of 4096, a 5000-byte asset fails to read, yet
    // exists then says true.
    known_[std::string(name)] = there;
  }
  if (!there) return why = eng::assets::kNotFound, false;
  const auto size = static_cast<size_t>(env->GetArrayLength(array));
  bool ok = size <= maxBytes;
  if (ok) {
    bytes.resize(size);
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(size), reinterpret_cast<jbyte*>(bytes.data()));
  } else {
    why = "larger than " + std::to_string(maxBytes) + " bytes";
  }
  env->DeleteLocalRef(array);
  return ok;
}

}  // namespace phone
