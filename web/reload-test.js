// A write of the store immediately followed by a reload, in the same task, in the machine's own
// headless chromium: a championship is started by taps, the page is hidden (the game writes its
// state at once, as on leaving for the background) and reloaded before any asynchronous work
// could finish. The reloaded page must hold that write, byte for byte, and the main menu's
// continue must lead back into the championship. Then the quick copy in localStorage is spoilt
// (unreadable, or older than the IndexedDB copy): the IndexedDB copy must be used. Exits 1 on a
// failure.
// Usage: node web/reload-test.js SITE
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require(path.join(__dirname, "pwa", "node_modules", "puppeteer-core"));

const [site] = process.argv.slice(2);
const kWidth = 1200, kHeight = 800;
const kSceneMainMenu = 16, kSceneChampionship = 4, kSceneQualification = 512, kSceneBeforeMatch = 2048,
  kSceneMatch = 128;
const continueAt = [1100, 730], championshipAt = [210, 432], playAt = [1138, 738], mainContinueAt = [230, 330];
let failures = 0;
const check = (ok, what) => { console.log((ok ? "ok    " : "FAIL  ") + what); if (!ok) failures += 1; };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const cleanups = [];

// The store file's length and FNV-1a hash, read in the page.
const storeDigest = () => {
  let bytes;
  try { bytes = Module.FS.readFile("/data/UserDefault.sqlite"); } catch (error) { return "none"; }
  let hash = 0x811c9dc5;
  for (const byte of bytes) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
  return bytes.length + ":" + hash.toString(16);
};

