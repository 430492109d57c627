// The host's answers to the leaderboard requests. They may come from any thread: each is logged
// at once, copied, and handed to the main thread, where the delegate of that moment hears it.

#include "online/LogRedaction.h"
#include "online/Network.h"
#include "platform/MainThread.h"
#include "stage/base/Log.h"
#include "stage/jni/JniHelper.h"

#include <string>

extern "C" {

JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativeRequestLogin(JNIEnv* env, jclass, jint errorCode,
                                                                         jstring sData)
{
    std::string data = stage::jni::toUtf8(env, sData);
    stage::logInfo("Java_com_vantor_network_Network_nativeRequestLogin()", "errorCode=%d sData=%s",
                   static_cast<int>(errorCode), redactedText(data).c_str());
    runOnMainThread([errorCode, data] {
        if (Network::Delegate* delegate = Network::getDelegate()) {
            delegate->onLeaderboardLogin(errorCode, data.c_str());
        }
    });
}

JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativeRequestLeaderboard(JNIEnv* env, jclass,
                                                                               jint errorCode, jstring sData)
{
    std::string data = stage::jni::toUtf8(env, sData);
    stage::logInfo("Java_com_vantor_network_Network_nativeRequestLeaderboard()", "errorCode=%d sData=%s",
                   static_cast<int>(errorCode), redactedText(data).c_str());
    runOnMainThread([errorCode, data] {
        if (Network::Delegate* delegate = Network::getDelegate()) {
            delegate->onGetLeaderboard(errorCode, data.c_str());
        }
    });
}

JNIEXPORT void JNICALL Java_com_vantor_network_Network_nativePostLeaderboard(JNIEnv*, jclass, jint errorCode)
{
    stage::logInfo("Java_com_vantor_network_Networkp_nativePostLeaderboard()", "errorCode=%d",
                   static_cast<int>(errorCode));
}

} // extern "C"
