#include "platform/BrimPlatform.h"

#include "platform/HostCall.h"
#include "stage/base/Log.h"
#include "stage/input/Gamepad.h"
#include "stage/jni/JniHelper.h"

namespace {

const char* kTag = "BrimPlatform C++";
const char* kAppClass = "com/vantor/Brimfrost/Brimfrost";
const char* kVibrationClass = "com/vantor/Brimfrost/Vibration";

// The store's search link that lists the publisher's games (a setting of this deployment).
const char* kMoreGamesUrl = "market://search?q=pub:Vantor";
// Length of the goal's vibration, in seconds.
constexpr float kVibrationSeconds = 0.2f;

} // namespace

void BrimPlatform::openUrl(const char* url)
{
    callHostVoid(kTag, kAppClass, "openURL", "(Ljava/lang/String;)V", {url});
}

void BrimPlatform::openMoreGames()
{
    openUrl(kMoreGamesUrl);
}

void BrimPlatform::openRateme()
{
    stage::logInfo(kTag, "openRateme() - IN");
    callHostVoid(kTag, kAppClass, "openRateme", "()V");
}

bool BrimPlatform::hasVibrator()
{
    return callHostBool(kTag, kVibrationClass, "hasVibrator", "()Z");
}

void BrimPlatform::vibrate()
{
    // A connected controller that can rumble is what vibrates on the desktop.
    stage::Gamepad::instance().rumble(kVibrationSeconds);
    stage::jni::callStatic(kTag, kVibrationClass, "vibrate", "(F)V", [](JNIEnv* env, jclass cls, jmethodID method) {
        // Through a jvalue: a float passed through "..." would arrive promoted to double.
        jvalue length;
        length.f = kVibrationSeconds;
        env->CallStaticVoidMethodA(cls, method, &length);
    });
}