async function main() {
  let printed = "";
  const server = spawn(process.execPath, [path.join(__dirname, "serve.js"), site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  server.stdout.on("data", (chunk) => { printed += chunk; });
  cleanups.push(() => server.kill());
  const end = Date.now() + 10000;
  while (!/http:\/\/127\.0\.0\.1:\d+\//.test(printed) && Date.now() < end) await sleep(50);
  const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(printed)[0];
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "brimfrost-reload-"));
  cleanups.push(() => fs.rmSync(profile, { recursive: true, force: true }));
  const args = ["--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--window-size=${kWidth},${kHeight}`, "--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.BRIMFROST_CHROMIUM || "/usr/bin/chromium",
    headless: true, userDataDir: profile, args });
  cleanups.push(() => browser.close());
  const log = [];
  const watch = async (tab) => {
    tab.on("console", (message) => log.push(message.text()));
    tab.on("pageerror", (error) => log.push("page error: " + error.message));
    await tab.setViewport({ width: kWidth, height: kHeight, deviceScaleFactor: 1 });
  };
  let page = await browser.newPage();
  await watch(page);
  const started = () => page.waitForFunction("window.brimfrostStarted", { timeout: 30000 });
  const scene = (id) => page.waitForFunction((id) => window.brimfrostScene === id, { timeout: 15000 }, id);
  const tap = async ([x, y]) => { await page.mouse.click(x, y); };
  // From the page's start past the splash to the main menu.
  const toMainMenu = async () => {
    await started();
    await sleep(2500);
    await tap(continueAt);
    await scene(kSceneMainMenu);
    await sleep(800);
  };
  // After a reload: the main menu's continue leads back into the championship.
  const continues = async (into) => {
    await toMainMenu();
    await tap(mainContinueAt);
    return scene(into).then(() => true, () => false);
  };
  // From the before-match screen into the match, which is then in progress (the main menu offers
  // to continue it).
  const intoMatch = async () => {
    await sleep(1500);
    await tap(playAt);
    await scene(kSceneMatch);
    await sleep(1000);
  };

  // A leaderboard nobody answers: no log-in writes the store behind the test's back.
  await page.goto(address + "?noWorker=1&leaderboard=http://127.0.0.1:9");
  await toMainMenu();
  await tap(championshipAt);
  await scene(kSceneChampionship);
  await sleep(800);
  await tap(playAt);
  await scene(kSceneQualification);
  await sleep(500);

  // Hidden, the game writes at once (the state is whole again only on the page's next start).
  // Two ends of the write's task: the tab crashes while the task still runs (it spins until the
  // renderer is killed, so nothing asynchronous can follow the write), or the page reloads in it.
  const hideAndEnd = (digest, end) => {
    const read = new Function("return (" + digest + ")()");
    const before = read();
    Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
    document.dispatchEvent(new Event("visibilitychange"));
    const written = read();
    if (end === "reload") {
      location.reload();
    } else {
      console.log("written " + before + " " + written);
      for (const until = Date.now() + 20000; Date.now() < until;) { /* the crash comes */ }
    }
    return [before, written];
  };
  const afterWrite = async (name, before, written) => {
    check(before !== written, `${name}: hiding the page wrote the store (${before} before, ${written} after)`);
    await started();
    const reloaded = await page.evaluate(storeDigest);
    check(reloaded === written, `${name}: the store is the last write (${reloaded}, written ${written})`);
    check(await continues(kSceneBeforeMatch), `${name}: continue leads back into the championship`);
  };

  {
    const said = new Promise((resolve, reject) => {
      page.on("console", (message) => {
        const words = /^written (\S+) (\S+)$/.exec(message.text());
        if (words) resolve(words.slice(1));
      });
      setTimeout(() => reject(new Error("the page did not say it wrote")), 30000);
    });
    await tap(playAt);
    await scene(kSceneBeforeMatch);
    await sleep(500);
    await intoMatch();
    page.evaluate(hideAndEnd, storeDigest.toString(), "crash").catch(() => {});
    const [before, written] = await said;
    // The tab's renderer is the one spinning: the renderer whose time grows most.
    const system = await browser.target().createCDPSession();
    const renderers = async () => (await system.send("SystemInfo.getProcessInfo")).processInfo
      .filter((info) => info.type === "renderer");
    const first = new Map((await renderers()).map((info) => [info.id, info.cpuTime]));
    await sleep(300);
    const [spinning] = (await renderers()).sort((a, b) => (b.cpuTime - (first.get(b.id) || 0)) - (a.cpuTime - (first.get(a.id) || 0)));
    process.kill(spinning.id, "SIGKILL");
    page = await browser.newPage();
    await watch(page);
    await page.goto(address + "?noWorker=1&leaderboard=http://127.0.0.1:9");
    await afterWrite("a tab crashed in the write's task", before, written);
  }
  {
    await intoMatch();
    const [before, written] = await page.evaluate(hideAndEnd, storeDigest.toString(), "reload");
    await page.waitForNavigation({ timeout: 30000 }).catch(() => {});
    await afterWrite("a reload in the write's task", before, written);
  }

  // A spoilt quick copy gives way to the IndexedDB copy (complete by then: the test waits for it).
  const cases = [
    ["an unreadable quick copy", () => localStorage.setItem("brimfrost-store", "{half a copy")],
    ["an older quick copy", () => localStorage.setItem("brimfrost-store", JSON.stringify({ generation: 1, store: btoa("not a store") }))],
  ];
  for (const [name, spoil] of cases) {
    await intoMatch();
    const saves = await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
      document.dispatchEvent(new Event("visibilitychange"));
      return window.brimfrostSaves || 0;
    });
    await page.waitForFunction((saves) => (window.brimfrostSaves || 0) > saves, { timeout: 10000 }, saves);
    await page.evaluate(spoil);
    await page.reload();
    check(await continues(kSceneBeforeMatch), `${name}: the IndexedDB copy is used and continue leads back into the championship`);
  }

  const errors = log.filter((line) => /page error|Aborted/.test(line));
  check(errors.length === 0, "no page errors" + (errors.length ? ": " + errors.join("; ") : ""));
}

main()
  .catch((error) => { console.error(error.message); failures += 1; })
  .finally(async () => {
    for (const cleanup of cleanups.reverse()) {
      try { await cleanup(); } catch (error) { /* already gone */ }
    }
    console.log(failures ? `reload test: ${failures} failed` : "reload test: all passed");
    process.exit(failures ? 1 : 0);
  });
