// Plays a whole championship in a visible chromium (run it on a display, e.g. under xvfb-run) with
// real input only: clicks of the mouse on the menus, touches (the DevTools' touch emulation) on
// the championship's screens, and in the match the keys and touches. What to do in the match
// comes from the game's own match autoplayer at its best, which the page (advise=1) asks to tell
// its input instead of giving it: each of its taps becomes a touch at that place, each arrow it
// holds (or each tilt) a held arrow key. Escape pauses each match once and resumes it. Saves a
// screenshot of each new screen into OUT; stops by itself after 25 minutes at the latest.
// Usage: node web/hand-play.js SITE OUT
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require(path.join(__dirname, "pwa", "node_modules", "puppeteer-core"));

const [site, out] = process.argv.slice(2);
const kWidth = 1200, kHeight = 800;
const kSceneMainMenu = 16, kSceneChampionship = 4, kSceneMatch = 128, kSceneBeforeMatch = 2048, kSceneAfterPeriod = 8192;
const names = { 128: "match", 512: "qualification", 1024: "play-off", 2048: "before-match", 4096: "after-match", 8192: "after-period" };
// The shop's places on the before-match screen: the stick's indicator, a card's buy button, the
// arrows to the card before and the next one, the close button.
const stickAt = [95, 108], buyAt = [600, 588], previousCardAt = [290, 440], nextCardAt = [908, 440],
  closeAt = [840, 278];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
  fs.mkdirSync(out, { recursive: true });
  let printed = "";
  const server = spawn(process.execPath, [path.join(__dirname, "serve.js"), site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  server.stdout.on("data", (chunk) => { printed += chunk; });
  while (!/http:\/\/127\.0\.0\.1:\d+\//.test(printed)) await sleep(50);
  const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(printed)[0];
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "brimfrost-hand-"));
  const args = ["--no-first-run", "--disable-sync", `--window-size=${kWidth},${kHeight + 100}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.BRIMFROST_CHROMIUM || "/usr/bin/chromium",
    headless: false, userDataDir: profile, args });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: kWidth, height: kHeight, deviceScaleFactor: 1, hasTouch: true });
    // The autoplayer's input as real input: its taps as touches, its held arrows as keys.
    const input = await page.createCDPSession();
    const keys = { down: null };
    const hold = (key) => {
      if (keys.down === key) return;
      if (keys.down) page.keyboard.up(keys.down).catch(() => {});
      if (key) page.keyboard.down(key).catch(() => {});
      keys.down = key;
    };
    const touched = new Map();
    let advised = 0;
    await page.exposeFunction("brimfrostAdvice", (what, id, x, y) => {
      advised += 1;
      if (what === "tilt") return hold(x < 0 ? "ArrowLeft" : x > 0 ? "ArrowRight" : null);
      // The autoplayer's finger on an arrow (its id 2) is the arrow key held.
      if (id === 2) return hold(what === "up" ? null : x < kWidth / 2 ? "ArrowLeft" : "ArrowRight");
      if (what === "down") touched.set(id, { x, y, id });
      if (what === "move" && touched.has(id)) touched.set(id, { x, y, id });
      const type = { down: "touchStart", move: "touchMove", up: "touchEnd" }[what];
      if (what === "up") touched.delete(id);
      input.send("Input.dispatchTouchEvent", { type, touchPoints: [...touched.values()] }).catch(() => {});
    });
    // The rewarded video is the sandbox's (a three-second countdown), as in the desktop game.
    await page.goto(address + "?noWorker=1&advise=1&videoSandbox=1");
    await page.waitForFunction("window.brimfrostStarted", { timeout: 30000 });
    let shots = 0;
    const shot = async (name) => {
      shots += 1;
      await page.screenshot({ path: path.join(out, `${String(shots).padStart(2, "0")}-${name}.png`) });
    };
    const scene = () => page.evaluate(() => window.brimfrostScene);
    const continueAt = [1138, 738];
    await sleep(2500);
    await shot("splash");
    await page.mouse.click(1100, 730);
    await sleep(1500);
    await shot("main-menu");
    await page.mouse.click(210, 432);
    await sleep(1500);
    await shot("championship-menu");
    await page.mouse.click(...continueAt);

    // The professional equipment, bought in the shop before each match with the coins there are
    // (a buy the coins do not reach is refused with a hint) after a rewarded video's free coins:
    // the stick's card opens from its indicator, the video's card is the one before, the pads'
    // the one after.
    const touch = async (at, wait = 1200) => { await page.touchscreen.tap(...at); await sleep(wait); };
    const shop = async (match) => {
      await touch(stickAt);
      await shot(`match-${match}-shop-stick`);
      // First the free coins: the card before the stick's plays the rewarded video (three seconds).
      await touch(previousCardAt);
      await touch(buyAt, 5000);
      await shot(`match-${match}-shop-video-watched`);
      await touch(nextCardAt);
      await touch(buyAt);
      await shot(`match-${match}-shop-stick-bought`);
      await touch(nextCardAt);
      await touch(buyAt);
      await shot(`match-${match}-shop-pads-bought`);
      await touch(closeAt, 1000);
    };

    // From here to the championship's end: each new screen is shot and continued by a touch; in
    // a match's first period, Escape pauses and resumes.
    let last = kSceneChampionship, matches = 0, periods = 0;
    const end = Date.now() + 25 * 60000;
    while (Date.now() < end) {
      await sleep(700);
      const now = await scene();
      if (now === kSceneMainMenu && last !== kSceneChampionship) break;
      if (now !== last) console.log(`${new Date().toISOString().slice(11, 19)} ${names[now] || now} (${advised} inputs advised so far)`);
      if (now === kSceneMatch) {
        if (last !== kSceneMatch) {
          periods += 1;
          await sleep(3000);
          if (periods === 1) {
            await page.keyboard.press("Escape");
            await sleep(1000);
            await shot(`match-${matches}-paused`);
            await page.keyboard.press("Escape");
            await sleep(1500);
          }
          await shot(`match-${matches}-period-${periods}`);
        }
        last = now;
        continue;
      }
      if (now !== last) {
        await sleep(1500);
        if (now === kSceneBeforeMatch) {
          matches += 1;
          periods = 0;
          await shot(`match-${matches}-before`);
          await shop(matches);
        } else {
          await shot(`match-${matches}-${names[now] || now}` + (now === kSceneAfterPeriod ? `-${periods}` : ""));
        }
      }
      await page.touchscreen.tap(...continueAt);
      last = now;
    }
    await sleep(1500);
    await shot("back-at-the-main-menu");
    console.log(`hand play: ${matches} matches, ${shots} screenshots in ${out}; ${advised} inputs advised`);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => { console.error(error); process.exit(1); });
