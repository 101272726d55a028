// The game's page on a phone-sized headless Chromium: it boots to the menu, a finger's touch
// events play the first rooms, the progress outlives a reload and going offline, the page's
// visibility is the app's life, history Back is the Back key, and device motion is the tilt.
// The tests run in order on one browser: each goes on from where the one before left the game.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, test} from "node:test";
import {gzipSync} from "node:zlib";

import {GamePage, openBrowser, phone, siteDir} from "./page.mjs";

const here = dirname(fileURLToPath(import.meta.url));
let session, game;

before(async () => {
  session = await openBrowser();
  game = await GamePage.open(session);
});

after(async () => {
  if (session) await session.close();
});

test("the game's download is small", () => {
  const bytes = ["keyhole.wasm", "keyhole.js"]
      .map((f) => gzipSync(readFileSync(join(siteDir, f)), {level: 9}).length)
      .reduce((a, b) => a + b);
  console.log(`the wasm and the script, compressed: ${(bytes / 1e6).toFixed(2)} MB`);
  assert.ok(bytes < 3e6, `${bytes} bytes`);
});

test("the page boots to the menu in time, reporting a phone", async () => {
  await game.tickUntilScreen("menuScreen", 30);
  const p = await game.platform();
  assert.equal(p.arch, "ARM");
  assert.deepEqual(p.canvas, [1560, 840], "the canvas has the device's pixels");
  const loaded = await game.page.evaluate(
      () => performance.getEntriesByName("keyhole-menu-first-frame")[0]?.startTime);
  assert.ok(loaded !== undefined, "the menu's first frame was marked");
  console.log(`page load to the menu's first frame: ${loaded.toFixed(0)} ms`);
  // A figure, not a gate, unless asked (KEYHOLE_WEB_SPEED_GATES=1): a loaded machine is slower.
  if (process.env.KEYHOLE_WEB_SPEED_GATES === "1") assert.ok(loaded < 1500, `${loaded} ms`);
  // A fresh browser: the boot's flush made an empty saved store.
  assert.equal(await game.page.evaluate(() => localStorage.getItem("keyhole/myData")), "");
  assert.deepEqual(game.errors, []);
});

test("fingers are touches where they lie on the picture, fractions kept", async () => {
  const to = await game.letterbox();
  const a = {x: 123.25, y: 321.5}, b = {x: 700.75, y: 40.125};
  await game.touches("touchStart", [{...to(a), id: 7}, {...to(b), id: 9}]);
  const {touches} = await game.platform();
  assert.equal(touches.length, 2);
  assert.deepEqual(touches.map((t) => t[0]), [0, 1], "the smallest free ids, as on a phone");
  // A CSS pixel is more than a unit of the screen here: touches cut to whole pixels would miss.
  for (const [i, p] of [a, b].entries()) {
    assert.ok(Math.abs(touches[i][1] - p.x) < 0.02 && Math.abs(touches[i][2] - p.y) < 0.02,
              `${touches[i]} for ${p.x},${p.y}`);
  }
  await game.touches("touchEnd", []);
  assert.deepEqual((await game.platform()).touches, []);
  // A finger on the bar beside the picture is no finger.
  const bar = await game.page.evaluate(() => {
    const r = document.getElementById("keyhole").getBoundingClientRect();
    return {x: r.left + 2, y: r.top + r.height / 2};
  });
  await game.touches("touchStart", [bar]);
  assert.deepEqual((await game.platform()).touches, []);
  await game.touches("touchEnd", []);
});

test("touches at the hit points play stages 1 to 4 into stage 5", async () => {
  await game.tap("playPanel.playBut");
  await game.tickUntilScreen("lefkalv1", 300);
  const walkThrough = async (door, next, counter) => {
    await game.tap(door);
    await game.tickUntilScreen(next, 120);
    assert.equal((await game.driver("field numberOfButtons")).value, counter);
    assert.equal((await game.driver("store")).disk.levelsUnlocked, counter, "saved at once");
  };
  const frame = async (name) => (await game.driver(`get ${name}`)).frame;

  // Stage 1: close the card, the door opens without a key.
  await game.tap("closeCH1");
  await game.tap("uksCH1");
  assert.equal(await frame("levelCH1"), 2);
  await walkThrough("uksCH1", "lefkalv2", 3);

  // Stage 2: the key from the floor opens the door.
  for (const name of ["itCH2_1", "asiCH2_1", "uksCH2"]) await game.tap(name);
  assert.equal(await frame("levelCH2"), 2);
  await walkThrough("uksCH2", "lefkalv3", 4);

  // Stage 3: the cheese lures the key out of the mouse hole.
  for (const name of ["itCH3_2", "asiCH3_2", "hiireAuk", "asiCH3_1", "uksCH3"])
    await game.tap(name);
  assert.equal(await frame("levelCH3"), 2);
  await walkThrough("uksCH3", "lefkalv4", 5);

  // Stage 4: the pail filled at the pump puts the fire out; the key lies in the ashes.
  for (const name of ["itCH5_2", "asiCH5_2", "bucket"]) await game.tap(name);
  await game.tickUntil(async () => (await frame("asiCH5_2")) === 2,
                       {limit: 120, what: "the pail filled"});
  for (const name of ["asiCH5_2", "fireplace", "itCH5_1", "asiCH5_1", "uksCH5"])
    await game.tap(name);
  assert.equal(await frame("levelCH5"), 2);
  await walkThrough("uksCH5", "lefkalv5", 6);
  assert.deepEqual(game.errors, []);
});

