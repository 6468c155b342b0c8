// What the Java side calls: the VM hook that loads the library, and the rewarded-video
// call-backs of the service's rewarded-ad class. The listener is looked up when the call-back
// reaches the game (ads::deliverCallback), not when Java calls: by then it may have gone.
#include <jni.h>

#include "app/Pexora.h"
#include "app/jni/JniAdService.h"

namespace {
ads::JniAdService& deviceService() {
  static ads::JniAdService service;
  return service;
}
}  // namespace

// Loaded into a VM means running on the device: every ad call goes to the Java bridge.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  ads::setJavaVM(vm);
  // Found now, on the thread loading the library, whose class loader knows the app's classes.
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) ads::keepBridgeClass(env);
  Pexora::setService(&deviceService());
  return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL
Java_com_sdk_pexora_PexoraRewardedAdmob_PexoraOnRewardADLoaded(JNIEnv*, jobject) {
  ads::deliverCallback([] {
    if (pexoraRewardListener) pexoraRewardListener->onRewardAdLoaded();
  });
}

extern "C" JNIEXPORT void JNICALL
Java_com_sdk_pexora_PexoraRewardedAdmob_PexoraOnRewardAdFailedToLoad(JNIEnv*, jobject) {
  ads::deliverCallback([] {
    if (pexoraRewardListener) pexoraRewardListener->onRewardAdFailedToLoad();
  });
}

extern "C" JNIEXPORT void JNICALL
Java_com_sdk_pexora_PexoraRewardedAdmob_PexoraOnUserEarnedReward(JNIEnv*, jobject) {
  ads::deliverCallback([] {
    if (pexoraRewardListener) pexoraRewardListener->onUserEarnedReward();
  });
}
