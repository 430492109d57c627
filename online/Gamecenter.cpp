/*
 * Forwards the game's sign-in, view and report requests to static methods of one Java class and
 * keeps no state of its own. Requests with no argument or only text go through callHostVoid and
 * callHostBool; those that carry a number use stage::jni::callStatic, whose lambda makes the JNI
 * call itself. Reports first turn a category number into the console's identifier through the two
 * lookups at the end.
 */
#include "online/Gamecenter.h"

#include "platform/HostCall.h"
#include "stage/jni/JniHelper.h"

#include <string>

namespace {

const char* kTag = "Gamecenter C++";
const char* kClass = "com/vantor/gamecenter/GameCenter";

} // namespace

bool Gamecenter::hasGameCenter()
{
    return true;
}

void Gamecenter::authenticatePlayer()
{
    callHostVoid(kTag, kClass, "authenticatePlayer", "()V");
}

void Gamecenter::showGamecenter()
{
    callHostVoid(kTag, kClass, "showGamecenter", "()V");
}

void Gamecenter::showAchievements()
{
    callHostVoid(kTag, kClass, "showAchievements", "()V");
}

void Gamecenter::showLeaderboard(int category)
{
    // The host gets the bare category number here, while reportScore sends the identifier text.
    stage::jni::callStatic(kTag, kClass, "showLeaderboard", "(I)V", [&](JNIEnv* env, jclass cls, jmethodID method) {
        env->CallStaticVoidMethod(cls, method, static_cast<jint>(category));
    });
}

void Gamecenter::reportScore(long long score, int category)
{
    std::string id = getLeaderboardId(category);
    stage::jni::callStatic(kTag, kClass, "reportScore", "(JLjava/lang/String;)V",
                           [&](JNIEnv* env, jclass cls, jmethodID method) {
                               // The variadic JNI call checks no types, so the jlong and then the
                               // string must follow the order in "(JLjava/lang/String;)V".
                               // LocalRef keeps the Java string until the call has returned.
                               stage::jni::LocalRef text(env, stage::jni::newString(env, id));
                               env->CallStaticVoidMethod(cls, method, static_cast<jlong>(score), text.get());
                           });
}

void Gamecenter::reportAchievement(int category, double percent)
{
    const char* id = getAchievementByCategory(category);
    if (!id) {
        return;
    }
    callHostVoid(kTag, kClass, "reportAchievement", "(Ljava/lang/String;)V", {id});
}

bool Gamecenter::isAchievementComplete(int category)
{
    return false;
}

bool Gamecenter::showsOwnAchievements()
{
    return callHostBool(kTag, kClass, "showsOwnAchievements", "()Z");
}

const char* Gamecenter::getLeaderboardId(int category)
{
    switch (category) {
    case kLeaderboardBeginner:
        return COM_VANTOR_BRIMFROST_BEGINNER;
    case kLeaderboardLegend:
        return COM_VANTOR_BRIMFROST_LEGEND;
    case kLeaderboardPro:
        return COM_VANTOR_BRIMFROST_PRO;
    default:
        return "TODO";
    }
}

const char* Gamecenter::getAchievementByCategory(int category)
{
    // The position is the category, so the order must match kBrimfrostAchievementCategory: 3 gives
    // COM_VANTOR_BRIMFROST_WORLD_CUP.
    static const char* const kIds[] = {
        COM_VANTOR_BRIMFROST_GOALS_100,   COM_VANTOR_BRIMFROST_GOALS_500,  COM_VANTOR_BRIMFROST_GOALS_1000,
        COM_VANTOR_BRIMFROST_WORLD_CUP,   COM_VANTOR_BRIMFROST_SHUTOUTS_1, COM_VANTOR_BRIMFROST_SHUTOUTS_10,
        COM_VANTOR_BRIMFROST_SHUTOUTS_30, COM_VANTOR_BRIMFROST_SILVER,     COM_VANTOR_BRIMFROST_BRONZE,
    };
    // With nine entries, -1 and 9 both give null, which makes reportAchievement send nothing.
    if (category < 0 || category >= static_cast<int>(sizeof(kIds) / sizeof(kIds[0]))) {
        return nullptr;
    }
    return kIds[category];
}
