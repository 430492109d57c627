/*
 * Passes the game's leaderboard and challenge requests to static methods of a Java class, logging
 * each one first with user ids and bodies reduced to their sizes. The returned bool tells only
 * whether the host took the request; the answer arrives later through the delegate kept here. That
 * delegate is file-wide state, so requests and setDelegate work without instance() having been
 * called.
 */
#include "online/Network.h"

#include "online/LogRedaction.h"
#include "platform/HostCall.h"

#include "stage/base/Log.h"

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
    // The delegate is dropped, not deleted. Answers still queued for the main thread then find
    // null and are discarded.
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
    return callHostVoid(tag, kClass, "requestLogin", "()V");
}

bool Network::getLeaderboards(const char* userid)
{
    const char* tag = "C++ Network::getLeaderboards()";
    stage::logInfo(tag, "userid=%s", redactedUserId(userid).c_str());
    return callHostVoid(tag, kClass, "requestLeaderboard", "(Ljava/lang/String;)V", {userid});
}

void Network::postLeaderboard(const char* userid, const char* data)
{
    const char* tag = "C++ Network::postLeaderboard()";
    // redactedText takes a std::string, which must not be built from a null pointer, so null data
    // is logged as an empty text.
    stage::logInfo(tag, "userid=%s data=%s", redactedUserId(userid).c_str(), redactedText(data ? data : "").c_str());
    callHostVoid(tag, kClass, "postLeaderboard", "(Ljava/lang/String;Ljava/lang/String;)V", {userid, data});
}

bool Network::getChallenge()
{
    const char* tag = "C++ Network::getChallenge()";
    stage::logInfo(tag, "-IN");
    return callHostVoid(tag, kClass, "requestChallenge", "()V");
}

bool Network::postChallenge(const char* userid, const char* data)
{
    const char* tag = "C++ Network::postChallenge()";
    stage::logInfo(tag, "userid=%s data=%s", redactedUserId(userid).c_str(), redactedText(data ? data : "").c_str());
    return callHostVoid(tag, kClass, "postChallenge", "(Ljava/lang/String;Ljava/lang/String;)V", {userid, data});
}
