// The browser's drawing against the desktop's: the probe scenes (probe/scenes.h) drawn through
// the game's renderer with Canvas 2D in Debian's headless Chromium, compared pixel by pixel with
// the native renderer's (cairo) PNG of the same scene at the same size; and the time of a warm
// frame on both, at 1600x960.
//
// Needs the two probes built (run.sh builds them): KEYHOLE_CANVAS_WEB (the page's build folder,
// default build-canvas-web) and KEYHOLE_CANVAS_NATIVE (the native probe, default
// build-canvas-native/canvas_probe_native). Pictures of every case go to
// tests/web/canvas/out/ (canvas, native, difference).
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdirSync, readFileSync, writeFileSync} from "node:fs";
import {createServer} from "node:http";
import {dirname, extname, join, resolve} from "node:path";
import {after, before, test} from "node:test";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, "../../..");
const webDir = resolve(root, process.env.KEYHOLE_CANVAS_WEB ?? "build-canvas-web");
const nativeProbe = resolve(root, process.env.KEYHOLE_CANVAS_NATIVE ??
                                      "build-canvas-native/canvas_probe_native");
const fontDir = process.env.KEYHOLE_FONT_DIR ?? "/usr/share/fonts/truetype/dejavu";
const outDir = join(here, "out");
mkdirSync(outDir, {recursive: true});

// Per-pixel tolerance, in 0..255 channel units over every channel of every pixel: the mean
// difference, the 99th percentile, and the share of pixels off by more than 64 in some channel
// (a shape in the wrong place, a missing layer, a wrong colour).
const limits = {mean: 2.0, p99: 24, farShare: 0.004};
// The small lists hold thin features on few pixels: an edge drawn without antialiasing (a clip
// on the wrong kind of canvas) is a few tenths of a percent of them, so they are held tighter.
const listLimits = {mean: 1.5, p99: 16, farShare: 0.0005};
// Lines of text alone: the browser's glyph rasteriser inks a little heavier than the desktop's
// (the glyphs' places agree within half a pixel), so dense text differs more at its edges.
const textLimits = {mean: 2.5, p99: 64, farShare: 0.02};

// Screens: the desktop's own size, a phone's landscape screen at a pixel ratio of 2 (bars left
// and right), the figures' 1600x960, and a wide one at a fractional scale (bars at the sides).
// frames: 1 draws every clip from its vector art; 3 draws still art from kept pictures, which
// the browser makes through its canvas too.
const cases = [
  {scene: "busy", w: 800, h: 480, frames: 1},
  {scene: "busy", w: 1600, h: 960, frames: 3},
  {scene: "busy", w: 1560, h: 840, frames: 3},
  {scene: "gallery", w: 1600, h: 960, frames: 1},
  {scene: "gallery", w: 1280, h: 720, frames: 3},
  {scene: "room", w: 1600, h: 960, frames: 1},
  {scene: "room", w: 1560, h: 840, frames: 3},
];

const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
               ".ttf": "font/ttf", ".png": "image/png"};
function fileFor(url) {
  const name = decodeURIComponent(url.split("?")[0]).replace(/^\/+/, "");
  if (name.includes("/") || name.includes("..")) return null;
  if (name === "" || name === "probe.html") return join(here, "probe", "probe.html");
  if (name === "favicon.ico") return null;
  if (name.endsWith(".ttf")) return join(fontDir, name);
  if (name.endsWith(".png")) return join(outDir, name);
  return join(webDir, name);
}

let server, browser, page, url;
const pageErrors = [];

