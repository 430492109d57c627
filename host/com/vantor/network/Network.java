package com.vantor.network;

import com.vantor.desktop.LeaderboardClient;
import com.vantor.desktop.Settings;
import java.time.Duration;
import java.util.Locale;

/** The leaderboard requests of the game, sent to the leaderboard service (its address is a setting). */
public final class Network {
    private static LeaderboardClient sClient;
    private static String sClientKey;

    private Network() {}

    private static synchronized LeaderboardClient client() {
        String url = Settings.leaderboardUrl();
        String ca = Settings.leaderboardCa();
        Duration timeout = Settings.leaderboardTimeout();
        String key = url + "\n" + ca + "\n" + timeout;
        if (!key.equals(sClientKey)) {
            sClient = new LeaderboardClient(url, ca, timeout);
            sClientKey = key;
        }
        return sClient;
    }

    public static void requestLogin() {
        client().register(Locale.getDefault().getCountry(), Network::nativeRequestLogin);
    }

    public static void requestLeaderboard(String userid) {
        client().leaderboard(userid == null ? "" : userid, Network::nativeRequestLeaderboard);
    }

    public static void postLeaderboard(String userid, String data) {
        client().post(userid == null ? "" : userid, data, (errorCode, body) -> nativePostLeaderboard(errorCode));
    }

    public static void requestChallenge() {
        client().challenge(Network::nativeRequestChallenge);
    }

    public static void postChallenge(String userid, String data) {
        client().postChallenge(userid == null ? "" : userid, data, Network::nativePostChallenge);
    }

    public static native void nativeRequestLogin(int errorCode, String sData);

    public static native void nativeRequestLeaderboard(int errorCode, String sData);

    public static native void nativePostLeaderboard(int errorCode);

    public static native void nativeRequestChallenge(int errorCode, String sData);

    public static native void nativePostChallenge(int errorCode, String sData);
}
