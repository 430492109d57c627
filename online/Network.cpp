#include "online/Network.h"

#include "online/LogRedaction.h"

#include "stage/base/Log.h"
#include "stage/jni/JniHelper.h"

namespace {

const char* kClass = "com/vantor/network/Network";

Network* sInstance = nullptr;
Network::Delegate* sDelegate = nullptr;

} // namespace

Network* Network::instance()
{
    if (!sInstance) {
        sInstance = new Network();
    }
    return sInstance;
}

void Network::release()
{
    delete sInstance;
    sInstance = nullptr;
    sDelegate = nullptr;
}

void Network::setDelegate(Delegate* delegate)
{
    sDelegate = delegate;
}

Network::Delegate* Network::getDelegate()
{
    return sDelegate;
}

bool Network::login()
{
    const char* tag = "C++ Network::login()";
    stage::logInfo(tag, "-IN");
    return stage::jni::callStatic(tag, kClass, "requestLogin", "()V", [](JNIEnv* env, jclass cls, jmethodID method) {
        env->CallStaticVoidMethod(cls, method);
    });
}

bool Network::getLeaderboards(const char* userid)
{
    const char* tag = "C++ Network::getLeaderboards()";
    const char* id = userid ? userid : "";
    stage::logInfo(tag, "userid=%s", redactedUserId(id).c_str());
    return stage::jni::callStatic(tag, kClass, "requestLeaderboard", "(Ljava/lang/String;)V",
                                  [&](JNIEnv* env, jclass cls, jmethodID method) {
                                      stage::jni::LocalRef text(env, stage::jni::newString(env, id));
                                      env->CallStaticVoidMethod(cls, method, text.get());
                                  });
}

void Network::postLeaderboard(const char* userid, const char* data)
{
    const char* tag = "C++ Network::postLeaderboard()";
    const char* id = userid ? userid : "";
    const char* body = data ? data : "";
    stage::logInfo(tag, "userid=%s data=%s", redactedUserId(id).c_str(), redactedText(body).c_str());
    stage::jni::callStatic(tag, kClass, "postLeaderboard", "(Ljava/lang/String;Ljava/lang/String;)V",
                           [&](JNIEnv* env, jclass cls, jmethodID method) {
                               stage::jni::LocalRef idText(env, stage::jni::newString(env, id));
                               stage::jni::LocalRef bodyText(env, stage::jni::newString(env, body));
                               env->CallStaticVoidMethod(cls, method, idText.get(), bodyText.get());
                           });
}
