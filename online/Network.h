#pragma once

/// The bridge to the host's leaderboard requests (Java class "com/vantor/network/Network").
/// The native side opens no connection: the host asks the server and answers through the
/// call-backs below, which reach the one delegate on the main thread.
class Network {
public:
    /// Receives the host's answers on the main thread. errorCode 0 is success, and `data` is the
    /// server's answer then (never null). Must outlive its registration.
    class Delegate {
    public:
        virtual void onLeaderboardLogin(int errorCode, const char* data) = 0;
        virtual void onGetLeaderboard(int errorCode, const char* data) = 0;
        /// The day's challenge, and the answer to a posted one (its standing among the day's).
        virtual void onGetChallenge(int errorCode, const char* data) = 0;
        virtual void onPostChallenge(int errorCode, const char* data) = 0;
    };

    /// The singleton, made on first use.
    static Network* instance();
    /// Deletes the singleton and clears the delegate.
    static void release();
    static void setDelegate(Delegate* delegate);
    static Delegate* getDelegate();

    /// Asks the host to register the player. True when the host took the request; false when
    /// it could not be reached at all (then no answer will come).
    static bool login();
    /// Asks the host for the leaderboards of `userid`; true when the host took the request.
    static bool getLeaderboards(const char* userid);
    /// Posts a match result (the JSON body of NetworkData::createPostScore).
    static void postLeaderboard(const char* userid, const char* data);
    /// Asks the host for the day's challenge; true when the host took the request.
    static bool getChallenge();
    /// Posts a played challenge (NetworkData::createPostChallenge); true when the host took it.
    static bool postChallenge(const char* userid, const char* data);

private:
    Network() = default;
};