before(async () => {
  server = createServer((req, res) => {
    const file = fileFor(req.url);
    try {
      if (!file) throw new Error("no such file");
      const body = readFileSync(file);
      // Cross-origin isolated: the page's clock then has 5 µs steps, not 100.
      res.writeHead(200, {"content-type": types[extname(file)] ?? "application/octet-stream",
                          "cross-origin-opener-policy": "same-origin",
                          "cross-origin-embedder-policy": "require-corp"});
      res.end(body);
    } catch {
      res.writeHead(file ? 404 : 204);
      res.end();
    }
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  url = `http://127.0.0.1:${server.address().port}/probe.html`;
  const chromium = execFileSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).trim();
  browser = await puppeteer.launch({executablePath: chromium,
                                    args: ["--no-sandbox", "--headless=new"],
                                    // The room walk, at the game's pace, takes some minutes.
                                    protocolTimeout: 15 * 60 * 1000});
  page = await browser.newPage();
  page.on("pageerror", (e) => pageErrors.push(e.message));
  page.on("console", (m) => { if (m.type() === "error") pageErrors.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => window.probeReady === true, {timeout: 30000});
  await page.evaluate(comparer);
});

after(async () => {
  await browser?.close();
  server?.close();
});

function native(args) {
  return execFileSync(nativeProbe, args, {encoding: "utf8"});
}

// The page's side of a comparison: `mine` (RGBA bytes, w x h) against the PNG at `ref`, and
// pictures of both and of their difference (its brightness: four times the worst channel's).
function comparer() {
  // `flatten`: the reference as it shows on a canvas without alpha (over black).
  window.comparePixels = async (mine, w, h, ref, flatten) => {
    const blob = await (await fetch(ref)).blob();
    const bmp = await createImageBitmap(blob, {premultiplyAlpha: "none",
                                                colorSpaceConversion: "none"});
    if (bmp.width !== w || bmp.height !== h) return {error: `reference is ${bmp.width}x${bmp.height}`};
    const oc = new OffscreenCanvas(w, h);
    const octx = oc.getContext("2d", {willReadFrequently: true});
    octx.drawImage(bmp, 0, 0);
    const theirs = octx.getImageData(0, 0, w, h).data;
    if (flatten) {
      for (let p = 0; p < w * h * 4; p += 4) {
        const a = theirs[p + 3] / 255;
        theirs[p] *= a, theirs[p + 1] *= a, theirs[p + 2] *= a, theirs[p + 3] = 255;
      }
    }
    const hist = new Float64Array(256);
    const diff = new ImageData(w, h);
    let sum = 0, far = 0;
    for (let p = 0; p < w * h; ++p) {
      let worst = 0;
      for (let k = 0; k < 4; ++k) {
        const d = Math.abs(mine[p * 4 + k] - theirs[p * 4 + k]);
        hist[d]++;
        sum += d;
        if (d > worst) worst = d;
      }
      if (worst > 64) far++;
      const v = Math.min(255, worst * 4);
      diff.data[p * 4] = v, diff.data[p * 4 + 1] = v, diff.data[p * 4 + 2] = v;
      diff.data[p * 4 + 3] = 255;
    }
    const n = w * h * 4;
    let acc = 0, p99 = 0, max = 0;
    for (let d = 0; d < 256; ++d) {
      if (hist[d] > 0) max = d;
      acc += hist[d];
      if (acc < 0.99 * n) p99 = d + 1;
    }
    const png = async (draw) => {
      const c = new OffscreenCanvas(w, h);
      draw(c.getContext("2d"));
      const bytes = new Uint8Array(await (await c.convertToBlob({type: "image/png"})).arrayBuffer());
      let s = "";
      for (let i = 0; i < bytes.length; i += 0x8000)
        s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(s);
    };
    const mineData = new ImageData(new Uint8ClampedArray(mine), w, h);
    return {mean: sum / n, p99, max, farShare: far / (w * h),
            diffPng: await png((c) => c.putImageData(diff, 0, 0)),
            canvasPng: await png((c) => c.putImageData(mineData, 0, 0))};
  };
  // The page canvas's pixels.
  window.canvasPixels = (w, h) => document.getElementById("probe").getContext("2d")
                                        .getImageData(0, 0, w, h).data;
  // Premultiplied ARGB words in the game's memory as RGBA bytes (of opaque pictures: exact).
  window.memoryPixels = (ptr, w, h) => {
    const out = new Uint8ClampedArray(w * h * 4);
    for (let i = 0; i < w * h; ++i) {
      const p = HEAPU32[(ptr >> 2) + i], a = p >>> 24;
      const un = (v) => (a ? Math.min(255, Math.round(v * 255 / a)) : 0);
      out[i * 4] = un((p >>> 16) & 255), out[i * 4 + 1] = un((p >>> 8) & 255);
      out[i * 4 + 2] = un(p & 255), out[i * 4 + 3] = a;
    }
    return out;
  };
}

// Draws the case on the page's canvas and compares it with the PNG `ref` (served from out/).
async function compareInPage(c, ref) {
  return page.evaluate(async ({scene, w, h, frames, ref}) => {
    const canvas = document.getElementById("probe");
    canvas.width = w;
    canvas.height = h;
    const name = Module.allocateUTF8(scene);
    const ok = Module._probe_draw(name, w, h, frames);
    Module._free(name);
    if (!ok) return {error: "unknown scene " + scene};
    return window.comparePixels(window.canvasPixels(w, h), w, h, ref);
  }, {...c, ref});
}

function record(t, failures, id, r, lim) {
  assert.ok(!r.error, `${id}: ${r.error}`);
  writeFileSync(join(outDir, `${id}-canvas.png`), Buffer.from(r.canvasPng, "base64"));
  writeFileSync(join(outDir, `${id}-diff.png`), Buffer.from(r.diffPng, "base64"));
  const line = `${id}: mean ${r.mean.toFixed(3)}, p99 ${r.p99}, max ${r.max}, ` +
               `far ${(r.farShare * 100).toFixed(3)}%`;
  t.diagnostic(line);
  console.log(line);
  if (r.mean > lim.mean || r.p99 > lim.p99 || r.farShare > lim.farShare) failures.push(line);
}

test("the game's font is loaded before the game starts and measures as on the desktop", async () => {
  assert.equal(await page.evaluate(() => Module._probe_font_state()), 1);
  // Text is laid out, hit and bounded by these measures: a line as wide and as high.
  const mine = JSON.parse(await page.evaluate(() => UTF8ToString(Module._probe_font_measures())));
  const theirs = JSON.parse(native(["--font"]));
  assert.equal(mine.length, theirs.length);
  const off = [];
  mine.forEach((m, i) => m.forEach((v, k) => {
    if (Math.abs(v - theirs[i][k]) > 1e-3 * Math.max(1, Math.abs(theirs[i][k])))
      off.push(`measure ${i}.${k}: canvas ${v}, desktop ${theirs[i][k]}`);
  }));
  assert.deepEqual(off, []);
});

test("the canvas matches the native renderer's pixels on every screen", async (t) => {
  const failures = [];
  for (const c of cases) {
    const id = `${c.scene}-${c.w}x${c.h}-f${c.frames}`;
    native([c.scene, String(c.w), String(c.h), "--png", join(outDir, `${id}-native.png`),
            "--frames", String(c.frames)]);
    record(t, failures, id, await compareInPage(c, `${id}-native.png`), limits);
  }
  assert.deepEqual(failures, [], `beyond the tolerance ${JSON.stringify(limits)}`);
  assert.deepEqual(pageErrors, []);
});

test("every op of the draw list replays as on the desktop, on the page, into pixels and on the worker",
     async (t) => {
  native(["--lists", outDir]);
  const names = await page.evaluate(() => {
    const out = [];
    for (let i = 0; i < Module._probe_list_count(); ++i)
      out.push(UTF8ToString(Module._probe_list_name(i)));
    return out;
  });
  assert.ok(names.length >= 9, `only ${names.length} list cases`);
  const failures = [];
  let aside = 0;
  for (let i = 0; i < names.length; ++i) {
    // "kept": made as a kept picture on the page; "aside": on the page's worker, as pictures
    // made ahead of their screen are (where clips are layers masked by their paths).
    for (const path of ["page", "pixels", "kept", "aside"]) {
      const id = `list-${names[i]}`;
      const r = await page.evaluate(async ({i, path, ref}) => {
        const w = 240, h = 160;
        let mine;
        if (path === "kept" || path === "aside") {
          const wait = () => new Promise((r) => setTimeout(r, 5));
          let started = 0;
          for (let tries = 0; tries < 400 && !started; ++tries) {
            started = Module._probe_kept_start(i, path === "aside" ? 1 : 0);
            if (!started && path === "aside") await wait(); // the worker may be loading its font
          }
          if (!started) return {skipped: true};
          while (Module._probe_kept_state() === 0) await wait();
          if (Module._probe_kept_state() < 0) return {error: "the picture holds nothing"};
          mine = window.memoryPixels(Module._probe_kept_pixels(), w, h);
        } else if (path === "page") {
          const canvas = document.getElementById("probe");
          canvas.width = w;
          canvas.height = h;
          Module._probe_list_frame(i);
          mine = window.canvasPixels(w, h);
        } else {
          mine = window.memoryPixels(Module._probe_list_pixels(i), w, h);
        }
        // The page's canvas has no alpha: what the list leaves see-through shows black there.
        return window.comparePixels(mine, w, h, ref, path === "page");
      }, {i, path, ref: `${id}-native.png`});
      if (r.skipped) {
        assert.ok(path === "aside", `${id}-${path} was not made`);
        continue;
      }
      if (path === "aside") ++aside;
      record(t, failures, `${id}-${path}`, r, names[i] === "text" ? textLimits : listLimits);
    }
  }
  assert.equal(aside, names.length, "a list case was not drawn on the worker");
  assert.deepEqual(failures, [], `beyond the tolerance ${JSON.stringify(limits)}`);
  assert.deepEqual(pageErrors, []);
});

// A warm frame: something moved, so the frame is recorded and drawn in full, its still art
// from kept pictures. Native and canvas frames are timed in turns, five rounds of 60 after 10
// to warm up, and the medians of the rounds' medians compared, so a busy machine weighs on both.
test("a picture changed in memory after it was drawn shows as it is now", async () => {
  const shown = await page.evaluate(() => {
    const canvas = document.getElementById("probe");
    const out = {};
    for (const change of [0, 1]) {
      canvas.width = 40;
      canvas.height = 30;
      Module._probe_changed_picture(change);
      const d = canvas.getContext("2d").getImageData(0, 0, 40, 30).data;
      const at = (x, y) => Array.from(d.subarray((y * 40 + x) * 4, (y * 40 + x) * 4 + 4));
      out[change ? "changed" : "as drawn"] = {block: at(5, 5), rest: at(30, 20)};
    }
    return out;
  });
  assert.deepEqual(shown, {"as drawn": {block: [255, 0, 0, 255], rest: [255, 0, 0, 255]},
                           changed: {block: [0, 0, 255, 255], rest: [255, 0, 0, 255]}});
});

test("a warm frame at 1600x960, against the native renderer's", async (t) => {
  const n = 60, rounds = 5;
  const lines = [];
  let worst = 0;
  const median = (a) => [...a].sort((x, y) => x - y)[a.length >> 1];
  for (const scene of ["busy", "room"]) {
    const nat = [], web = [];
    for (let round = 0; round < rounds; ++round) {
      nat.push(JSON.parse(native([scene, "1600", "960", "--time", String(n)])));
      const r = await page.evaluate(({scene, n}) => {
        const canvas = document.getElementById("probe");
        canvas.width = 1600;
        canvas.height = 960;
        const ctx = canvas.getContext("2d");
        const name = Module.allocateUTF8(scene);
        const total = [], record = [], replay = [];
        for (let i = 0; i < n + 10; ++i) {
          const t0 = performance.now();
          const rec = Module._probe_frame(name, 1600, 960, i);
          ctx.getImageData(0, 0, 1, 1); // the canvas has drawn everything asked of it
          const t1 = performance.now();
          if (rec < 0) return {error: "frame " + i + " was not drawn"};
          if (i >= 10) total.push(t1 - t0), record.push(rec), replay.push(Module._probe_replay_ms());
        }
        Module._free(name);
        const median = (a) => [...a].sort((x, y) => x - y)[a.length >> 1];
        return {medianMs: median(total), recordMs: median(record), replayMs: median(replay)};
      }, {scene, n});
      assert.ok(!r.error, r.error);
      web.push(r);
    }
    const webMs = median(web.map((r) => r.medianMs)), natMs = median(nat.map((r) => r.medianMs));
    const ratio = webMs / natMs;
    worst = Math.max(worst, ratio);
    const line = `${scene} warm frame 1600x960: canvas ${webMs.toFixed(2)} ms (record ` +
                 `${median(web.map((r) => r.recordMs)).toFixed(2)}, replay ` +
                 `${median(web.map((r) => r.replayMs)).toFixed(2)}, the rest the canvas drawing ` +
                 `it), native ${natMs.toFixed(2)} ms: ratio ${ratio.toFixed(2)} (rounds: ` +
                 web.map((r, i) => (r.medianMs / nat[i].medianMs).toFixed(2)).join(", ") + ")";
    lines.push(line);
    t.diagnostic(line);
    console.log(line);
  }
  // Speed is a figure, printed above; a loaded machine must not fail the tests on it, so it
  // gates only when asked (KEYHOLE_WEB_SPEED_GATES=1).
  if (process.env.KEYHOLE_WEB_SPEED_GATES === "1")
    assert.ok(worst <= 1, `a warm frame is slower on the canvas than natively:\n${lines.join("\n")}`);
});

// The slowest frame of a room change: the game walked from stage 1 through every stage's exit
// into the next (60 changes, 100 frames each), on the canvas at the game's 30 frames a second
// and natively (frame after frame). Natively the raster cache's worker thread makes the next
// room's pictures while the exit covers the screen; the page has no threads of its own, so its
// picture worker makes them off the page's thread from the exit's first frame, and those it
// cannot are made a few after each frame, within a share of the frame's time (the native walk
// with nothing made ahead, --alone, is printed too: every picture made as the room first
// shows). The figures are printed; KEYHOLE_CANVAS_ROOM_GATE=1 (or KEYHOLE_WEB_SPEED_GATES=1)
// also requires the canvas's to be at most the native one.
test("the slowest room change at 1600x960, against the native renderer's", async (t) => {
  const n = 100;
  const nat = JSON.parse(native(["--rooms", String(n)]));
  const alone = JSON.parse(native(["--rooms", String(n), "--alone"]));
  const web = await page.evaluate(async (n) => {
    const canvas = document.getElementById("probe");
    canvas.width = 1600;
    canvas.height = 960;
    const ctx = canvas.getContext("2d");
    Module._probe_rooms_start();
    let detail = null;
    const frame = () => {
      const t0 = performance.now();
      if (!Module._probe_rooms_frame()) throw new Error("the walk has not started");
      ctx.getImageData(0, 0, 1, 1); // the canvas has drawn everything asked of it
      const ms = performance.now() - t0;
      detail = {recordMs: Module._probe_record_ms(), replayMs: Module._probe_replay_ms()};
      return ms;
    };
    for (let i = 0; i < n; ++i) frame(); // stage 1 settles
    // Frames come at the game's pace, 30 a second, as the page's animation frames bring them;
    // between them the page gets on with its other work (taking in what its picture worker
    // hands back).
    const tickMs = 1000 / 30;
    let due = performance.now();
    const between = () => {
      due = Math.max(due + tickMs, performance.now());
      return new Promise((r) => setTimeout(r, due - performance.now()));
    };
    const out = {slowestMs: 0, change: 0, frame: 0};
    for (let stage = 1; stage <= 60; ++stage) {
      Module._probe_rooms_leave(stage);
      for (let i = 1; i <= n; ++i) {
        const ms = frame();
        if (ms > out.slowestMs) Object.assign(out, {slowestMs: ms, change: stage, frame: i}, detail);
        await between();
      }
    }
    return out;
  }, n);
  const ratio = web.slowestMs / nat.slowestMs;
  const line = `slowest room change 1600x960: canvas ${web.slowestMs.toFixed(1)} ms (stage ` +
               `${web.change} -> next, frame ${web.frame}: record ${web.recordMs.toFixed(1)}, ` +
               `replay ${web.replayMs.toFixed(1)}), native ${nat.slowestMs.toFixed(1)} ms (stage ` +
               `${nat.change}, frame ${nat.frame}): ratio ${ratio.toFixed(2)}; native with nothing ` +
               `made ahead ${alone.slowestMs.toFixed(1)} ms (stage ${alone.change}, frame ` +
               `${alone.frame}): ratio ${(web.slowestMs / alone.slowestMs).toFixed(2)}`;
  t.diagnostic(line);
  console.log(line);
  assert.deepEqual(pageErrors, []);
  if (process.env.KEYHOLE_CANVAS_ROOM_GATE === "1" || process.env.KEYHOLE_WEB_SPEED_GATES === "1")
    assert.ok(ratio <= 1, line);
});
