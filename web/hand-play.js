// Plays a whole championship in a visible chromium (run it on a display, e.g. under xvfb-run) as
// a person would: taps with the mouse on the menus, the keys in the match (Escape pauses and
// resumes), and touches (the DevTools' touch emulation) on the championship's screens; the
// match autoplayer shoots and saves. Saves a screenshot of each new screen into OUT.
// Usage: node web/hand-play.js SITE OUT
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require(path.join(__dirname, "pwa", "node_modules", "puppeteer-core"));

const [site, out] = process.argv.slice(2);
const kWidth = 1200, kHeight = 800;
const kSceneSplash = 256, kSceneMainMenu = 16, kSceneChampionship = 4, kSceneMatch = 128;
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
    await page.goto(address + "?noWorker=1&autoplay=1");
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

    // From here to the championship's end: each new screen is shot and continued by a touch; in
    // a match, Escape pauses once and resumes.
    let last = kSceneChampionship, paused = false, matches = 0;
    const end = Date.now() + 25 * 60000;
    while (Date.now() < end) {
      await sleep(700);
      const now = await scene();
      if (now === kSceneMainMenu && last !== kSceneChampionship) break;
      if (now === kSceneMatch) {
        if (last !== kSceneMatch) { matches += 1; paused = false; }
        if (!paused) {
          await sleep(3000);
          await page.keyboard.press("Escape");
          await sleep(1000);
          await shot(`match-${matches}-paused`);
          await page.keyboard.press("Escape");
          await sleep(1500);
          await shot(`match-${matches}`);
          paused = true;
        }
        last = now;
        continue;
      }
      if (now !== last) {
        await sleep(1500);
        await shot(`screen-${now}`);
      }
      await page.touchscreen.tap(...continueAt);
      last = now;
    }
    await sleep(1500);
    await shot("back-at-the-main-menu");
    console.log(`hand play: ${matches} matches, ${shots} screenshots in ${out}`);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => { console.error(error); process.exit(1); });