test("history Back opens and closes the options panel on a stage", async () => {
  const stage = await game.screen();
  assert.match(stage, /^lefkalv\d+$/);
  const panelY = async () => (await game.driver("get valikud")).y;
  const closed = await panelY();
  await game.page.goBack();
  await game.page.waitForFunction((y) => JSON.parse(keyholeDriver("get valikud")).y !== y, {},
                                  closed);
  const open = await panelY();
  assert.notEqual(open, closed);
  await game.page.goBack();
  await game.page.waitForFunction((y) => JSON.parse(keyholeDriver("get valikud")).y === y, {},
                                  closed);
  assert.equal(await game.screen(), stage, "Back never left the stage nor the page");
  assert.equal(new URL(game.page.url()).pathname, "/");
});

test("the options panel's link opens in a new tab", async () => {
  await game.page.goBack();  // the panel opens
  await game.tickUntil(async () => (await game.driver("get valikud")).y >= 0,
                       {step: 1, limit: 10, what: "the panel open"});
  const opened = session.browser.waitForTarget(
      (t) => t.type() === "page" && /^https?:\/\//.test(t.url()) && !t.url().startsWith(session.url),
      {timeout: 5000});
  // The press opens the tab, which comes to the front: the game goes to the background until
  // its page is shown again, and only then does the finger lift.
  await game.touches("touchStart", [await game.touchPoint("valikud.moreEsc")]);
  const tab = await opened;
  const {links} = await game.driver("links");
  assert.deepEqual(links, [tab.url()]);
  assert.notEqual(tab, game.page.target(), "a tab of its own: the game stays");
  const other = await tab.page();
  if (other) await other.close();
  await game.show();
  await game.touches("touchEnd", []);
  await game.page.goBack();  // the panel closes
});

test("hiding the page deactivates the game and showing it activates it", async () => {
  await game.hide(session);
  await game.page.waitForFunction(() => !JSON.parse(keyholePlatform()).active);
  let p = await game.platform();
  assert.equal(p.tickRate, 1, "the background's slow ticks");
  assert.equal(p.wakeLock, false);
  assert.equal((await game.driver("field soundOn")).value, false);
  assert.equal((await game.driver("field FXOn")).value, false);

  await game.show();
  await game.page.waitForFunction(() => JSON.parse(keyholePlatform()).active);
  p = await game.platform();
  assert.equal(p.tickRate, 30);
  assert.equal(p.wakeLock, true, "the game keeps the screen awake while it plays");
  assert.equal((await game.driver("field soundOn")).value, true);
  const ticks = p.ticks;
  await new Promise((r) => setTimeout(r, 500));
  const ran = (await game.platform()).ticks - ticks;
  assert.ok(ran >= 10 && ran <= 20, `${ran} ticks in half a second`);
});

test("device motion reaches the accelerometer along the screen's axes", async () => {
  assert.equal((await game.platform()).emulatedTilt, true, "no reading yet: the keyboard tilts");
  // Landscape phones turn the device's axes: its y runs along the picture's width.
  const cases = [
    {angle: 0, type: "portraitPrimary", device: {x: -4.9, y: 1.96, z: 8.5},
     screen: [-0.4997, 0.1999, 0.8668]},
    {angle: 90, type: "landscapePrimary", device: {x: 1.96, y: 4.9, z: 8.5},
     screen: [-0.4997, 0.1999, 0.8668]},
  ];
  for (const c of cases) {
    await game.client.send("Emulation.setDeviceMetricsOverride", {
      width: 780, height: 420, deviceScaleFactor: 2, mobile: true,
      screenOrientation: {type: c.type, angle: c.angle},
    });
    await game.page.evaluate((g) => {
      window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
        accelerationIncludingGravity: g, acceleration: {x: 0, y: 0, z: 0}, interval: 16}));
    }, c.device);
    const p = await game.platform();
    assert.equal(p.emulatedTilt, false);
    for (let i = 0; i < 3; ++i)
      assert.ok(Math.abs(p.tilt[i] - c.screen[i]) < 1e-3, `angle ${c.angle}: ${p.tilt}`);
  }
  await game.page.setViewport(phone);
});

