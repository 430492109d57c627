// The web game's test in the machine's own headless chromium, against a real leaderboard service
// on loopback: a fresh start to the splash and its time to interactive and download size, the
// main menu and a championship started by taps, a match the autoplayer plays (the page setting
// autoplay=1) with a hidden-then-visible page opening its pause menu and the frame times
// measured in it, a reload in the middle of the championship continued through the main menu,
// the leaderboard showing the player's row, a window resize, a fresh start in a browser whose
// system asks for reduced motion, and a start without WebGL. Each
// screen is compared with the desktop's headless screenshot of the same screen. Prints the
// figures; exits 1 on a failure.
// Usage: node web/browser-test.js SITE DESKTOP_BINARY SERVICE_BINARY OUT_DIR
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require(path.join(__dirname, "pwa", "node_modules", "puppeteer-core"));

const [site, desktop, serviceBinary, out] = process.argv.slice(2);
const kWidth = 1200, kHeight = 800;
// The difference measure: the mean absolute difference per channel, 0 (same) to 1. The screens'
// own motion (snow, spotlights, particles) makes two runs differ by about 0.004, the random
// draws (other teams, other scores, another moment of the match) by up to about 0.06 (the group
// tables after a played match, every cell another team's); a wrong screen differs by 0.1 and more
// (each test of a moment below also shows the measure against a wrong screen).
const kMaxMeanDifference = 0.08;
// The first download's budget, compressed.
const kMaxFirstDownload = 8 * 1048576;
const kMatchBand = `${kWidth}x${kHeight * 0.15}+0+0`;
const kSceneMainMenu = 16, kSceneChampionship = 4, kSceneMatch = 128, kSceneQualification = 512,
  kSceneBeforeMatch = 2048, kSceneAfterPeriod = 8192, kSceneSplash = 256;
let failures = 0;
const check = (ok, what) => { console.log((ok ? "ok    " : "FAIL  ") + what); if (!ok) failures += 1; };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const cleanups = [];

// Mean absolute difference per channel, by ImageMagick's compare, of the whole pictures or of
// one region of both (WxH+X+Y).
function difference(a, b, region = "") {
  let text = "";
  const part = region ? `[${region}]` : "";
  try {
    text = execFileSync("compare", ["-metric", "MAE", a + part, b + part, "null:"], { stdio: ["ignore", "pipe", "pipe"] }).toString();
  } catch (error) {
    text = (error.stderr || "").toString();
  }
  const match = /\(([\d.e-]+)\)/.exec(text);
  return match ? Number(match[1]) : 1;
}

// The desktop's headless run from a fresh install: taps (frames at 1/60 s) or one screen in its
// own saved state (--scene), with screenshots at given frames.
function desktopScreens({ taps = [], scene = null, state = null, size = [kWidth, kHeight] }, shots) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "brimfrost-web-ref-"));
  const args = ["--headless", "--size", `${size[0]}x${size[1]}`,
    "--frames", String(Math.max(...shots.map(([, frame]) => frame)))];
  if (taps.length) {
    const script = path.join(data, "taps.txt");
    fs.writeFileSync(script, taps.map(([frame, x, y]) => `${frame} tap ${x} ${size[1] - y}\n`).join(""));
    args.push("--script", script);
  }
  if (scene) args.push("--scene", scene);
  if (state) args.push("--state", state);
  for (const [name, frame] of shots) args.push("--screenshot", `${path.join(out, "desktop-" + name)}.png@${frame}`);
  execFileSync(desktop, args, { env: { ...process.env, BRIMFROST_DATA_DIR: data }, stdio: "ignore" });
  fs.rmSync(data, { recursive: true, force: true });
}

// A line a child process prints (stdout or its log file), or a failure after `ms`.
function waitForLine(read, pattern, ms, what) {
  return new Promise((resolve, reject) => {
    const end = Date.now() + ms;
    const poll = () => {
      const found = pattern.exec(read());
      if (found) return resolve(found);
      if (Date.now() > end) return reject(new Error(what + " did not start"));
      setTimeout(poll, 50);
    };
    poll();
  });
}

