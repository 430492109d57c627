package com.vantor.desktop;

import com.google.gson.JsonObject;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.charset.StandardCharsets;
import java.time.Duration;
import java.util.UUID;

/**
 * The leaderboard service's three requests over HTTP. Every request is answered exactly once
 * through its Answer, from a worker thread: error code 0 with the service's body, or a non-zero
 * code on any failure (the HTTP status of a refusal, kNetworkFailure when no answer came).
 * The player's secret id travels only in the Authorization header.
 */
public final class LeaderboardClient {
    /** No answer: the service is down, too slow, or the request could not be made. */
    public static final int kNetworkFailure = -1;

    private static final String TAG = "Network";
    private static final Duration TIMEOUT = Duration.ofSeconds(10);
    /** A post that got no answer, or 503, is sent once more after this pause, with the same key. */
    private static final Duration RETRY_PAUSE = Duration.ofSeconds(1);

    /** Receives one request's outcome. */
    public interface Answer {
        void deliver(int errorCode, String body);
    }

    private final String mBase;
    private final HttpClient mClient;

    /** `baseUrl` is the service's address, such as "http://127.0.0.1:8080". */
    public LeaderboardClient(String baseUrl) {
        mBase = baseUrl.endsWith("/") ? baseUrl.substring(0, baseUrl.length() - 1) : baseUrl;
        mClient = HttpClient.newBuilder().connectTimeout(TIMEOUT).build();
    }

    /** Registers a new player; `region` is the locale's two-letter region, or "" when there is none. */
    public void register(String region, Answer answer) {
        JsonObject body = new JsonObject();
        if (!region.isEmpty()) {
            body.addProperty("country", region);
        }
        send("register", "/v1/register", null, body.size() == 0 ? "" : body.toString(), answer);
    }

    public void leaderboard(String userid, Answer answer) {
        send("leaderboard", "/v1/leaderboard", userid, null, answer);
    }

    /**
     * Posts one match's result under an idempotency key of its own: a post stored whose answer was
     * lost, sent again, is stored once.
     */
    public void post(String userid, String result, Answer answer) {
        String key = UUID.randomUUID().toString();
        String body = result == null ? "" : result;
        send("post", "/v1/results", userid, body, key, (errorCode, text) -> {
            if ((errorCode != kNetworkFailure && errorCode != 503) || userid == null || userid.isEmpty()) {
                answer.deliver(errorCode, text);
                return;
            }
            HostLog.info(TAG, "post: trying once more");
            try {
                Thread.sleep(RETRY_PAUSE.toMillis());
            } catch (InterruptedException interrupted) {
                Thread.currentThread().interrupt();
            }
            send("post", "/v1/results", userid, body, key, answer);
        });
    }

    private void send(String what, String path, String userid, String body, Answer answer) {
        send(what, path, userid, body, null, answer);
    }

    /** `userid` null: no player; `body` null: a GET; `key` null: no idempotency key. */
    private void send(String what, String path, String userid, String body, String key, Answer answer) {
        HttpRequest request;
        try {
            HttpRequest.Builder builder = HttpRequest.newBuilder(URI.create(mBase + path)).timeout(TIMEOUT);
            if (userid != null) {
                if (userid.isEmpty()) {
                    HostLog.info(TAG, what + ": no player id; not sent");
                    deliver(answer, kNetworkFailure, "");
                    return;
                }
                builder.header("Authorization", "Bearer " + userid);
            }
            if (key != null) {
                builder.header("Idempotency-Key", key);
            }
            if (body == null) {
                builder.GET();
            } else {
                builder.header("Content-Type", "application/json")
                    .POST(HttpRequest.BodyPublishers.ofString(body, StandardCharsets.UTF_8));
            }
            request = builder.build();
        } catch (RuntimeException error) {
            // A malformed address or an id no header can carry.
            HostLog.info(TAG, what + ": cannot make the request (" + error.getMessage() + ")");
            deliver(answer, kNetworkFailure, "");
            return;
        }
        try {
            mClient.sendAsync(request, HttpResponse.BodyHandlers.ofString(StandardCharsets.UTF_8))
                .whenComplete((response, error) -> {
                    if (error != null) {
                        HostLog.info(TAG, what + ": no answer from " + mBase + " (" + error + ")");
                        deliver(answer, kNetworkFailure, "");
                    } else if (response.statusCode() != 200) {
                        HostLog.info(TAG, what + ": refused with status " + response.statusCode());
                        deliver(answer, response.statusCode(), "");
                    } else {
                        deliver(answer, 0, response.body());
                    }
                });
        } catch (RuntimeException error) {
            HostLog.info(TAG, what + ": cannot send (" + error + ")");
            deliver(answer, kNetworkFailure, "");
        }
    }

    // Nothing thrown by the receiver reaches the HTTP client.
    private static void deliver(Answer answer, int errorCode, String body) {
        GameCall.safely(TAG, "the answer", () -> answer.deliver(errorCode, body));
    }
}