test("a reload finds the progress kept, and so does the installed page offline", async () => {
  const before = await game.driver("store");
  const text = await game.page.evaluate(() => localStorage.getItem("keyhole/myData"));
  assert.match(text, /^([A-Za-z0-9_]+=[^\n]*\n)*$/, "the store's key=value lines");

  await game.load();
  let after = await game.driver("store");
  assert.deepEqual(after.disk, before.disk);
  assert.equal(after.memory.levelsUnlocked, before.memory.levelsUnlocked);

  // The page can be installed to a phone's home screen ...
  const {installabilityErrors} = await game.client.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  // ... and once the service worker holds its files, the game loads with no network at all.
  await game.page.waitForFunction(async () => {
    const reg = await navigator.serviceWorker.ready;
    return !!reg.active && !!navigator.serviceWorker.controller;
  }, {timeout: 15000});
  await session.setOffline(true);
  try {
    await game.load();
    await game.tickUntilScreen("menuScreen", 30);
    after = await game.driver("store");
    assert.deepEqual(after.disk, before.disk);
  } finally {
    await session.setOffline(false);
  }
  // What was kept is the progress of the rooms played above.
  assert.equal(before.disk.levelsUnlocked, 6);
  assert.match(text, /^levelsUnlocked=6$/m);
  assert.deepEqual(game.errors, []);
});

// The page's canvas against the desktop renderer's screenshot of the same state: the kept
// progress (stage 5 reached), at the menu and in stage 5 entered by Play, each at rest. The
// desktop's side is the native game (build/keyhole, from the same sources) booted headless on
// the same saved store, through the same tap.
test("the canvas shows what the desktop renderer shows in the same state", async (t) => {
  const nativeGame = resolve(here, "../../build/keyhole");
  if (!existsSync(nativeGame)) {
    t.skip(`no native game at ${nativeGame}: build it first (scripts/build default)`);
    return;
  }
  const dir = mkdtempSync(join(tmpdir(), "keyhole-native-"));
  try {
    mkdirSync(join(dir, "store"));
    writeFileSync(join(dir, "store", "myData"),
                  await game.page.evaluate(() => localStorage.getItem("keyhole/myData")));
    const box = await game.page.evaluate(() => {
      const c = document.getElementById("keyhole");
      return {w: c.width, h: c.height};
    });
    const scale = Math.min(box.w / 800, box.h / 480);
    const area = {pw: Math.round(800 * scale), ph: Math.round(480 * scale),
                  ox: Math.max(0, Math.floor((box.w - 800 * scale) / 2 + 1e-6)),
                  oy: Math.max(0, Math.floor((box.h - 480 * scale) / 2 + 1e-6))};
    writeFileSync(join(dir, "script"), [
      "tick 60", `screenshot ${join(dir, "menu.png")} ${scale}`,
      "tap playPanel.playBut", "tick 150", "screen", `screenshot ${join(dir, "stage.png")} ${scale}`,
      "quit", ""].join("\n"));
    const replies = execFileSync(nativeGame, ["--headless", "--store-dir", join(dir, "store"),
                                              "--script", join(dir, "script")],
                                 {encoding: "utf8"});
    assert.match(replies, /"screen":"lefkalv5"/, "the native game went into stage 5");

    const compare = (png) => game.page.evaluate(async ({b64, ox, oy, pw, ph}) => {
      const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const bmp = await createImageBitmap(new Blob([bytes], {type: "image/png"}));
      const oc = new OffscreenCanvas(pw, ph);
      const octx = oc.getContext("2d", {willReadFrequently: true});
      octx.drawImage(bmp, 0, 0);
      const theirs = octx.getImageData(0, 0, pw, ph).data;
      const mine = document.getElementById("keyhole").getContext("2d")
                       .getImageData(ox, oy, pw, ph).data;
      let sum = 0, far = 0;
      for (let p = 0; p < pw * ph; ++p) {
        let worst = 0;
        for (let k = 0; k < 3; ++k) {
          const d = Math.abs(mine[p * 4 + k] - theirs[p * 4 + k]);
          sum += d;
          worst = Math.max(worst, d);
        }
        if (worst > 64) far++;
      }
      return {size: [bmp.width, bmp.height], mean: sum / (pw * ph * 3), farShare: far / (pw * ph)};
    }, {b64: readFileSync(png).toString("base64"), ...area});
    const check = async (what, png) => {
      const r = await compare(png);
      const line = `${what}: mean difference ${r.mean.toFixed(2)} of 255, ` +
                   `${(r.farShare * 100).toFixed(2)}% of pixels off by more than 64`;
      console.log(line);
      assert.deepEqual(r.size, [area.pw, area.ph]);
      assert.ok(r.mean < 2 && r.farShare < 0.005, line);
    };

    await game.tickUntilScreen("menuScreen", 30);
    await game.driver("tick 60");
    await check("the menu", join(dir, "menu.png"));
    await game.tap("playPanel.playBut");
    await game.tickUntilScreen("lefkalv5", 200);
    await game.driver("tick 150");
    await check("stage 5", join(dir, "stage.png"));
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
});
