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
    // The match autoplayer's input told to window.brimfrostAdvice, for a script to perform.
    advise: on("advise"),
    videoSandbox: on("videoSandbox"),
    projectUrl: query.get("projectUrl") || "",
  };
  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas");
  const kSceneMatch = 128;

  // The page's own few words, in the browser's language where the game has it.
  const kPageWords = {
    en: { turn: "Turn your phone to landscape to play", fullscreen: "Full screen" },
    ru: { turn: "Поверните телефон горизонтально, чтобы играть", fullscreen: "Во весь экран" },
    fi: { turn: "Käännä puhelin vaakasuuntaan pelataksesi", fullscreen: "Koko näyttö" },
  };
  const language = (navigator.language || "").slice(0, 2).toLowerCase();
  const words = kPageWords[language] || kPageWords.en;
  document.documentElement.lang = kPageWords[language] ? language : "en";
  $("turn").textContent = words.turn;
  $("fullscreen").title = words.fullscreen;
  $("fullscreen").setAttribute("aria-label", words.fullscreen);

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

  // The IndexedDB copy completes only after the write's task: a reload, a closed or a crashed tab
  // in between would lose the write. So each write of the store also goes at once into a quick
  // copy in localStorage, in one setItem (all or nothing). Both copies carry the write's
  // generation (the data folder in a file beside the store, stored in the same transaction), and
  // at start the newer of the two is used.
  const kStoreFile = kDataDir + "/UserDefault.sqlite";
  const kGenerationFile = kDataDir + "/store-generation";
  const kQuickCopy = "brimfrost-store";
  let generation = 0;
  const toBase64 = (bytes) => {
    let text = "";
    for (let i = 0; i < bytes.length; i += 32768) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 32768));
    return btoa(text);
  };
  const fromBase64 = (text) => Uint8Array.from(atob(text), (char) => char.charCodeAt(0));
  function storeWritten() {
    generation += 1;
    Module.FS.writeFile(kGenerationFile, String(generation));
    try {
      const store = toBase64(Module.FS.readFile(kStoreFile));
      localStorage.setItem(kQuickCopy, JSON.stringify({ generation, store }));
    } catch (error) {
      console.warn("Store: no quick copy of write " + generation + " (" + error + "); the IndexedDB copy follows");
    }
    saveData();
  }
  // Before the game opens the store: the quick copy replaces the folder's store when it is newer.
  function useNewerCopy() {
    let folder = 0;
    try { folder = Number(Module.FS.readFile(kGenerationFile, { encoding: "utf8" })) || 0; } catch (error) { folder = 0; }
    let quick = null;
    try {
      const text = localStorage.getItem(kQuickCopy);
      if (text !== null) {
        const copy = JSON.parse(text);
        if (!Number.isSafeInteger(copy.generation) || typeof copy.store !== "string") throw new Error("not a copy of the store");
        quick = { generation: copy.generation, store: fromBase64(copy.store) };
      }
    } catch (error) {
      console.warn("Store: the quick copy is unreadable (" + error + "); the IndexedDB copy is used");
    }
    generation = Math.max(folder, quick ? quick.generation : 0);
    if (!quick || quick.generation <= folder) return;
    Module.FS.writeFile(kStoreFile, quick.store);
    Module.FS.writeFile(kGenerationFile, String(quick.generation));
    console.info("Store: write " + quick.generation + " from the quick copy (the IndexedDB copy held " + folder + ")");
    saveData();
  }

  // The assets that come after the menus' (web/asset-groups.txt): their list arrives before the
  // game starts, the files while the menus show. One the game asks for before it arrived is
  // fetched at once, synchronously, since the game reads its files so; the background ones (the
  // music) never are: the game plays on without them until they are there.
  const later = { files: [], background: new Set(), arrived: new Set() };
  const laterList = fetch("assets/later.json", { cache: "no-cache" })
    .then((response) => response.ok ? response.json() : { files: [], background: [] })
    .then((list) => {
      later.files = list.files.map((file) => file.name);
      later.background = new Set(list.background);
    })
    .catch((error) => console.warn("Assets: no list of the later files (" + error + ")"));
  const assetUrl = (name) => "assets/" + name.split("/").map(encodeURIComponent).join("/");
  function placeAsset(name, bytes) {
    if (later.arrived.has(name)) return;
    const path = "/assets/" + name;
    Module.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
    Module.FS.writeFile(path, bytes);
    later.arrived.add(name);
  }
  function fetchAsset(name) {
    if (later.arrived.has(name)) return true;
    if (!later.files.includes(name) || later.background.has(name)) return false;
    const request = new XMLHttpRequest();
    request.open("GET", assetUrl(name), false);
    // A synchronous request cannot ask for bytes; this character set keeps each byte as it is.
    request.overrideMimeType("text/plain; charset=x-user-defined");
    try { request.send(null); } catch (error) { return false; }
    if (request.status !== 200) return false;
    const text = request.responseText;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
    placeAsset(name, bytes);
    console.info("Assets: " + name + " fetched on demand");
    (window.brimfrostOnDemand = window.brimfrostOnDemand || []).push(name);
    return true;
  }
  // Four at a time, in the list's order (the match's files first, the music last).
  function fetchLater() {
    const queue = later.files.slice();
    const worker = () => {
      const name = queue.shift();
      if (name === undefined) return Promise.resolve();
      if (later.arrived.has(name)) return worker();
      return fetch(assetUrl(name))
        .then((response) => { if (!response.ok) throw new Error("HTTP " + response.status); return response.arrayBuffer(); })
        .then((buffer) => placeAsset(name, new Uint8Array(buffer)))
        .catch((error) => console.warn("Assets: " + name + " did not arrive (" + error + ")"))
        .then(worker);
    };
    return Promise.all([worker(), worker(), worker(), worker()]).then(() => {
      window.brimfrostLaterArrived = performance.now();
      Module._webAssetsArrived();
    });
  }

  const Module = window.Module = {
    canvas,
    webHost: null,
    preRun: [() => {
      Module.ENV.BRIMFROST_DATA_DIR = kDataDir + "/";
      Module.FS.mkdir(kDataDir);
      Module.FS.mount(Module.IDBFS, {}, kDataDir);
      Module.addRunDependency("later-list");
      laterList.then(() => Module.removeRunDependency("later-list"));
      Module.addRunDependency("saved-game");
      Module.FS.syncfs(true, (error) => {
        if (error) console.warn("the saved game could not be read", error);
        useNewerCopy();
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
    settings, jni, storeWritten, fetchAsset,
    started() {
      $("loading").style.display = "none";
      window.brimfrostStarted = performance.now();
      fetchLater();
    },
    sceneShown(id) {
      window.brimfrostScene = id;
      // The match's scoreboard fills the top edge: the fullscreen button keeps out of its way.
      document.body.classList.toggle("in-match", id === kSceneMatch);
    },
    // The autoplayer's touch or tilt, its position turned into the page's (CSS pixels from the
    // top left) for whoever performs it.
    advise(what, id, x, y) {
      if (!window.brimfrostAdvice) return;
      const across = canvas.clientWidth / canvas.width, down = canvas.clientHeight / canvas.height;
      if (what === "tilt") window.brimfrostAdvice(what, id, x, 0);
      else window.brimfrostAdvice(what, id, x * across, (canvas.height - y) * down);
    },
    // The saved record as a download; the last one offered stays readable for the test.
    offerSaveFile(text) {
      window.brimfrostOfferedSave = text;
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([text], { type: "application/json" }));
      link.download = "brimfrost-save.json";
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
    // A file the player picks; a saved record is a few kilobytes, anything far larger is none.
    chooseSaveFile() {
      const input = document.createElement("input");
      input.type = "file";
      input.accept = ".json,application/json";
      input.addEventListener("change", () => {
        const file = input.files && input.files[0];
        if (!file) return;
        if (file.size > 1048576) { window.alert("This file is no saved game of Brimfrost. Nothing changed."); return; }
        file.text().then((text) => {
          const size = Module.lengthBytesUTF8(text) + 1;
          const chars = Module._malloc(size);
          Module.stringToUTF8(text, chars, size);
          Module._webSaveFileChosen(chars);
          Module._free(chars);
        });
      });
      input.click();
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
