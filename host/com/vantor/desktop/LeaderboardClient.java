package com.vantor.desktop;

import com.google.gson.JsonObject;
import java.io.IOException;
import java.io.InputStream;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.GeneralSecurityException;
import java.security.KeyStore;
import java.security.cert.Certificate;
import java.security.cert.CertificateFactory;
import java.time.Duration;
import java.util.UUID;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;
import javax.net.ssl.SSLContext;
import javax.net.ssl.TrustManagerFactory;

/**
 * The leaderboard service's requests over HTTP. Every request is answered exactly once
 * through its Answer, from a worker thread: error code 0 with the service's body, or a non-zero
 * code on any failure (the HTTP status of a refusal, kNetworkFailure when no answer came).
 * The player's secret id travels only in the Authorization header, and in the clear only to a
 * service on this machine: a plain http address elsewhere is refused, https is checked against
 * the system's certificates or those of a configured file.
 */
public final class LeaderboardClient {
    /** No answer: the service is down, too slow, or the request could not be made. */
    public static final int kNetworkFailure = -1;

    private static final String TAG = "Network";
    /** A post that got no answer, or 503, is sent once more after this pause, with the same key. */
    private static final Duration RETRY_PAUSE = Duration.ofSeconds(1);

    /** Receives one request's outcome. */
    public interface Answer {
        void deliver(int errorCode, String body);
    }

    private final String mBase;
    private final Duration mTimeout;
    /** Null when the configured certificates cannot be used: then every request fails. */
    private final HttpClient mClient;

    /**
     * `baseUrl` is the service's address, such as "http://127.0.0.1:8080" or
     * "https://leaderboard.example"; `caFile` the PEM certificates to trust for it, "" for the system's;
     * no answer within `timeout` is a failure.
     */
    public LeaderboardClient(String baseUrl, String caFile, Duration timeout) {
        mBase = baseUrl.endsWith("/") ? baseUrl.substring(0, baseUrl.length() - 1) : baseUrl;
        mTimeout = timeout;
        HttpClient client = null;
        try {
            HttpClient.Builder builder = HttpClient.newBuilder().connectTimeout(timeout);
            if (!caFile.isEmpty()) {
                builder.sslContext(trusting(caFile));
            }
            client = builder.build();
        } catch (IOException | GeneralSecurityException | RuntimeException error) {
            HostLog.info(TAG, "cannot use the certificates in " + caFile + " (" + error + "): no requests are sent");
        }
        mClient = client;
    }

    /** A TLS context that trusts only the certificates in `caFile`. */
    private static SSLContext trusting(String caFile) throws IOException, GeneralSecurityException {
        KeyStore store = KeyStore.getInstance(KeyStore.getDefaultType());
        store.load(null, null);
        try (InputStream in = Files.newInputStream(Path.of(caFile))) {
            int index = 0;
            for (Certificate certificate : CertificateFactory.getInstance("X.509").generateCertificates(in)) {
                store.setCertificateEntry("ca" + index++, certificate);
            }
            if (index == 0) {
                throw new GeneralSecurityException("no certificate in the file");
            }
        }
        TrustManagerFactory trust = TrustManagerFactory.getInstance(TrustManagerFactory.getDefaultAlgorithm());
        trust.init(store);
        SSLContext context = SSLContext.getInstance("TLS");
        context.init(null, trust.getTrustManagers(), null);
        return context;
    }

    /** Plain http only to this machine's own loopback addresses. */
    private static boolean isSafeToSend(URI uri) {
        if ("https".equalsIgnoreCase(uri.getScheme())) {
            return true;
        }
        String host = uri.getHost() == null ? "" : uri.getHost();
        return "http".equalsIgnoreCase(uri.getScheme())
            && (host.equals("localhost") || host.matches("127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}") || host.equals("[::1]"));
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
     * lost, sent again, is stored once. A post that went out and got no answer, or 503, goes once
     * more after a pause; one that could not be sent at all does not.
     */
    public void post(String userid, String result, Answer answer) {
        String key = UUID.randomUUID().toString();
        HttpRequest request = request("post", "/v1/results", userid, result == null ? "" : result, key, answer);
        if (request == null) {
            return;
        }
        dispatch("post", request, (errorCode, text) -> {
            if (errorCode != kNetworkFailure && errorCode != 503) {
                answer.deliver(errorCode, text);
                return;
            }
            HostLog.info(TAG, "post: trying once more");
            CompletableFuture.delayedExecutor(RETRY_PAUSE.toMillis(), TimeUnit.MILLISECONDS)
                .execute(() -> dispatch("post", request, answer));
        });
    }

    /** The day's challenge; it needs no player. */
    public void challenge(Answer answer) {
        send("challenge", "/v1/challenge", null, null, answer);
    }

    public void postChallenge(String userid, String result, Answer answer) {
        send("challenge post", "/v1/challenge/results", userid, result == null ? "" : result, answer);
    }

    /** `userid` null: no player; `body` null: a GET. */
    private void send(String what, String path, String userid, String body, Answer answer) {
        HttpRequest request = request(what, path, userid, body, null, answer);
        if (request != null) {
            dispatch(what, request, answer);
        }
    }

    /**
     * The request to send, or null when it must not or cannot be sent (the failure then delivered).
     * `userid` null: no player; `body` null: a GET; `key` null: no idempotency key.
     */
    private HttpRequest request(String what, String path, String userid, String body, String key, Answer answer) {
        try {
            URI uri = URI.create(mBase + path);
            if (mClient == null || !isSafeToSend(uri)) {
                String reason = mClient == null ? "no usable certificates"
                    : "plain http goes only to this machine; use https for " + mBase;
                HostLog.info(TAG, what + ": " + reason + "; not sent");
                deliver(answer, kNetworkFailure, "");
                return null;
            }
            HttpRequest.Builder builder = HttpRequest.newBuilder(uri).timeout(mTimeout);
            if (userid != null) {
                if (userid.isEmpty()) {
                    HostLog.info(TAG, what + ": no player id; not sent");
                    deliver(answer, kNetworkFailure, "");
                    return null;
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
            return builder.build();
        } catch (RuntimeException error) {
            // A malformed address or an id no header can carry.
            HostLog.info(TAG, what + ": cannot make the request (" + error.getMessage() + ")");
            deliver(answer, kNetworkFailure, "");
            return null;
        }
    }

    private void dispatch(String what, HttpRequest request, Answer answer) {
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
