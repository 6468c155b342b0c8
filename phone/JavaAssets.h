#pragma once
// The game's pictures, sounds, particle files and fonts read through the app: its
// com.corvalis.phone.AssetReader (phone/java) hands over an asset's bytes by name, or null
// when the package has no such asset. Put in place of the files on the search path.
#include <jni.h>

#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/media/Assets.h"
#include "phone/JavaObject.h"

namespace phone {

class JavaAssets final : public eng::assets::AssetSource {
 public:
  JavaAssets(JNIEnv* env, jobject assetReader);

  bool exists(std::string_view name) override;
  bool read(std::string_view name, size_t maxBytes, std::string& bytes, std::string& why) override;
  // Assets in a package are not files.
  std::optional<std::string> filePath(std::string_view) override { return std::nullopt; }

 private:
  JavaObject reader_;
  jmethodID read_ = nullptr;
  // What the package holds does not change while the app runs: each name is asked for once
  // to learn whether it is there (a sound is looked for each time it plays).
  std::mutex knownMutex_;
  std::unordered_map<std::string, bool> known_;
};

}  // namespace phone
