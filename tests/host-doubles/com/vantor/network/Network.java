package com.vantor.network;

import com.vantor.testing.Journal;

/** Stand-in of the host's leaderboard requests; the test answers through the report methods. */
public final class Network {
    public static void requestLogin() {
        Journal.add("Network.requestLogin()");
    }

    public static void requestLeaderboard(String userid) {
        Journal.add("Network.requestLeaderboard(" + userid + ")");
    }

    public static void postLeaderboard(String userid, String data) {
        Journal.add("Network.postLeaderboard(" + userid + ", " + data + ")");
    }

    public static void requestChallenge() {
        Journal.add("Network.requestChallenge()");
    }

    public static void postChallenge(String userid, String data) {
        Journal.add("Network.postChallenge(" + userid + ", " + data + ")");
    }

    public static void reportChallenge(int errorCode, String data) throws InterruptedException {
        Journal.onOtherThread(() -> nativeRequestChallenge(errorCode, data));
    }

    public static void reportChallengePost(int errorCode, String data) throws InterruptedException {
        Journal.onOtherThread(() -> nativePostChallenge(errorCode, data));
    }

    public static void reportLogin(int errorCode, String data) throws InterruptedException {
        Journal.onOtherThread(() -> nativeRequestLogin(errorCode, data));
    }

    public static void reportLeaderboard(int errorCode, String data) throws InterruptedException {
        Journal.onOtherThread(() -> nativeRequestLeaderboard(errorCode, data));
    }

    public static void reportPost(int errorCode) throws InterruptedException {
        Journal.onOtherThread(() -> nativePostLeaderboard(errorCode));
    }

    public static native void nativeRequestLogin(int errorCode, String sData);

    public static native void nativeRequestLeaderboard(int errorCode, String sData);

    public static native void nativePostLeaderboard(int errorCode);

    public static native void nativeRequestChallenge(int errorCode, String sData);

    public static native void nativePostChallenge(int errorCode, String sData);
}
