// The page around the game: its settings, the loading bar, the stored data folder, visibility,
// tilt, sound start and the fullscreen button. Sets up the emscripten Module before it loads.
"use strict";

(function () {
  const query = new URLSearchParams(location.search);
  const on = (name) => ["1", "yes", "on", "true"].includes((query.get(name) || "").toLowerCase());
  const settings = {
    // The leaderboard service's address; the page's own origin unless set.
    leaderboard: query.get("leaderboard") || location.origin,
    autoplay: on("autoplay"),
    videoSandbox: on("videoSandbox"),
    projectUrl: query.get("projectUrl") || "",
  };
  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas");

  const ui = {
    showVideo(seconds) {
      $("video").textContent = "Video: " + seconds + " s (Escape skips)";
      $("video").style.display = "block";
    },
    hideVideo() { $("video").style.display = "none"; },
  };

  const kDataDir = "/data";
  let saving = false;
  let saveAgain = false;
  // Copies the data folder into IndexedDB; IDBFS writes every changed file in one
  // transaction, so the stored copy is always the last complete flush.
  function saveData() {
    if (saving) { saveAgain = true; return; }
    saving = true;
    Module.FS.syncfs(false, (error) => {
      saving = false;
      if (error) console.warn("the saved game could not be stored", error);
      window.brimfrostSaves = (window.brimfrostSaves || 0) + 1;
      if (saveAgain) { saveAgain = false; saveData(); }
    });
  }

  const Module = window.Module = {
    canvas,
    webHost: null,
    preRun: [() => {
      Module.ENV.BRIMFROST_DATA_DIR = kDataDir + "/";
      Module.FS.mkdir(kDataDir);
      Module.FS.mount(Module.IDBFS, {}, kDataDir);
      Module.addRunDependency("saved-game");
      Module.FS.syncfs(true, (error) => {
        if (error) console.warn("the saved game could not be read", error);
        Module.removeRunDependency("saved-game");
      });
    }],
    setStatus(text) {
      const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (progress) $("loading").firstElementChild.style.width = (100 * progress[1] / progress[2]) + "%";
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  const classes = {};
  const jni = createJni(Module, classes);
  Object.assign(classes, createServices(settings, jni, ui));
  Module.webHost = {
    settings, jni, saveData,
    started() {
      $("loading").style.display = "none";
      window.brimfrostStarted = performance.now();
    },
  };

  document.addEventListener("visibilitychange", () => {
    if (Module._webSetVisible) Module._webSetVisible(document.hidden ? 0 : 1);
  });

  // Sound may start only after the player's first tap or key; tilt may need a permission asked then.
  function firstGesture() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume();
    if (typeof DeviceOrientationEvent !== "undefined" && typeof DeviceOrientationEvent.requestPermission === "function") {
      DeviceOrientationEvent.requestPermission().catch(() => {});
    }
  }
  for (const type of ["pointerdown", "touchend", "keydown"]) {
    document.addEventListener(type, firstGesture, { capture: true });
  }

  // The device's orientation as gravity in units of g, turned to the screen's own axes.
  window.addEventListener("deviceorientation", (event) => {
    if (!Module._webTilt || event.beta === null || event.gamma === null) return;
    const rad = Math.PI / 180;
    const x = Math.sin(event.gamma * rad) * Math.cos(event.beta * rad);
    const y = -Math.sin(event.beta * rad);
    const z = -Math.cos(event.beta * rad) * Math.cos(event.gamma * rad);
    const angle = ((screen.orientation && screen.orientation.angle) || window.orientation || 0) * rad;
    Module._webTilt(x * Math.cos(angle) + y * Math.sin(angle), -x * Math.sin(angle) + y * Math.cos(angle), z);
  });

  $("fullscreen").addEventListener("click", () => {
    const element = document.documentElement;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (element.requestFullscreen) element.requestFullscreen().catch(() => {});
    canvas.focus();
  });

  // The installable app: the worker keeps every file for playing offline (when the build made it).
  if ("serviceWorker" in navigator && !on("noWorker")) {
    window.addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
  }
})();
