// The game's page in headless Chromium (Debian's, no browser download), held as a phone holds
// it: a landscape screen of 780x420 CSS pixels at a device pixel ratio of 2, touch only. The page
// comes from the browser build's site (build-web/site, or KEYHOLE_WEB_SITE) through the
// project's own server on 127.0.0.1.
import {execFileSync} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";

import {serve} from "../../scripts/web-server.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const siteDir = process.env.KEYHOLE_WEB_SITE ?? resolve(here, "../../build-web/site");

export const phone = {width: 780, height: 420, deviceScaleFactor: 2, isMobile: true,
                      hasTouch: true, isLandscape: true};

function chromiumPath() {
  return execFileSync("sh", ["-c", "command -v chromium"], {encoding: "utf8"}).trim();
}

// A browser with a profile of its own (its local storage lasts across reloads and pages) and
// the site served; close() removes both.
export async function openBrowser() {
  const server = await serve(siteDir, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), "keyhole-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    args: ["--no-sandbox", "--headless=new"],
    userDataDir: profile,
  });
  const port = server.address().port;
  return {
    browser, url,
    // No network: the site's server stops answering (and answers again when back on), as the
    // network a phone loses would. The browser's own offline emulation is not offered by every
    // Chromium the tests meet.
    async setOffline(offline) {
      if (offline) {
        await new Promise((r) => {
          server.close(() => r());
          server.closeAllConnections();
        });
      } else if (!server.listening) {
        await new Promise((r) => server.listen(port, "127.0.0.1", r));
      }
    },
    async close() {
      await browser.close();
      if (server.listening) server.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

export class GamePage {
  constructor(page, client) {
    this.page = page;
    this.client = client;
    this.errors = [];
    this.log = [];
    page.on("pageerror", (e) => this.errors.push(e.message));
    page.on("console", (m) => this.log.push(m.text()));
  }

  static async open(session) {
    const page = await session.browser.newPage();
    await page.setViewport(phone);
    const client = await page.createCDPSession();
    const game = new GamePage(page, client);
    await game.load(session.url);
    return game;
  }

  // Loads (or reloads) the page and waits until the game runs.
  async load(url) {
    if (url) await this.page.goto(url);
    else await this.page.reload();
    await this.page.waitForFunction(() => typeof window.keyholeDriver === "function",
                                    {timeout: 15000});
  }

  // One protocol line; its reply as an object. A failed command throws with the reply's error.
  async driver(line) {
    const text = await this.page.evaluate((l) => window.keyholeDriver(l), line);
    const reply = JSON.parse(text);
    if (!reply.ok) throw new Error(`${line}: ${reply.error}`);
    return reply;
  }

  async platform() {
    return JSON.parse(await this.page.evaluate(() => window.keyholePlatform()));
  }

  async screen() {
    return (await this.driver("screen")).screen;
  }

  // Where the 800x480 picture lies on the page, worked out here from the page's own size, not
  // read from the backend: the picture as large as fits, centred on whole device pixels.
  async letterbox() {
    const box = await this.page.evaluate(() => {
      const r = document.getElementById("keyhole").getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height,
              ratio: window.devicePixelRatio};
    });
    const pw = Math.round(box.width * box.ratio), ph = Math.round(box.height * box.ratio);
    const scale = Math.min(pw / 800, ph / 480);
    const ox = Math.max(0, Math.floor((pw - 800 * scale) / 2 + 1e-6));
    const oy = Math.max(0, Math.floor((ph - 480 * scale) / 2 + 1e-6));
    return (p) => ({x: box.left + (ox + p.x * scale) / (pw / box.width),
                    y: box.top + (oy + p.y * scale) / (ph / box.height)});
  }

  // Where a finger lands on NAME, in CSS pixels of the page. As a player waits for what covers
  // a thing to go (an exit animation uncovering the next room), the game runs on a few ticks at
  // a time until NAME can be touched, for at most `waitTicks`.
  async touchPoint(name, waitTicks = 60) {
    for (let waited = 0;; waited += 2) {
      const hit = JSON.parse(await this.page.evaluate((n) => window.keyholeHitPoint(n), name));
      if (hit.ok) return (await this.letterbox())(hit);
      if (waited >= waitTicks) throw new Error(`no hit point on ${name}: ${hit.error}`);
      await this.driver("tick 2");
    }
  }

  // A phone's touch events, as the touchscreen sends them (fractions of a pixel kept).
  async touches(type, points) {
    await this.client.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map((p, i) => ({x: p.x, y: p.y, id: p.id ?? i, radiusX: 4,
                                          radiusY: 4, force: 1})),
    });
  }

  // A finger's tap on NAME's hit point.
  async tap(name) {
    const at = await this.touchPoint(name);
    await this.touches("touchStart", [at]);
    await this.touches("touchEnd", []);
  }

  // Runs the game on (in steps of `step` ticks) until `done` holds; at most `limit` ticks.
  async tickUntil(done, {step = 5, limit = 300, what = "the condition"} = {}) {
    for (let ticks = 0; ticks <= limit; ticks += step) {
      if (await done()) return ticks;
      await this.driver(`tick ${step}`);
    }
    throw new Error(`${what} did not come within ${limit} ticks`);
  }

  async tickUntilScreen(label, limit = 300) {
    return this.tickUntil(async () => (await this.screen()) === label,
                          {limit, what: `screen ${label} (on ${await this.screen()})`});
  }

  // Hides the page behind a second tab, or shows it again.
  async hide(session) {
    this.cover = await session.browser.newPage();
    await this.cover.bringToFront();
    await this.page.waitForFunction(() => document.hidden);
  }
  async show() {
    await this.page.bringToFront();
    await this.client.send("Emulation.setFocusEmulationEnabled", {enabled: true});
    await this.page.waitForFunction(() => !document.hidden);
    // Left on, the emulation would keep the page shown behind any other tab.
    await this.client.send("Emulation.setFocusEmulationEnabled", {enabled: false});
    if (this.cover) await this.cover.close();
    this.cover = null;
  }
}