// The leaderboard service on a throwaway database cluster, as the desktop host's tests run it.
async function startService() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "brimfrost-web-service-"));
  const state = path.join(folder, "pg.state");
  const cluster = path.join(__dirname, "..", "server", "pg-cluster");
  execFileSync(cluster, ["temp", state], { stdio: ["ignore", "ignore", "inherit"] });
  // The cleanups run last first: the service stops before its cluster, whose state file is in
  // the folder, so the folder goes after the cluster.
  cleanups.push(() => {
    execFileSync(cluster, ["remove", state], { stdio: "ignore" });
    fs.rmSync(folder, { recursive: true, force: true });
  });
  const database = `host=${fs.readFileSync(state, "utf8").trim()} user=brimfrost dbname=brimfrost`;
  const log = path.join(folder, "service.log");
  const service = spawn(serviceBinary, ["--listen", "127.0.0.1", "--port", "0", "--data-dir", folder,
    "--database-url", database], { stdio: ["ignore", "ignore", fs.openSync(log, "w")] });
  cleanups.push(() => service.kill());
  const [, port] = await waitForLine(() => fs.readFileSync(log, "utf8"), /listening on 127\.0\.0\.1:(\d+)/, 20000,
    "the leaderboard service");
  return `http://127.0.0.1:${port}`;
}

async function startServer(leaderboard) {
  let printed = "";
  const server = spawn(process.execPath, [path.join(__dirname, "serve.js"), site, "0", "--leaderboard", leaderboard],
    { stdio: ["ignore", "pipe", "inherit"] });
  server.stdout.on("data", (chunk) => { printed += chunk; });
  cleanups.push(() => server.kill());
  const [address] = await waitForLine(() => printed, /http:\/\/127\.0\.0\.1:\d+\//, 10000, "the web server");
  return address;
}

async function launch(profile, extra = []) {
  const args = ["--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--window-size=${kWidth},${kHeight}`, ...extra];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.BRIMFROST_CHROMIUM || "/usr/bin/chromium",
    headless: true, userDataDir: profile, args });
  cleanups.push(() => browser.close());
  const page = await browser.newPage();
  await page.setViewport({ width: kWidth, height: kHeight, deviceScaleFactor: 1 });
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  page.on("pageerror", (error) => log.push("page error: " + error.message));
  return { browser, page, log };
}

