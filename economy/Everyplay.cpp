/*
 * Forwards rewarded-video requests to static methods of a host Java class and keeps the one
 * observer that the host's completion report is delivered to. Calls go out through the JNI
 * helpers; the answer to a shown video comes back later, through getObserver().
 */
#include "economy/Everyplay.h"

#include "platform/HostCall.h"
#include "stage/jni/JniHelper.h"
#include "platform/sound/Soundmanager.h"

namespace {

const char* kTag = "Admob C++";
const char* kClass = "com/vantor/ads/Everyplay";

// Not owned: setting another observer replaces the pointer and deletes nothing.
EveryplayObserver* sObserver = nullptr;

} // namespace

void Everyplay::init()
{
    callHostVoid(kTag, kClass, "init", "()V");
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
    return callHostBool(kTag, kClass, "canShowRewardedAds", "()Z");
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

void Everyplay::backKeyPressed()
{
    callHostVoid(kTag, kClass, "onBackPressed", "()V");
}

void Everyplay::release()
{
}
