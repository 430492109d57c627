// The host's services in the browser, one object per Java class the game calls. Settings come
// from the page's address (?leaderboard=URL&videoSandbox=1&autoplay=1 ...), see shell.html.
"use strict";

function createServices(settings, jni, ui) {
  const game = (name, ...args) => jni.callGame(name, ...args);
  const log = (tag, message) => console.info(tag + ": " + message);
  const kNetworkFailure = -1;

  // The leaderboard service: the same three requests as the desktop host's, through fetch().
  // The player's secret id travels only in the Authorization header.
  function send(what, path, userid, body, answer) {
    if (userid !== null && !userid) {
      log("Network", what + ": no player id; not sent");
      setTimeout(() => answer(kNetworkFailure, ""), 0);
      return;
    }
    const headers = {};
    if (userid !== null) headers.Authorization = "Bearer " + userid;
    if (body !== null) headers["Content-Type"] = "application/json";
    const base = settings.leaderboard.replace(/\/$/, "");
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), 10000);
    fetch(base + path, { method: body === null ? "GET" : "POST", headers, body: body === null ? undefined : body,
      signal: controller.signal, cache: "no-store" })
      .then((response) => response.text().then((text) => {
        if (response.status !== 200) {
          log("Network", what + ": refused with status " + response.status);
          answer(response.status, "");
        } else {
          answer(0, text);
        }
      }))
      .catch((error) => {
        log("Network", what + ": no answer from " + base + " (" + error + ")");
        answer(kNetworkFailure, "");
      })
      .finally(() => clearTimeout(timer));
  }

  function region() {
    const locale = (navigator.language || "").split("-");
    return locale.length > 1 && /^[A-Za-z]{2}$/.test(locale[1]) ? locale[1].toUpperCase() : "";
  }

  // Achievements are kept in the browser (IndexedDB); the game shows their toasts and list itself.
  const achievements = {
    open() {
      if (!this.db) {
        this.db = new Promise((resolve, reject) => {
          const request = indexedDB.open("brimfrost-achievements", 1);
          request.onupgradeneeded = () => request.result.createObjectStore("won");
          request.onsuccess = () => resolve(request.result);
          request.onerror = () => reject(request.error);
        });
      }
      return this.db;
    },
    report(id) {
      return this.open().then((db) => new Promise((resolve) => {
        const store = db.transaction("won", "readwrite").objectStore("won");
        const known = store.get(id);
        known.onsuccess = () => {
          if (known.result === undefined) {
            store.put({ when: Date.now() }, id);
            log("GameCenter", "achievement unlocked: " + id);
          }
          resolve();
        };
      })).catch((error) => log("GameCenter", "achievement " + id + " not kept (" + error + ")"));
    },
    list() {
      return this.open().then((db) => new Promise((resolve) => {
        const request = db.transaction("won").objectStore("won").getAllKeys();
        request.onsuccess = () => resolve(request.result);
      }));
    },
  };

  let video = null;
  function endVideo(skipped) {
    if (!video) return;
    clearInterval(video.timer);
    ui.hideVideo();
    video = null;
    game("Java_com_vantor_ads_Everyplay_nativeOnVideoCompleted", skipped ? "skipped" : "watched", skipped ? 1 : 0);
  }

  return {
    "com/vantor/network/Network": {
      requestLogin() {
        const country = region();
        send("register", "/v1/register", null, country ? JSON.stringify({ country }) : "",
          (code, body) => game("Java_com_vantor_network_Network_nativeRequestLogin", code, body));
      },
      requestLeaderboard(userid) {
        send("leaderboard", "/v1/leaderboard", userid || "", null,
          (code, body) => game("Java_com_vantor_network_Network_nativeRequestLeaderboard", code, body));
      },
      postLeaderboard(userid, data) {
        send("post", "/v1/results", userid || "", data || "",
          (code) => game("Java_com_vantor_network_Network_nativePostLeaderboard", code));
      },
      requestChallenge() {
        send("challenge", "/v1/challenge", null, null,
          (code, body) => game("Java_com_vantor_network_Network_nativeRequestChallenge", code, body));
      },
      postChallenge(userid, data) {
        send("challenge post", "/v1/challenge/results", userid || "", data || "",
          (code, body) => game("Java_com_vantor_network_Network_nativePostChallenge", code, body));
      },
    },
    "com/vantor/gamecenter/GameCenter": {
      authenticatePlayer() {},
      showGamecenter() { this.showAchievements(); },
      showsOwnAchievements() { return false; },
      showAchievements() {
        achievements.list().then((ids) => log("GameCenter", "achievements unlocked: " + (ids.length ? ids.join(", ") : "none")));
      },
      showLeaderboard() {},
      reportScore(score, id) { log("GameCenter", "score " + score + " for " + id); },
      reportAchievement(id) { achievements.report(String(id)); },
    },
    "com/vantor/iap/Iap": {
      // No store in the browser: the shop says so.
      canMakePayments() { return false; },
      downloadProducts() { setTimeout(() => game("Java_com_vantor_iap_Iap_nativeProductsDownloaded"), 0); },
      getProducts() { return []; },
      makePurchase(id) { log("Iap", "no store in the browser: purchase of " + id + " refused"); return false; },
    },
    "com/vantor/ads/Everyplay": {
      init() {},
      canShowRewardedAds() { return settings.videoSandbox; },
      // The sandbox's video: a three-second countdown, then the video counts as watched.
      showRewarded() {
        if (!settings.videoSandbox || video) return;
        let left = 3;
        ui.showVideo(left);
        video = { timer: setInterval(() => { left -= 1; if (left > 0) ui.showVideo(left); else endVideo(false); }, 1000) };
      },
      onBackPressed() { endVideo(true); },
    },
    "com/vantor/analytics/Analytics": {
      logEvent() {},
    },
    "com/vantor/Brimfrost/BrimAdView": {
      isGDPRConsentRequired() { return false; },
      showGdprDialog() {},
    },
    "com/vantor/Brimfrost/Brimfrost": {
      // Only web addresses open, each in a new tab; anything else (the store's links) is refused.
      openURL(url) {
        let parsed = null;
        try { parsed = new URL(String(url)); } catch (error) { parsed = null; }
        if (!parsed || (parsed.protocol !== "http:" && parsed.protocol !== "https:")) {
          log("BrimPlatform", "not a web address, not opened: " + url);
          return;
        }
        window.open(parsed.href, "_blank", "noopener");
      },
      openRateme() {
        if (settings.projectUrl) this.openURL(settings.projectUrl);
      },
    },
    "com/vantor/Brimfrost/Vibration": {
      hasVibrator() { return typeof navigator.vibrate === "function"; },
      vibrate(seconds) {
        if (typeof navigator.vibrate === "function") navigator.vibrate(Math.max(0, Math.round(seconds * 1000)));
      },
    },
  };
}