// Percentiles of frame times by requestAnimationFrame over `count` frames.
async function frameTimes(page, count) {
  const frames = await page.evaluate((count) => new Promise((resolve) => {
    const times = [];
    let last = performance.now();
    const step = (now) => {
      times.push(now - last);
      last = now;
      if (times.length < count) requestAnimationFrame(step); else resolve(times);
    };
    requestAnimationFrame(step);
  }), count);
  frames.sort((a, b) => a - b);
  const at = (share) => frames[Math.min(frames.length - 1, Math.floor(share * frames.length))].toFixed(1);
  const slow = frames.filter((time) => time > 20).length;
  return `median ${at(0.5)}, 90 % ${at(0.9)}, 99 % ${at(0.99)}, max ${at(1)} ms; ${slow} of ${frames.length} over 20 ms`;
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  const continueAt = [1100, 730], championshipAt = [210, 432], playAt = [1138, 738], pauseAt = [1150, 50];
  const mainContinueAt = [230, 330], rankingAt = [955, 56];
  desktopScreens({ taps: [[200, ...continueAt], [300, ...championshipAt], [400, ...playAt]] },
    [["splash", 180], ["main", 290], ["championship", 390], ["qualification", 490]]);
  // The desktop's screens of the match and after its first period for the page's team (the
  // first, Canada), ahead after the period as the autoplayer mostly is (behind, a hint shows).
  const userTeam = path.join(out, "user-team.txt");
  fs.writeFileSync(userTeam, "team1 = 0\nteam1Goals = 2\nteam1Goals1 = 2\n");
  desktopScreens({ scene: "match", state: userTeam }, [["match", 120]]);
  desktopScreens({ scene: "after-period", state: userTeam }, [["after-period", 120]]);
  // Behind after the period, the screen offers the pro stick.
  const behind = path.join(out, "user-team-behind.txt");
  fs.writeFileSync(behind, "team1 = 0\nteam2Goals = 2\nteam2Goals1 = 2\n");
  desktopScreens({ scene: "after-period", state: behind }, [["after-period-behind", 120]]);
  desktopScreens({ scene: "qualification-after", state: userTeam }, [["qualification-after", 120]]);
  desktopScreens({ scene: "qualification-after", state: behind }, [["qualification-after-lost", 120]]);
  for (const scene of ["before", "before-resumed", "match-pause", "main-continue", "leaderboard"]) {
    desktopScreens({ scene }, [[scene, 120]]);
  }

  desktopScreens({ size: [900, 700], taps: [[200, 825, 639]] }, [["main-900x700", 290]]);

  const service = await startService();
  const address = await startServer(service);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "brimfrost-web-profile-"));
  cleanups.push(() => fs.rmSync(profile, { recursive: true, force: true }));
  const { browser, page, log } = await launch(profile, ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"]);
  cleanups.push(() => fs.writeFileSync(path.join(out, "web-console.txt"), log.join("\n") + "\n"));
  let fetched = 0;
  const client = await page.target().createCDPSession();
  await client.send("Network.enable");
  client.on("Network.loadingFinished", (event) => { fetched += event.encodedDataLength; });
  let board = null;
  page.on("response", (response) => {
    if (new URL(response.url()).pathname === "/v1/leaderboard" && response.status() === 200) {
      response.text().then((text) => { board = text; }, () => {});
    }
  });

  const shot = async (name, region = "") => {
    const file = path.join(out, "web-" + name + ".png");
    await page.screenshot({ path: file });
    const measure = difference(file, path.join(out, "desktop-" + name + ".png"), region);
    check(measure <= kMaxMeanDifference, `${name}: mean difference ${measure.toFixed(4)} from the desktop's` +
      `${region ? " in " + region : ""} (at most ${kMaxMeanDifference})`);
    return file;
  };
  const tap = async ([x, y]) => { await page.mouse.click(x, y); };
  const started = () => page.waitForFunction("window.brimfrostStarted", { timeout: 30000 });
  const scene = (id, timeout = 15000) => page.waitForFunction((id) => window.brimfrostScene === id, { timeout }, id);
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);

  // A fresh start: what arrives before the splash runs, and how soon.
  await page.goto(address + "?noWorker=1&autoplay=1");
  await started();
  const interactive = await page.evaluate(() => window.brimfrostStarted);
  console.log(`time to interactive: ${Math.round(interactive)} ms; fetched before it: ${(fetched / 1048576).toFixed(2)} MB compressed`);
  check(fetched <= kMaxFirstDownload, `the first download is at most ${kMaxFirstDownload / 1048576} MB`);
  await sleep(2500);
  await shot("splash");
  await tap(continueAt);
  await scene(kSceneMainMenu);
  await sleep(1200);
  await shot("main");
  await tap(championshipAt);
  await scene(kSceneChampionship);
  await sleep(1200);
  await shot("championship");
  await page.waitForFunction("window.brimfrostLaterArrived", { timeout: 30000 });
  const later = await page.evaluate(() => window.brimfrostLaterArrived);
  console.log(`the later files arrived ${Math.round(later - interactive)} ms after the start`);
  const early = await page.evaluate(() => window.brimfrostOnDemand || []);
  check(early.length === 0, "the menus needed no file outside the first download" + (early.length ? ": " + early.join(", ") : ""));
  await tap(playAt);
  await scene(kSceneQualification);
  await sleep(1500);
  await shot("qualification");

  // The qualification match, played by the autoplayer.
  await tap(playAt);
  await scene(kSceneBeforeMatch);
  await sleep(1500);
  await shot("before");
  const fullscreenShown = () => page.evaluate(() => getComputedStyle(document.getElementById("fullscreen")).display !== "none");
  check(await fullscreenShown(), "before-match: the fullscreen button is offered");
  await tap(playAt);
  await scene(kSceneMatch);
  await sleep(2000);
  // The players move all the time: the match is compared by its top band (the scoreboard, the
  // indicators, the crowd), on the desktop's match of the same team.
  await shot("match", kMatchBand);
  check(!(await fullscreenShown()), "match: the fullscreen button keeps off the scoreboard");
  console.log(`frame time in the match at ${kWidth} x ${kHeight}: ${await frameTimes(page, 600)}`);

  // A hidden page is the background: the state reaches IndexedDB; visible again, the match
  // waits in its pause menu.
  const savesBefore = await page.evaluate(() => window.brimfrostSaves || 0);
  await setHidden(true);
  await page.waitForFunction((before) => (window.brimfrostSaves || 0) > before, { timeout: 10000 }, savesBefore)
    .then(() => check(true, "hidden page: the state reached IndexedDB"),
      () => check(false, "hidden page: the state reached IndexedDB"));
  await setHidden(false);
  await sleep(1500);
  const paused = await shot("match-pause");
  const unlike = difference(paused, path.join(out, "desktop-match.png"));
  check(unlike > kMaxMeanDifference, `match-pause: differs from the running match by ${unlike.toFixed(4)}`);
  await tap(pauseAt);

  // A reload in the middle of the championship (after the match's first period) continues where
  // it was: through the splash and the main menu's continue, to the match resumed before its
  // next period. The page is left as a player leaves it, hidden first (the state written).
  const reloadAndContinue = async () => {
    const savesThen = await page.evaluate(() => window.brimfrostSaves || 0);
    await setHidden(true);
    await page.waitForFunction((before) => (window.brimfrostSaves || 0) > before, { timeout: 10000 }, savesThen).catch(() => {});
    await page.reload();
    await started();
    await scene(kSceneSplash);
    await sleep(2500);
    await tap(continueAt);
    await scene(kSceneMainMenu);
    await sleep(1200);
    await shot("main-continue");
    await tap(mainContinueAt);
    const resumed = await scene(kSceneBeforeMatch, 10000).then(() => true, () => false);
    check(resumed, "reload: the main menu's continue went back to the match");
    await sleep(1500);
    await shot("before-resumed");
  };

  // The rest of the match: each period's end shows the after-period screen, continued by a tap.
  let afterPeriods = 0;
  // The match clock runs by frames: on a slow machine (two cores, 20 frames a second) a match
  // lasts three times as long.
  const matchEnd = Date.now() + 480000;
  while (Date.now() < matchEnd) {
    const shown = await page.evaluate(() => window.brimfrostScene);
    if (shown === kSceneQualification) break;
    if (shown === kSceneAfterPeriod) {
      afterPeriods += 1;
      await sleep(1500);
      if (afterPeriods === 1) {
        // Ahead or level, or behind (with its offer): the desktop's screen of the same situation.
        const file = path.join(out, "web-after-period.png");
        await page.screenshot({ path: file });
        const [ahead, back] = ["after-period", "after-period-behind"].map((name) => difference(file, path.join(out, `desktop-${name}.png`)));
        const measure = Math.min(ahead, back);
        check(measure <= kMaxMeanDifference, `after-period (${ahead <= back ? "ahead" : "behind"}): mean difference ` +
          `${measure.toFixed(4)} from the desktop's (at most ${kMaxMeanDifference}; the other situation's ${Math.max(ahead, back).toFixed(4)})`);
      }
      if (afterPeriods === 1) {
        await reloadAndContinue();
      }
      await tap(playAt);
      await page.waitForFunction((id) => window.brimfrostScene !== id, { timeout: 10000 }, kSceneAfterPeriod).catch(() => {});
    }
    await sleep(500);
  }
  check(await page.evaluate((id) => window.brimfrostScene === id, kSceneQualification),
    `the autoplayer played the match to its end (${afterPeriods} after-period screens)`);
  await sleep(2000);
  {
    const file = path.join(out, "web-qualification-after.png");
    await page.screenshot({ path: file });
    const [won, lost] = ["qualification-after", "qualification-after-lost"].map((name) => difference(file, path.join(out, `desktop-${name}.png`)));
    check(Math.min(won, lost) <= kMaxMeanDifference, `qualification-after (${won <= lost ? "won" : "lost"}): mean difference ` +
      `${Math.min(won, lost).toFixed(4)} from the desktop's (at most ${kMaxMeanDifference})`);
  }

  // The leaderboard from the real service: the player's row, with the match's score.
  await page.reload();
  await started();
  await sleep(2500);
  await tap(continueAt);
  await scene(kSceneMainMenu);
  await sleep(1200);
  board = null;
  await tap(rankingAt);
  await sleep(2500);
  await shot("leaderboard");
  // The service is fresh: the player's own row ("me") holds the match's points (none for a lost
  // match), and any row of the day's table is the player's, with the same points.
  let answer = null;
  try { answer = JSON.parse(board || "null"); } catch (error) { answer = null; }
  const me = answer && answer.me;
  const rows = (answer && answer.scoredaily) || [];
  check(Boolean(me) && typeof me.score === "number" && rows.every((row) => row.score === me.score),
    `leaderboard: the service's board holds the player's row (${me ? me.score + " points" : "none"}; ` +
    `the day's table: ${rows.map((row) => row.name + " " + row.score).join(", ") || "empty"})`);

  // The window changes size: the menu is built anew for it.
  await page.keyboard.press("Escape");
  await sleep(1000);
  await page.setViewport({ width: 900, height: 700, deviceScaleFactor: 1 });
  await sleep(1500);
  const resized = path.join(out, "web-main-900x700.png");
  await page.screenshot({ path: resized });
  const measure = difference(resized, path.join(out, "desktop-main-900x700.png"));
  check(measure <= kMaxMeanDifference, `resized to 900 x 700: the main menu laid out anew (mean difference ${measure.toFixed(4)} from the desktop's at that size)`);

  // Reduced motion: the game asks the browser's media query, and only where the system asks
  // for it does the setting start on. A context of its own is a fresh install.
  const asksForReducedMotion = (lines) => lines.some((line) => /the system asks for reduced motion/.test(line));
  check(!asksForReducedMotion(log), "without the system's wish: reduced motion starts off");
  const fresh = await browser.createBrowserContext();
  const calm = await fresh.newPage();
  const calmLog = [];
  calm.on("console", (message) => calmLog.push(message.text()));
  await calm.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  await calm.goto(address + "?noWorker=1");
  await calm.waitForFunction("window.brimfrostStarted", { timeout: 30000 });
  check(asksForReducedMotion(calmLog), "prefers-reduced-motion: reduce: the game reads it at start");
  await fresh.close();

  const errors = log.filter((line) => /page error|Aborted/.test(line));
  check(errors.length === 0, "no page errors" + (errors.length ? ": " + errors.join("; ") : ""));
}

// Without WebGL the frames come from our rasteriser into the canvas.
async function withoutWebGl() {
  const address = await startServer("http://127.0.0.1:9");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "brimfrost-web-profile-"));
  cleanups.push(() => fs.rmSync(profile, { recursive: true, force: true }));
  const { page, log } = await launch(profile, ["--disable-webgl", "--disable-3d-apis"]);
  await page.goto(address + "?noWorker=1");
  await page.waitForFunction("window.brimfrostStarted", { timeout: 30000 });
  await sleep(2500);
  const file = path.join(out, "web-splash-no-webgl.png");
  await page.screenshot({ path: file });
  const measure = difference(file, path.join(out, "desktop-splash.png"));
  check(log.some((line) => /our rasteriser/.test(line)) && measure <= kMaxMeanDifference,
    `no WebGL: our rasteriser draws the splash (mean difference ${measure.toFixed(4)})`);
}

main()
  .then(withoutWebGl)
  .catch((error) => { console.error(error); failures += 1; })
  .finally(async () => {
    for (const cleanup of cleanups.reverse()) {
      try { await cleanup(); } catch (error) { /* already gone */ }
    }
    console.log(failures ? `web test: ${failures} failed` : "web test: all passed");
    process.exit(failures ? 1 : 0);
  });
