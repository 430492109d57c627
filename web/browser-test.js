// The web game's test in the machine's own headless chromium: a fresh start to the splash and its
// time to interactive, the main menu and a championship started by taps, each screen compared with
// the desktop's headless screenshot of the same moment, a hidden page writing the state into
// IndexedDB, a reload that reads it back, the frame times, and a fresh start in a browser whose
// system asks for reduced motion. Prints the figures; exits 1 on a failure.
// Usage: node web/browser-test.js SITE DESKTOP_BINARY OUT_DIR
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require(path.join(__dirname, "pwa", "node_modules", "puppeteer-core"));

const [site, desktop, out] = process.argv.slice(2);
const kWidth = 1200, kHeight = 800;
// The screens' own motion (snow, spotlights, particles) makes two runs differ by about 0.004, the
// qualification's random draw (other teams in the groups) by about 0.035; a wrong screen differs
// by 0.13 and more.
const kMaxMeanDifference = 0.06;
let failures = 0;
const check = (ok, what) => { console.log((ok ? "ok    " : "FAIL  ") + what); if (!ok) failures += 1; };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Mean absolute difference per channel, 0 (same) to 1, by ImageMagick's compare.
function difference(a, b) {
  let text = "";
  try {
    text = execFileSync("compare", ["-metric", "MAE", a, b, "null:"], { stdio: ["ignore", "pipe", "pipe"] }).toString();
  } catch (error) {
    text = (error.stderr || "").toString();
  }
  const match = /\(([\d.e-]+)\)/.exec(text);
  return match ? Number(match[1]) : 1;
}

// The desktop's headless run of the same taps from a fresh install (frames at 1/60 s).
function desktopScreens(taps, shots) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "brimfrost-web-ref-"));
  const script = path.join(data, "taps.txt");
  fs.writeFileSync(script, taps.map(([frame, x, y]) => `${frame} tap ${x} ${kHeight - y}\n`).join(""));
  const args = ["--headless", "--size", `${kWidth}x${kHeight}`, "--script", script,
    "--frames", String(Math.max(...shots.map(([, frame]) => frame)))];
  for (const [name, frame] of shots) args.push("--screenshot", `${path.join(out, "desktop-" + name)}.png@${frame}`);
  execFileSync(desktop, args, { env: { ...process.env, BRIMFROST_DATA_DIR: data }, stdio: "ignore" });
  fs.rmSync(data, { recursive: true, force: true });
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, "serve.js"), site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.on("data", (chunk) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(chunk.toString());
      if (found) resolve({ server, address: found[0] });
    });
    server.on("exit", () => reject(new Error("the web server ended")));
  });
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  // Splash with its continue button, the main menu, the championship menu.
  const continueAt = [1100, 730], championshipAt = [210, 432], playAt = [1138, 738];
  desktopScreens([[200, ...continueAt], [300, ...championshipAt], [400, ...playAt]],
    [["splash", 180], ["main", 290], ["championship", 390], ["qualification", 490]]);

  const { server, address } = await startServer();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "brimfrost-web-profile-"));
  const args = ["--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", `--window-size=${kWidth},${kHeight}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.BRIMFROST_CHROMIUM || "/usr/bin/chromium",
    headless: true, userDataDir: profile, args });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: kWidth, height: kHeight, deviceScaleFactor: 1 });
    const log = [];
    page.on("console", (message) => log.push(message.text()));
    page.on("pageerror", (error) => log.push("page error: " + error.message));
    let fetched = 0;
    const client = await page.target().createCDPSession();
    await client.send("Network.enable");
    client.on("Network.loadingFinished", (event) => { fetched += event.encodedDataLength; });

    const shot = async (name) => {
      const file = path.join(out, "web-" + name + ".png");
      await page.screenshot({ path: file });
      const measure = difference(file, path.join(out, "desktop-" + name + ".png"));
      check(measure <= kMaxMeanDifference, `${name}: mean difference ${measure.toFixed(4)} from the desktop's (at most ${kMaxMeanDifference})`);
    };
    const tap = async ([x, y]) => { await page.mouse.click(x, y); };
    const started = () => page.waitForFunction("window.brimfrostStarted", { timeout: 30000 });

    await page.goto(address + "?noWorker=1");
    await started();
    const interactive = await page.evaluate(() => window.brimfrostStarted);
    console.log(`time to interactive: ${Math.round(interactive)} ms; fetched before it: ${(fetched / 1048576).toFixed(2)} MB compressed`);
    await sleep(2500);
    await shot("splash");
    await tap(continueAt);
    await sleep(1500);
    await shot("main");
    await tap(championshipAt);
    await sleep(1500);
    await shot("championship");
    await tap(playAt);
    await sleep(1500);
    await shot("qualification");

    // A hidden page is the background: the state is written into IndexedDB at once.
    const savesBefore = await page.evaluate(() => window.brimfrostSaves || 0);
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.waitForFunction((before) => (window.brimfrostSaves || 0) > before, { timeout: 10000 }, savesBefore)
      .then(() => check(true, "hidden page: the state reached IndexedDB"),
        () => check(false, "hidden page: the state reached IndexedDB"));
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => false });
      document.dispatchEvent(new Event("visibilitychange"));
    });

    // A reload continues from the stored state: the store file comes back from IndexedDB.
    await page.reload();
    await started();
    const stored = await page.evaluate(() => {
      try { return Module.FS.stat("/data/UserDefault.sqlite").size; } catch (error) { return 0; }
    });
    check(stored > 0, `reload: the saved store came back from IndexedDB (${stored} bytes)`);

    // Frame times at 1200 × 800, by requestAnimationFrame over five seconds.
    const frames = await page.evaluate(() => new Promise((resolve) => {
      const times = [];
      let last = performance.now();
      const step = (now) => {
        times.push(now - last);
        last = now;
        if (times.length < 300) requestAnimationFrame(step); else resolve(times);
      };
      requestAnimationFrame(step);
    }));
    frames.sort((a, b) => a - b);
    const at = (share) => frames[Math.min(frames.length - 1, Math.floor(share * frames.length))].toFixed(1);
    console.log(`frame time (ms) over ${frames.length} frames: median ${at(0.5)}, 90 % ${at(0.9)}, 99 % ${at(0.99)}, max ${at(1)}`);
    const errors = log.filter((line) => /page error|Aborted/.test(line));
    check(errors.length === 0, "no page errors" + (errors.length ? ": " + errors.join("; ") : ""));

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
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(failures ? `web test: ${failures} failed` : "web test: all passed");
  process.exit(failures ? 1 : 0);
}

main().catch((error) => { console.error(error); process.exit(1); });
