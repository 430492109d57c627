#include "economy/Everyplay.h"

#include "stage/jni/JniHelper.h"
#include "ui/Soundmanager.h"

namespace {

const char* kTag = "Admob C++";
const char* kClass = "com/vantor/ads/Everyplay";

EveryplayObserver* sObserver = nullptr;

} // namespace

void Everyplay::init()
{
    stage::jni::callStatic(kTag, kClass, "init", "()V",
                           [](JNIEnv* env, jclass cls, jmethodID method) { env->CallStaticVoidMethod(cls, method); });
}

void Everyplay::setObserver(EveryplayObserver* observer)
{
    sObserver = observer;
}

EveryplayObserver* Everyplay::getObserver()
{
    return sObserver;
}

bool Everyplay::canShowRewardedAds()
{
    bool ready = false;
    stage::jni::callStatic(kTag, kClass, "canShowRewardedAds", "()Z", [&](JNIEnv* env, jclass cls, jmethodID method) {
        ready = env->CallStaticBooleanMethod(cls, method) == JNI_TRUE;
    });
    return ready;
}

bool Everyplay::showRewarded()
{
    return stage::jni::callStatic(kTag, kClass, "showRewarded", "()V", [](JNIEnv* env, jclass cls, jmethodID method) {
        // Only once the host is surely reached: a video that never starts must not leave the
        // music paused.
        Soundmanager::sharedSoundmanager()->pauseBackgroundMusic();
        env->CallStaticVoidMethod(cls, method);
    });
}

void Everyplay::release()
{
}
