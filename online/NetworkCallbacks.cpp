// The host's answers to the leaderboard requests. They may come from any thread: each is logged
// at once, copied, and handed to the main thread, where the delegate of that moment hears it.

#include "online/LogRedaction.h"
#include "online/Network.h"
#include "platform/MainThread.h"
#include "stage/base/Log.h"
#include "stage/jni/JniHelper.h"

#include <string>

namespace {

using Answer = void (Network::Delegate::*)(int errorCode, const char* data);

// One answer with a text: the answer carries the user id, so only its length is logged.
void deliver(JNIEnv* env, const char* tag, jint errorCode, jstring sData, Answer answer)
{
    std::string data = stage::jni::toUtf8(env, sData);
    stage::logInfo(tag, "errorCode=%d sData=%s", static_cast<int>(errorCode), redactedText(data).c_str());
    runOnMainThread([errorCode, data, answer] {
        if (Network::Delegate* delegate = Network::getDelegate()) {
            (delegate->*answer)(errorCode, data.c_str());
        }
    });
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativeRequestLogin(JNIEnv* env, jclass, jint errorCode,
                                                                         jstring sData)
{
    deliver(env, "Java_com_vantor_network_Network_nativeRequestLogin()", errorCode, sData,
            &Network::Delegate::onLeaderboardLogin);
}

JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativeRequestLeaderboard(JNIEnv* env, jclass,
                                                                               jint errorCode, jstring sData)
{
    deliver(env, "Java_com_vantor_network_Network_nativeRequestLeaderboard()", errorCode, sData,
            &Network::Delegate::onGetLeaderboard);
}

JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativeRequestChallenge(JNIEnv* env, jclass, jint errorCode,
                                                                             jstring sData)
{
    deliver(env, "Java_com_vantor_network_Network_nativeRequestChallenge()", errorCode, sData,
            &Network::Delegate::onGetChallenge);
}

JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativePostChallenge(JNIEnv* env, jclass, jint errorCode,
                                                                          jstring sData)
{
    deliver(env, "Java_com_vantor_network_Network_nativePostChallenge()", errorCode, sData,
            &Network::Delegate::onPostChallenge);
}

// The answer to a post changes nothing; it is only logged.
JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativePostLeaderboard(JNIEnv*, jclass, jint errorCode)
{
    stage::logInfo("Java_com_vantor_network_Networkp_nativePostLeaderboard()", "errorCode=%d",
                   static_cast<int>(errorCode));
}

} // extern "C"
